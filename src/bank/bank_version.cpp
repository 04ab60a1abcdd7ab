#include "bank_version.h"

#include "bank_error.h"
#include "connection.h"

#include <QSqlError>
#include <QSqlQuery>

namespace BankVersion {

void stamp(const QSqlDatabase& db)
{
    // A pragma takes no bound value; the number is the program's own.
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(current)))
        throw BankError(Connection::describe(q.lastError()));
}

}  // namespace BankVersion
