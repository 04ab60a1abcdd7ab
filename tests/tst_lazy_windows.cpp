// The windows made hidden at start-up build their contents when first needed: the login comes
// before the welcome window's contents, and every way into a window (showing it, a handler, the
// program's accessors, the welcome window being painted) finds its controls there. The artwork is
// drawn by a worker thread and looks as it did drawn in place.
#include "app/kvq_windows.h"
#include "bank/table.h"
#include "learning/learning_window.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"
#include "test_support.h"
#include "widgets/picture_box.h"
#include "widgets/svg_drawing.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QSvgRenderer>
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

// A student who takes a moment over the login: what the welcome window holds by the time they
// answer.
class SlowLogin : public ScriptedDialogs {
public:
    std::optional<Credentials> login(const QString& databaseName) override
    {
        QTest::qWait(50);
        if (QWidget* w = welcome())
            contentsAtAnswer += w->findChildren<QWidget*>().size();
        return ScriptedDialogs::login(databaseName);
    }
    int contentsAtAnswer = 0;
};

// A picture as the window drew it in place before: straight onto the background, centred, its
// proportions kept.
QImage drawnInPlace(const QString& resource, QSize box, const QColor& background)
{
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    QSvgRenderer renderer(resource);
    const QSizeF size = QSizeF(renderer.defaultSize()).scaled(QSizeF(box), Qt::KeepAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF((box.width() - size.width()) / 2,
                                             (box.height() - size.height()) / 2),
                                     size));
    return image;
}

// Pixels whose channels differ by more than an antialiased edge's rounding.
int differingPixels(const QImage& seen, const QImage& expected)
{
    const QImage a = seen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = expected.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 3 || qAbs(qGreen(p) - qGreen(q)) > 3
                || qAbs(qBlue(p) - qBlue(q)) > 3 || qAbs(qAlpha(p) - qAlpha(q)) > 3)
                ++differing;
        }
    return differing;
}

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

    // The welcome window's contents are built while the login dialog waits for the student.
    void contentsAreBuiltWhileTheLoginWaits()
    {
        SlowLogin dialogs;
        BankFolder folder = BankFolder::realBank();
        KvqWindows windows(folder.path());
        QCOMPARE(dialogs.loginCount, 1);
        QVERIFY(dialogs.contentsAtAnswer > 0);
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

    void artworkDrawnByAWorkerLooksAsDrawnInPlace()
    {
        ScriptedDialogs dialogs;
        BankFolder folder = BankFolder::realBank();
        KvqWindows windows(folder.path());
        QWidget* shown = windows.showWelcome();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const struct {
            const char* box;
            const char* resource;
        } pictures[] = {{"Image1", ":/bridge.svg"}, {"Image2", ":/emblem.svg"}};
        for (const auto& picture : pictures) {
            QWidget* box = findNamed(shown, picture.box);
            QVERIFY2(box && box->width() > 100, picture.box);
            const QImage expected = drawnInPlace(picture.resource, box->size(),
                                                 box->palette().color(QPalette::Window));
            QCOMPARE(differingPixels(box->grab().toImage(), expected), 0);
        }
        // The window icon, in the sizes the window manager is sent.
        const QIcon icon = shown->windowIcon();
        const QList<QSize> sizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
        QCOMPARE(icon.availableSizes(), sizes);
        for (QSize size : sizes) {
            const QImage drawn = icon.pixmap(size).toImage();
            QCOMPARE(drawn.size(), size);
            QCOMPARE(differingPixels(drawn, drawnInPlace(":/kvq.svg", size, Qt::transparent)), 0);
        }
    }

    // A picture file that is missing or not a picture leaves its box empty, without an error.
    void aMissingPictureLeavesItsBoxEmpty()
    {
        QVERIFY(!SvgDrawing::of(":/no-such-picture.svg")->isValid());
        QVERIFY(SvgDrawing::of(":/no-such-picture.svg")->fitted(QSize(40, 40)).image.isNull());
        PictureBox box(":/no-such-picture.svg", QSize(40, 40));
        box.resize(80, 80);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage seen = box.grab().toImage();
        QCOMPARE(differingPixels(seen, drawnInPlace(QString(), box.size(),
                                                     box.palette().color(QPalette::Window))),
                 0);
    }
};

QTEST_MAIN(TestLazyWindows)
#include "tst_lazy_windows.moc"
