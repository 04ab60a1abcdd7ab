#include "learning_session.h"

#include "bank/table.h"

#include <QCoreApplication>

namespace {

// The session speaks in the learning window's words: one translation context for the window.
const char* const kBeginning = QT_TRANSLATE_NOOP("LearningWindow", "Ești la începutul fișierului!");

const char* const kFlags[4] = {"R1", "R2", "R3", "R4"};
const char* const kLetters[4] = {"A", "B", "C", "D"};

}  // namespace

LearningSession::LearningSession(Table& table, QString endOfTable, QObject* parent)
    : QObject(parent), table_(table), endOfTable_(std::move(endOfTable))
{
}

void LearningSession::first()
{
    table_.first();
    emit message(QCoreApplication::translate("LearningWindow", kBeginning));
}

void LearningSession::last()
{
    table_.last();
    emit message(endOfTable_);
}

void LearningSession::next()
{
    table_.next();
    emit letterCleared();
}

void LearningSession::prior()
{
    table_.prior();
    emit letterCleared();
}

void LearningSession::check()
{
    for (int i = 0; i < 4; ++i) {
        if (table_.field(QLatin1String(kFlags[i])).text() == u"d")
            emit correctLetterFound(QLatin1String(kLetters[i]));
    }
}
