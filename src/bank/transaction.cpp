#include "transaction.h"

#include "bank_error.h"
#include "connection.h"

#include <QSqlError>

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    connection_.ensureConnected();
    QSqlDatabase db = connection_.database();
    if (!db.transaction())
        throw BankError(connection_.failureText(db.lastError()));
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
        const QString error = connection_.failureText(db.lastError());
        db.rollback();
        open_ = false;
        throw BankError(error);
    }
    open_ = false;
}
