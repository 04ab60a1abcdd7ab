#pragma once

#include <QObject>
#include <QString>

class Table;

// Walking one question table, one question at a time, and asking which variant of the current
// question is correct. It holds no widgets: the window shows what the session says. The current
// question is the table's current row, shared with the test draw of the same language.
class LearningSession : public QObject {
    Q_OBJECT
public:
    // `endOfTable` is what is said when the student jumps to the last question.
    LearningSession(Table& table, QString endOfTable, QObject* parent = nullptr);

    Table& table() const { return table_; }

    // To the first or the last question, then the message for that end.
    void first();
    void last();
    // One question on or back (no move past either end), and the shown letter is dropped.
    void next();
    void prior();
    // The flags R1-R4 in order: each that reads exactly "d" names its letter, so with several the
    // last one named is the answer and with none nothing is named. A flag that cannot be read
    // stops the check there.
    void check();

signals:
    void message(const QString& text);
    void correctLetterFound(const QString& letter);
    void letterCleared();

private:
    Table& table_;
    QString endOfTable_;
};
