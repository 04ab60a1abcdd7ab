#include "server_link.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

bool serverLost(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt names the type by the struct behind libpq's typedef.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return false;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    if (!connection)
        return false;
    if (PQstatus(connection) == CONNECTION_BAD)
        return true;
    // libpq may not have noticed yet (the failure came as a message): an empty statement asks
    // the server. A live connection answers it, even inside a failed transaction.
    PGresult* result = PQexec(connection, "");
    const bool answered = result && PQresultStatus(result) == PGRES_EMPTY_QUERY;
    PQclear(result);
    return !answered;
}
