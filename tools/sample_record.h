#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>

// A made-up student's record for looking at and timing the progress window: `attempts` attempts
// of `answers` answers each, one every eight hours up to `newestUtc`, the scores rising over time,
// one in twelve left early, the topics of the real bank. The same seed gives the same record.
// Written through StudentRecord in one transaction. Throws BankError.
namespace SampleRecord {

void fill(QSqlDatabase db, const QString& user, int attempts, int answers, const QDateTime& newestUtc,
          quint32 seed = 1);

}  // namespace SampleRecord
