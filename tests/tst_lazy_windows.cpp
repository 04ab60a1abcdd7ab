// The windows made hidden at start-up build their contents when first needed: the login comes
// before the welcome window's contents, and every way into a window (showing it, a handler, the
// program's accessors, the welcome window being painted) finds its controls there.
#include "app/kvq_windows.h"
#include "bank/table.h"
#include "learning/learning_window.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "test_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

namespace {

const char* const kHidden[] = {"frmKVQ_Alege", "frm_I_En_KVQ", "frm_IRo_KVQ", "frm_T_En_KVQ",
                               "frm_T_Ro_KVQ"};
// One control of each window, in the order above.
const char* const kControl[] = {"Memo1", "DBMemo1", "DBMemo1", "btnStart", "btnStart"};

// The welcome window, not through the accessors (which build every window they lead to).
QWidget* welcome()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"frmMain")
            return w;
    return nullptr;
}

// A window as a student reaches it.
QWidget* window(const char* name)
{
    return welcome()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

// Records whether the welcome window had any contents while the login was asked.
class LoginWatch : public ScriptedDialogs {
public:
    std::optional<Credentials> login(const QString& databaseName) override
    {
        if (QWidget* w = welcome())
            contentsAtLogin += w->findChildren<QWidget*>().size();
        return ScriptedDialogs::login(databaseName);
    }
    int contentsAtLogin = 0;
};

}  // namespace

class TestLazyWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QSettings().clear(); }
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void loginComesBeforeTheWelcomeWindowsContents()
    {
        LoginWatch dialogs;
        BankFolder folder = BankFolder::realBank();
        KvqWindows windows(folder.path());
        QCOMPARE(dialogs.loginCount, 1);
        QCOMPARE(dialogs.contentsAtLogin, 0);
        QVERIFY(findNamed(windows.frmMain(), "Memo1"));
    }

    void hiddenWindowsAreBuiltOnceTheWelcomeWindowIsPainted()
    {
        ScriptedDialogs dialogs;
        BankFolder folder = BankFolder::realBank();
        KvqWindows windows(folder.path());
        for (int i = 0; i < 5; ++i) {
            QWidget* w = window(kHidden[i]);
            QVERIFY2(w, kHidden[i]);
            QVERIFY2(!findNamed(w, kControl[i]), kHidden[i]);
        }
        QWidget* shown = windows.showWelcome();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        for (int i = 0; i < 5; ++i)
            QTRY_VERIFY2(findNamed(window(kHidden[i]), kControl[i]), kHidden[i]);
        for (const char* name : kHidden)
            QVERIFY2(!window(name)->isVisible(), name);
        QVERIFY(dialogs.boxes.isEmpty());
    }

    // Each window is built before it is shown, so its saved zoom covers its controls.
    void openingAWindowBuildsItWithItsZoom()
    {
        ScriptedDialogs dialogs;
        QSettings().setValue("zoom/frm_I_En_KVQ", 150);
        BankFolder folder = BankFolder::realBank();
        KvqWindows windows(folder.path());
        QWidget* learning = window("frm_I_En_KVQ");
        QVERIFY(!findNamed(learning, "DBMemo1"));
        windows.frmKVQ_Alege()->Invatare1Click();
        QVERIFY(learning->isVisible());
        QVERIFY(learning->isMaximized());
        auto* memo = findNamed<QPlainTextEdit>(learning, "DBMemo1");
        QVERIFY(memo);
        QCOMPARE(memo->font().pixelSize(), 36);  // 24 px designed
        QCOMPARE(memo->toPlainText(),
                 windows.bank().tbEn_KVQ.field("Intreb").text());
    }

    // A handler called on a window nobody has shown yet works on its controls all the same.
    void handlersBuildTheirWindowFirst()
    {
        ScriptedDialogs dialogs;
        BankFolder folder = BankFolder::realBank();
        KvqWindows windows(folder.path());
        auto* learning = qobject_cast<LearningWindow*>(window("frm_IRo_KVQ"));
        QVERIFY(learning);
        learning->BitbtnInainteClick();
        Table& table = windows.bank().tbRo_KVQ;
        QCOMPARE(table.field("NrIntreb").text(), "2");
        QCOMPARE(controlText(learning, "DBMemo1"), table.field("Intreb").text());
        learning->VerificClick();
        auto* letter = findNamed<QLineEdit>(learning, "edit1");
        QVERIFY(letter);
        QCOMPARE(letter->text().size(), 1);
        QVERIFY(dialogs.boxes.isEmpty());
    }
};

QTEST_MAIN(TestLazyWindows)
#include "tst_lazy_windows.moc"
