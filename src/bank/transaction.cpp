#include "transaction.h"

#include "bank_error.h"
#include "connection.h"

#include <QSqlError>

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    QSqlDatabase db = connection_.database();
    if (!db.transaction())
        throw BankError(Connection::describe(db.lastError()));
    open_ = true;
}

Transaction::~Transaction()
{
    if (open_)
        connection_.database().rollback();
}

void Transaction::commit()
{
    QSqlDatabase db = connection_.database();
    if (!db.commit()) {
        const QString error = Connection::describe(db.lastError());
        db.rollback();
        open_ = false;
        throw BankError(error);
    }
    open_ = false;
}
