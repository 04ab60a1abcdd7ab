#pragma once

#include <QString>
#include <QStringList>

// The statements a table cursor runs over one table, walking its rows by key.
struct CursorStatements {
    QString first, last, next, prior;  // the key of the first/last row, or the next/prior one
    QString row;                       // every column of the row with a given key
    QString count;
    QString insert;  // every column bound in order
    QString update;  // every column bound in order, then the key
    QString remove;  // the row with a given key
    QString removeAll;
    QString removeUpTo;  // every row whose first column is at most a value
    QString locate;      // the first key whose column (%1 in the text) equals a value
};

// What is particular to one database engine: how rows are walked by key, how a table's columns
// are listed, how the engine tells that the data changed, and how its errors read. Everything
// above it (the cursor's state machine, the sessions) is the same on every engine.
class SqlDialect {
public:
    virtual ~SqlDialect() = default;

    // The embedded engine: rows walked by SQLite's rowid.
    static const SqlDialect& sqlite();

    // A table or column name as SQL text, quoted: a quote inside one stays part of the name.
    static QString quoted(const QString& identifier);

    virtual CursorStatements cursorStatements(const QString& table,
                                              const QStringList& columns) const = 0;
    // One row per column of the table; the column holding its name is columnNameField().
    virtual QString columnsOf(const QString& table) const = 0;
    // A number that changes whenever another connection changed the data; empty when the engine
    // has none (counts are then never kept).
    virtual QString changeCounter() const = 0;
    virtual int columnNameField() const = 0;
};
