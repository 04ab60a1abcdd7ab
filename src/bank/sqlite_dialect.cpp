#include "sql_dialect.h"

namespace {

class SqliteDialect : public SqlDialect {
public:
    CursorStatements cursorStatements(const QString& table,
                                      const QStringList& columns) const override
    {
        const QString t = quoted(table);
        QStringList names, marks, sets;
        for (const QString& c : columns) {
            names << quoted(c);
            marks << QStringLiteral("?");
            sets << quoted(c) + QStringLiteral(" = ?");
        }
        CursorStatements s;
        s.first = QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(t);
        s.last = QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid DESC LIMIT 1").arg(t);
        s.next = QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT 1").arg(t);
        s.prior = QStringLiteral("SELECT rowid FROM %1 WHERE rowid < ? ORDER BY rowid DESC LIMIT 1")
                      .arg(t);
        s.row = QStringLiteral("SELECT %2 FROM %1 WHERE rowid = ?").arg(t, names.join(u','));
        s.count = QStringLiteral("SELECT count(*) FROM %1").arg(t);
        s.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(t, names.join(u','), marks.join(u','));
        s.update = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(t, sets.join(u','));
        s.remove = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t);
        s.removeAll = QStringLiteral("DELETE FROM %1").arg(t);
        if (!columns.isEmpty())
            s.removeUpTo = QStringLiteral("DELETE FROM %1 WHERE %2 <= ?").arg(t, names.first());
        s.locate = QStringLiteral("SELECT rowid FROM %1 WHERE %2 = ? ORDER BY rowid LIMIT 1")
                       .arg(t, QStringLiteral("%1"));
        return s;
    }

    OrderStatements orderStatements(const QString& table, const QString& column) const override
    {
        // A filter on a column with an index is a range over that index, which holds the rowid
        // after the column's value: "column = ? AND rowid > ?" reads only the entries it counts.
        const QString t = quoted(table);
        const QString where =
            column.isEmpty() ? QString() : QStringLiteral("%1 = ? AND ").arg(quoted(column));
        const QString all = column.isEmpty() ? QString() : QStringLiteral(" WHERE %1 = ?").arg(quoted(column));
        OrderStatements s;
        s.first = QStringLiteral("SELECT rowid FROM %1%2 ORDER BY rowid LIMIT 1").arg(t, all);
        s.last = QStringLiteral("SELECT rowid FROM %1%2 ORDER BY rowid DESC LIMIT 1").arg(t, all);
        s.next = QStringLiteral("SELECT rowid FROM %1 WHERE %2rowid > ? ORDER BY rowid LIMIT 1")
                     .arg(t, where);
        s.prior = QStringLiteral("SELECT rowid FROM %1 WHERE %2rowid < ? ORDER BY rowid DESC LIMIT 1")
                      .arg(t, where);
        s.hop = QStringLiteral(
                    "SELECT rowid FROM %1 WHERE %2rowid > ? ORDER BY rowid LIMIT 1 OFFSET ?")
                    .arg(t, where);
        s.countFrom = QStringLiteral("SELECT count(*) FROM %1 WHERE %2rowid >= ? AND rowid < ?")
                          .arg(t, where);
        s.count = QStringLiteral("SELECT count(*) FROM %1%2").arg(t, all);
        return s;
    }

    QString valueAfter(const QString& table, const QString& column) const override
    {
        return QStringLiteral("SELECT %2 FROM %1 WHERE %2 > ? ORDER BY %2 LIMIT 1")
            .arg(quoted(table), quoted(column));
    }

    QString columnsOf(const QString& table) const override
    {
        return QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table));
    }

    QString changeCounter() const override { return QStringLiteral("PRAGMA data_version"); }
    int columnNameField() const override { return 1; }
};

}  // namespace

const SqlDialect& SqlDialect::sqlite()
{
    static const SqliteDialect dialect;
    return dialect;
}

QString SqlDialect::quoted(const QString& identifier)
{
    QString q = identifier;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}
