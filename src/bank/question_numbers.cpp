#include "question_numbers.h"

#include "bank_error.h"
#include "connection.h"
#include "schema.h"
#include "table.h"

#include <QSqlError>
#include <QSqlQuery>
#include <limits>

namespace {

QSqlQuery run(Table& table, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(table.connection().database());
    q.prepare(sql.arg(Schema::quoted(table.tableName())));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        throw BankError(table.name(), Connection::describe(q.lastError()));
    return q;
}

// The rowid `offset` places after `first`, in two's complement without a signed overflow.
qint64 rowidAt(qint64 first, quint64 offset)
{
    const quint64 bits = static_cast<quint64>(first) + offset;
    return bits <= quint64(std::numeric_limits<qint64>::max())
               ? static_cast<qint64>(bits)
               : -static_cast<qint64>(~bits) - 1;
}

}  // namespace

TableQuestionNumbers::TableQuestionNumbers(Table& table) : table_(table) {}

std::optional<quint64> TableQuestionNumbers::lastSlot()
{
    // Two subqueries: SQLite reads a lone min() or max() of the rowid off one end of the table,
    // but both in one query scan every row (100 ms on a bank of a million questions).
    QSqlQuery q = run(table_, QStringLiteral("SELECT (SELECT min(rowid) FROM %1), "
                                             "(SELECT max(rowid) FROM %1)"));
    if (!q.next() || q.value(0).isNull())
        return std::nullopt;
    firstRowid_ = q.value(0).toLongLong();
    return static_cast<quint64>(q.value(1).toLongLong()) - static_cast<quint64>(firstRowid_);
}

std::optional<qint64> TableQuestionNumbers::numberInSlot(quint64 slot)
{
    QSqlQuery q = run(table_,
                      QStringLiteral("SELECT NrIntreb FROM %1 WHERE rowid = ? "
                                     "AND typeof(NrIntreb) = 'integer'"),
                      {rowidAt(firstRowid_, slot)});
    if (!q.next())
        return std::nullopt;
    return q.value(0).toLongLong();
}

QVector<qint64> TableQuestionNumbers::distinctNumbers()
{
    QSqlQuery q = run(table_, QStringLiteral("SELECT DISTINCT NrIntreb FROM %1 "
                                             "WHERE typeof(NrIntreb) = 'integer' ORDER BY 1"));
    QVector<qint64> numbers;
    while (q.next())
        numbers << q.value(0).toLongLong();
    return numbers;
}
