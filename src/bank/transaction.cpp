#include "transaction.h"

#include "bank_error.h"
#include "connection.h"

#include <QSqlError>

Transaction::Transaction(Connection& connection) : Transaction(connection.database()) {}

Transaction::Transaction(QSqlDatabase db) : db_(std::move(db))
{
    if (!db_.transaction())
        throw BankError(Connection::describe(db_.lastError()));
    open_ = true;
}

Transaction::~Transaction()
{
    if (open_)
        db_.rollback();
}

void Transaction::commit()
{
    if (!db_.commit()) {
        const QString error = Connection::describe(db_.lastError());
        db_.rollback();
        open_ = false;
        throw BankError(error);
    }
    open_ = false;
}
