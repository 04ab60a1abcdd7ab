#pragma once

#include <QString>
#include <QStringList>

class QSqlError;

// The statements the draw runs over a question table: the span of its keys, the question number
// stored under one key (integer numbers only), and every distinct integer number.
struct QuestionNumberStatements {
    QString keyRange, numberAtKey, distinctNumbers;
};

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
    // The column rows are walked and addressed by.
    virtual QString keyColumn() const = 0;
    virtual QuestionNumberStatements questionNumberStatements(const QString& table) const = 0;
    // One row when a table of the bound name exists.
    virtual QString tableExists() const = 0;
    // Reads the schema, so a file that is no database fails here and not at its first use.
    virtual QString probe() const = 0;
    // Inserts a row, or replaces the row with the same key column.
    virtual QString upsert(const QString& table, const QStringList& columns) const = 0;
    // Whether the error says that another program holds the data.
    virtual bool isBusy(const QSqlError& error) const = 0;
    // An error as the user reads it: what it means for the data, then the engine's words.
    virtual QString describe(const QSqlError& error) const = 0;
};
