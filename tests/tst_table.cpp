// The table cursor: positions, Bof/Eof, pending rows and every error text.
#include "bank/bank_error.h"
#include "bank/connection.h"
#include "bank/schema.h"
#include "bank/table.h"
#include "bank_fixtures.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>
#include <functional>

namespace {

QString errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const BankError& e) {
        return e.text();
    }
    return QString();
}

// Which question the cursor is on ("" when none).
QString at(Table& t) { return t.field("NrIntreb").text(); }

}  // namespace

class TestTable : public QObject {
    Q_OBJECT

    BankFolder folder_ = BankFolder::withQuestions(fixtureQuestions(3));
    std::unique_ptr<Connection> connection_;

    std::unique_ptr<Table> table(const QString& name = Schema::englishTable)
    {
        auto t = std::make_unique<Table>(name == Schema::testTable ? "tbTest_KVQ" : "tbEn_KVQ",
                                         name, *connection_);
        t->open();
        return t;
    }

private slots:
    void init()
    {
        folder_ = BankFolder::withQuestions(fixtureQuestions(3));
        connection_ = std::make_unique<Connection>();
        connection_->setDatabasePath(folder_.dataFile());
        connection_->open(Credentials{});
    }
    void cleanup() { connection_.reset(); }

    void opensOnFirstRowAndReopeningDoesNotRewind()
    {
        auto t = table();
        QCOMPARE(at(*t), "1");
        QVERIFY(t->bof());
        QVERIFY(!t->eof());
        t->next();
        t->open();
        QCOMPARE(at(*t), "2");
        QCOMPARE(t->recordCount(), 3);
    }

    void moves_data()
    {
        QTest::addColumn<QStringList>("ops");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("bof");
        QTest::addColumn<bool>("eof");
        QTest::addRow("first") << QStringList{"next", "first"} << "1" << true << false;
        QTest::addRow("last") << QStringList{"last"} << "3" << false << true;
        QTest::addRow("next") << QStringList{"next"} << "2" << false << false;
        QTest::addRow("next at last: no move, eof") << QStringList{"last", "next"} << "3" << false << true;
        QTest::addRow("prior at first: no move, bof") << QStringList{"next", "prior", "prior"} << "1" << true << false;
        QTest::addRow("prior from last clears eof") << QStringList{"last", "prior"} << "2" << false << false;
        QTest::addRow("next from last then prior") << QStringList{"last", "next", "prior"} << "2" << false << false;
        QTest::addRow("locate hit") << QStringList{"locate 3"} << "3" << false << false;
        QTest::addRow("locate miss keeps row and flags") << QStringList{"last", "locate 99"} << "3" << false << true;
        QTest::addRow("locate unknown column is an error") << QStringList{"locate-bad"} << "1" << true << false;
    }
    void moves()
    {
        QFETCH(QStringList, ops);
        QFETCH(QString, row);
        QFETCH(bool, bof);
        QFETCH(bool, eof);
        auto t = table();
        for (const QString& op : ops) {
            if (op == "first") t->first();
            else if (op == "last") t->last();
            else if (op == "next") t->next();
            else if (op == "prior") t->prior();
            else if (op == "locate 3") QVERIFY(t->locate("NrIntreb", 3));
            else if (op == "locate 99") QVERIFY(!t->locate("nrintreb", 99));
            else if (op == "locate-bad")
                QCOMPARE(errorOf([&] { t->locate("NoSuchColumn", 1); }),
                         "tbEn_KVQ: Field 'NoSuchColumn' not found");
        }
        QCOMPARE(at(*t), row);
        QCOMPARE(t->bof(), bof);
        QCOMPARE(t->eof(), eof);
    }

    // A Locate whose query fails is an error the student sees, never "not found".
    void locateFailureIsReported()
    {
        BankFolder folder = BankFolder::withQuestions(fixtureQuestions(3));
        Connection connection;
        connection.setDatabasePath(folder.dataFile());
        connection.open(Credentials{});
        Table t("tbEn_KVQ", Schema::englishTable, connection);
        t.open();
        QSqlQuery(connection.database()).exec("ALTER TABLE KVQ_En RENAME TO Gone");
        const QString error = errorOf([&] { t.locate("NrIntreb", 2); });
        QVERIFY2(error.startsWith("tbEn_KVQ: ") && error.contains("KVQ_En"), qPrintable(error));
    }

    // Many rows go in one statement: all of them, or those up to a key, and the cursor then
    // stands on the first row left.
    void removeInOneStatement()
    {
        auto t = table(Schema::testTable);
        for (int i = 1; i <= 5; ++i) {
            t->append();
            t->field(1).setText(QString::number(i));
            t->post();
        }
        t->last();
        t->first();
        t->next();
        t->next();
        const qint64 key = t->field(0).text().toLongLong();
        const quint64 writes = connection_->writeGeneration();
        t->removeUpTo(key);
        QCOMPARE(connection_->writeGeneration(), writes + 1);  // one statement, not one a row
        QCOMPARE(t->recordCount(), 2);
        QCOMPARE(t->field(1).text(), "4");
        QVERIFY(t->bof() && !t->eof());
        t->removeAll();
        QCOMPARE(t->recordCount(), 0);
        QVERIFY(t->bof() && t->eof() && t->isEmpty());
    }

    void emptyTable()
    {
        auto t = table(Schema::testTable);
        QVERIFY(t->bof() && t->eof());
        t->next();
        t->prior();
        t->last();
        QVERIFY(t->bof() && t->eof());
        QCOMPARE(t->recordCount(), 0);
        QCOMPARE(t->field("TIntreb").text(), "");
        QCOMPARE(errorOf([&] { t->remove(); }),
                 "tbTest_KVQ: Cannot perform this operation on an empty dataset");
        // Edit on an empty table starts an insertion.
        t->edit();
        QCOMPARE(t->state(), Table::State::Insert);
        t->field("TRd").setText("?");
        t->post();
        QCOMPARE(t->recordCount(), 1);
        QCOMPARE(t->field(13).text(), "?");
    }

    void appendPostDelete()
    {
        auto t = table(Schema::testTable);
        for (const char* q : {"x", "y", "z"}) {
            t->last();
            t->append();
            t->field("TIntreb").setText(q);
            t->post();
            QCOMPARE(t->field(2).text(), QString(q));  // the posted row stays current
            t->first();
        }
        QCOMPARE(t->recordCount(), 3);
        QVERIFY(t->field(0).text().toInt() > 0);  // column 0 is filled by the file

        t->next();  // on "y"
        t->remove();
        QCOMPARE(t->field("TIntreb").text(), "z");  // the following row
        t->remove();
        QCOMPARE(t->field("TIntreb").text(), "x");  // the last was deleted: the new last row
        QVERIFY(!t->bof() && !t->eof());
        t->remove();
        QVERIFY(t->bof() && t->eof());
        QCOMPARE(t->recordCount(), 0);
    }

    void pendingRows_data()
    {
        QTest::addColumn<bool>("assign");
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("stored");
        for (const char* move : {"next", "prior", "first", "last", "locate"}) {
            QTest::addRow("assigned, %s stores", move) << true << move << "edited";
            QTest::addRow("nothing assigned, %s drops", move) << false << move << "Question 2";
        }
    }
    void pendingRows()
    {
        QFETCH(bool, assign);
        QFETCH(QString, move);
        QFETCH(QString, stored);
        auto t = table();
        t->next();
        t->edit();
        if (assign)
            t->field("Intreb").setText("edited");
        QCOMPARE(t->field("Intreb").text(), assign ? "edited" : "Question 2");
        if (move == "next") t->next();
        else if (move == "prior") t->prior();
        else if (move == "first") t->first();
        else if (move == "last") t->last();
        else t->locate("NrIntreb", 1);
        QCOMPARE(t->state(), Table::State::Browse);
        QCOMPARE(queryValue(folder_.dataFile(), "SELECT Intreb FROM KVQ_En WHERE NrIntreb = 2").toString(),
                 stored);
    }

    void appendWithoutAssignmentIsDroppedOnMove()
    {
        auto t = table(Schema::testTable);
        t->append();
        t->first();
        QCOMPARE(t->recordCount(), 0);
    }

    void deleteDropsPendingEdit()
    {
        auto t = table();
        t->edit();
        t->field("Intreb").setText("never stored");
        t->remove();
        QCOMPARE(at(*t), "2");
        QCOMPARE(t->recordCount(), 2);
        QCOMPARE(queryValue(folder_.dataFile(), "SELECT count(*) FROM KVQ_En WHERE Intreb = 'never stored'").toInt(), 0);
    }

    void cancelDropsPendingEdit()
    {
        auto t = table();
        t->edit();
        t->field("Intreb").setText("dropped");
        t->cancel();
        QCOMPARE(t->field("Intreb").text(), "Question 1");
        t->next();
        QCOMPARE(queryValue(folder_.dataFile(), "SELECT Intreb FROM KVQ_En WHERE NrIntreb = 1").toString(), "Question 1");
    }

    void errorTexts()
    {
        Table closed("tbEn_KVQ", Schema::englishTable, *connection_);
        const QString closedText = "tbEn_KVQ: Cannot perform this operation on a closed dataset";
        const QList<std::function<void()>> ops = {
            [&] { closed.first(); }, [&] { closed.last(); }, [&] { closed.next(); },
            [&] { closed.prior(); }, [&] { closed.edit(); }, [&] { closed.append(); },
            [&] { closed.post(); }, [&] { closed.remove(); }, [&] { closed.recordCount(); },
            [&] { closed.locate("NrIntreb", 1); }};
        for (const auto& op : ops)
            QCOMPARE(errorOf(op), closedText);
        QVERIFY(closed.eof() && closed.bof());
        QCOMPARE(errorOf([&] { closed.field("R1"); }), "tbEn_KVQ: Field 'R1' not found");
        QCOMPARE(errorOf([&] { closed.field(0); }), "Argument out of range");

        auto t = table();
        QCOMPARE(errorOf([&] { t->field("NoSuch"); }), "tbEn_KVQ: Field 'NoSuch' not found");
        QCOMPARE(t->field("rb").name(), "Rb");  // names ignore case
        QCOMPARE(errorOf([&] { t->field(14); }), "Argument out of range");
        QCOMPARE(errorOf([&] { t->field(-1); }), "Argument out of range");
        QCOMPARE(errorOf([&] { t->field("Intreb").setText("x"); }),
                 "tbEn_KVQ: Dataset not in edit or insert mode");

        Table missing("tbX", "NoSuchTable", *connection_);
        QVERIFY(errorOf([&] { missing.open(); }).startsWith("tbX: "));
        QVERIFY(!missing.isOpen());
    }

    void recordCountFollowsEveryChange()
    {
        auto t = table();
        QCOMPARE(t->recordCount(), 3);
        queryValue(folder_.dataFile(), "INSERT INTO KVQ_En (NrIntreb) VALUES (9)");  // another process
        QCOMPARE(t->recordCount(), 4);
        t->last();
        t->remove();
        QCOMPARE(t->recordCount(), 3);
        Table other("tbOther", Schema::englishTable, *connection_);  // another cursor, same file
        other.open();
        other.remove();
        QCOMPARE(t->recordCount(), 2);
        t->append();
        t->field("NrIntreb").setText("7");
        t->post();
        QCOMPARE(t->recordCount(), 3);
    }

    void scratchColumnsReachedByPositionMayHaveOtherNames()
    {
        for (const char* sql : {"ALTER TABLE KVQ_Test RENAME COLUMN Id TO Cheie",
                                "ALTER TABLE KVQ_Test RENAME COLUMN TPoza1 TO Poza",
                                "ALTER TABLE KVQ_Test RENAME COLUMN TR4 TO Flag4"})
            queryValue(folder_.dataFile(), sql);
        auto t = table(Schema::testTable);
        QCOMPARE(t->field(7).name(), "Poza");
        QCOMPARE(errorOf([&] { Schema::checkColumns(*t); }), "");
        queryValue(folder_.dataFile(), "ALTER TABLE KVQ_Test RENAME COLUMN TRb TO Letter");
        auto renamed = table(Schema::testTable);
        QCOMPARE(errorOf([&] { Schema::checkColumns(*renamed); }), "tbTest_KVQ: Field 'TRb' not found");
    }

    void rowChangedFiresOnMoves()
    {
        auto t = table();
        QSignalSpy spy(t.get(), &Table::rowChanged);
        t->next();
        t->prior();
        QCOMPARE(spy.count(), 2);
        t->edit();
        QCOMPARE(spy.count(), 2);  // typing into a memo must not make it reload
    }
};

QTEST_GUILESS_MAIN(TestTable)
#include "tst_table.moc"
