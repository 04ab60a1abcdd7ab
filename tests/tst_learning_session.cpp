// The learning walk without a window: moves, the messages at the ends, and "Verific".
#include "bank/bank_error.h"
#include "bank/connection.h"
#include "bank/table.h"
#include "bank_fixtures.h"
#include "learning/learning_session.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString kBeginning = QStringLiteral("Ești la începutul fișierului!");
const QString kEnd = QStringLiteral("Ești la sfârșitul fișierului!");

// One question table of a fixture file, open, with a session over it.
struct Walk {
    explicit Walk(const QString& dataFile)
    {
        connection.setDatabasePath(dataFile);
        connection.open(Credentials{});
        table.open();
    }
    QString number() { return table.field(QStringLiteral("NrIntreb")).text(); }

    Connection connection{QStringLiteral("Con_KVQ")};
    Table table{QStringLiteral("tbRo_KVQ"), QStringLiteral("KVQ_Ro"), connection};
    LearningSession session{table, kEnd};
};

// What the session said, in order, each with the question it was on when it said it.
struct Heard {
    explicit Heard(Walk& walk)
    {
        QObject::connect(&walk.session, &LearningSession::message, [this, &walk](const QString& t) {
            said << QStringLiteral("message %1 at %2").arg(t, walk.number());
        });
        QObject::connect(&walk.session, &LearningSession::correctLetterFound,
                         [this](const QString& letter) { said << "letter " + letter; });
        QObject::connect(&walk.session, &LearningSession::letterCleared,
                         [this, &walk] { said << "cleared at " + walk.number(); });
    }
    QStringList said;
};

void setFlags(const QString& dataFile, const QStringList& flags)
{
    Connection c(QStringLiteral("fixture"));
    c.setDatabasePath(dataFile);
    c.open(Credentials{});
    Table t(QStringLiteral("t"), QStringLiteral("KVQ_Ro"), c);
    t.open();
    QVERIFY(t.locate(QStringLiteral("NrIntreb"), 2));
    t.edit();
    for (int i = 0; i < flags.size(); ++i)
        t.field(QStringLiteral("R%1").arg(i + 1)).setText(flags[i]);
    t.post();
}

}  // namespace

class TestLearningSession : public QObject {
    Q_OBJECT
private slots:
    // The ends say where they are once the move is made; the arrows stop at the ends without a
    // word but still drop the letter.
    void walk()
    {
        BankFolder folder = BankFolder::withQuestions(fixtureQuestions(3));
        Walk w(folder.dataFile());
        Heard heard(w);
        w.session.prior();
        w.session.next();
        w.session.last();
        w.session.next();
        w.session.prior();
        w.session.first();
        QCOMPARE(heard.said, (QStringList{"cleared at 1", "cleared at 2",
                                          "message " + kEnd + " at 3", "cleared at 3",
                                          "cleared at 2", "message " + kBeginning + " at 1"}));
    }

    void emptyTable()
    {
        BankFolder folder = BankFolder::withQuestions({});
        Walk w(folder.dataFile());
        QVERIFY(w.table.isEmpty());
        Heard heard(w);
        w.session.first();
        w.session.last();
        w.session.check();
        QCOMPARE(heard.said, (QStringList{"message " + kBeginning + " at ",
                                          "message " + kEnd + " at "}));
    }

    // Each flag reading exactly "d" names its letter in the order R1-R4: the last one named is
    // the one shown.
    void check_data()
    {
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<QStringList>("letters");
        QTest::addRow("only R2") << QStringList{"n", "d", "n", "n"} << QStringList{"B"};
        QTest::addRow("only R4") << QStringList{"n", "n", "n", "d"} << QStringList{"D"};
        QTest::addRow("none") << QStringList{"n", "n", "n", "n"} << QStringList{};
        QTest::addRow("empty flags") << QStringList{"", "", "", ""} << QStringList{};
        QTest::addRow("several, in order") << QStringList{"d", "n", "d", "n"}
                                           << QStringList{"A", "C"};
        QTest::addRow("case matters") << QStringList{"D", "n", "d", "n"} << QStringList{"C"};
        QTest::addRow("exact text only") << QStringList{"d ", " d", "dd", "n"} << QStringList{};
    }
    void check()
    {
        QFETCH(QStringList, flags);
        QFETCH(QStringList, letters);
        BankFolder folder = BankFolder::withQuestions(fixtureQuestions(3));
        setFlags(folder.dataFile(), flags);
        Walk w(folder.dataFile());
        w.session.next();
        QSignalSpy found(&w.session, &LearningSession::correctLetterFound);
        QSignalSpy cleared(&w.session, &LearningSession::letterCleared);
        w.session.check();
        QStringList named;
        for (const QList<QVariant>& args : found)
            named << args.at(0).toString();
        QCOMPARE(named, letters);
        QCOMPARE(cleared.count(), 0);
        QCOMPARE(w.number(), "2");  // checking does not move
    }

    // An unreadable flag stops the check where it is met: letters named before it stand.
    void missingFlagColumn()
    {
        BankFolder folder = BankFolder::withQuestions(fixtureQuestions(3));
        setFlags(folder.dataFile(), {"d", "n", "n", "d"});
        queryValue(folder.dataFile(), "ALTER TABLE KVQ_Ro DROP COLUMN R3");
        Walk w(folder.dataFile());
        w.session.next();
        Heard heard(w);
        try {
            w.session.check();
            QFAIL("no error");
        } catch (const BankError& e) {
            QCOMPARE(e.text(), "tbRo_KVQ: Field 'R3' not found");
        }
        QCOMPARE(heard.said, QStringList{"letter A"});
    }

    // A closed table: every step fails before saying anything.
    void closedTable()
    {
        BankFolder folder = BankFolder::withQuestions(fixtureQuestions(3));
        Walk w(folder.dataFile());
        w.table.close();
        Heard heard(w);
        const QString closed =
            QStringLiteral("tbRo_KVQ: Cannot perform this operation on a closed dataset");
        const struct {
            void (LearningSession::*step)();
            QString error;
        } steps[] = {{&LearningSession::first, closed},
                     {&LearningSession::next, closed},
                     {&LearningSession::prior, closed},
                     {&LearningSession::last, closed},
                     {&LearningSession::check, "tbRo_KVQ: Field 'R1' not found"}};
        for (const auto& s : steps) {
            try {
                (w.session.*s.step)();
                QFAIL("no error");
            } catch (const BankError& e) {
                QCOMPARE(e.text(), s.error);
            }
        }
        QVERIFY(heard.said.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLearningSession)
#include "tst_learning_session.moc"
