#include "question_bank.h"

QuestionBank::QuestionBank(const QString& dataFile)
{
    Con_KVQ.setDatabasePath(dataFile);
    // Two programs on one file would empty each other's test out of the shared scratch table.
    Con_KVQ.setExclusiveUse(true);
}

void QuestionBank::openAll()
{
    tbRo_KVQ.open();
    tbEn_KVQ.open();
    tbTest_KVQ.open();
    tbRo_KVQ.open();
    // A column the windows need and the file lacks is reported now, not as an empty memo.
    for (const Table* table : {&tbRo_KVQ, &tbEn_KVQ, &tbTest_KVQ})
        Schema::checkColumns(*table);
}
