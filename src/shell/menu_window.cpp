#include "menu_window.h"

#include "app/error_handler.h"
#include "widgets/artwork.h"
#include "widgets/memo_heights.h"
#include "widgets/text_style.h"
#include "widgets/window_size.h"
#include "welcome_texts.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

MenuWindow::MenuWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    buildUi();
}

void MenuWindow::buildUi()
{
    setObjectName(QStringLiteral("frmKVQ_Alege"));
    setWindowTitle(tr("Alege din meniu aplicația"));
    TextStyle::setFont(this, TextStyle::tahoma, 11);
    resize(855, 562);

    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("MainMenu1"));
    menuBar->setAccessibleName(tr("Meniul aplicațiilor"));
    TextStyle::setFont(menuBar, TextStyle::tahoma, 16);

    // The entries carry shortcuts (shown beside them) so every activity is one key away; the
    // captions stay exactly as the students know them.
    entry(menuBar, tr("Terminat"), "Terminat1", QKeySequence(Qt::CTRL | Qt::Key_Q),
          &MenuWindow::erminat1Click);

    QMenu* engleza = submenu(menuBar, tr("Engleza"), "Engleza1");
    entry(engleza, tr("Invatare"), "Invatare1", QKeySequence(Qt::CTRL | Qt::Key_1),
          &MenuWindow::Invatare1Click);
    entry(engleza, tr("Testare"), "Testare1", QKeySequence(Qt::CTRL | Qt::Key_2),
          &MenuWindow::estare1Click);

    QMenu* romana = submenu(menuBar, tr("Romana"), "Romana1");
    entry(romana, tr("Invatare"), "Invatare2", QKeySequence(Qt::CTRL | Qt::Key_3),
          &MenuWindow::Invatare2Click);
    entry(romana, tr("Testrae"), "Testrae1", QKeySequence(Qt::CTRL | Qt::Key_4),
          &MenuWindow::estrae1Click);

    // The menus added since keep to the right of the first three, in order.
    QMenu* studiu = submenu(menuBar, tr("Studiu"), "Studiu1");
    entry(studiu, tr("Progres"), "Progres1", QKeySequence(Qt::CTRL | Qt::Key_5),
          &MenuWindow::Progres1Click);
    entry(studiu, tr("Examen și exerciții"), "Examen1", QKeySequence(Qt::CTRL | Qt::Key_6),
          &MenuWindow::Examen1Click);

    QMenu* banca = submenu(menuBar, tr("Bancă"), "Banca1");
    entry(banca, tr("Importă întrebări…"), "ImportIntrebari1", QKeySequence(),
          &MenuWindow::ImportIntrebari1Click);
    entry(banca, tr("Exportă întrebări…"), "ExportIntrebari1", QKeySequence(),
          &MenuWindow::ExportIntrebari1Click);

    auto* memo1 = new QPlainTextEdit(WelcomeTexts::instructions(), this);
    memo1->setObjectName(QStringLiteral("Memo1"));
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setTabChangesFocus(true);
    TextStyle::setFont(memo1, TextStyle::times, 19);
    memo1->setAccessibleName(tr("Instrucțiuni de utilizare"));

    memo1->setMinimumHeight(MemoHeights::linesHeight(memo1, 3));

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(memo1);
    // Wide enough for every menu on the bar: none may fold away behind the overflow button.
    WindowSize::fitMinimumSize(this, menuBar->sizeHint().width());
}

QMenu* MenuWindow::submenu(QMenuBar* bar, const QString& text, const char* name)
{
    QMenu* menu = bar->addMenu(text);
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
    TextStyle::setFont(menu, TextStyle::tahoma, 16);
    return menu;
}

QAction* MenuWindow::entry(QWidget* owner, const QString& text, const char* name,
                           const QKeySequence& key, void (MenuWindow::*handler)())
{
    auto* action = new QAction(text, owner);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, guarded([this, handler] { (this->*handler)(); }));
    owner->addAction(action);
    return action;
}

void MenuWindow::setLearningWindows(QWidget* english, QWidget* romanian)
{
    frm_I_En_KVQ_ = english;
    frm_IRo_KVQ_ = romanian;
}

void MenuWindow::setTestWindows(QWidget* english, QWidget* romanian)
{
    frm_T_En_KVQ_ = english;
    frm_T_Ro_KVQ_ = romanian;
}

void MenuWindow::bringUp(QWidget* window)
{
    if (window)
        showWindow(window);
}

void MenuWindow::erminat1Click() { emit terminateRequested(); }
void MenuWindow::Invatare1Click() { bringUp(frm_I_En_KVQ_); }
void MenuWindow::estare1Click() { bringUp(frm_T_En_KVQ_); }
void MenuWindow::Invatare2Click() { bringUp(frm_IRo_KVQ_); }
void MenuWindow::estrae1Click() { bringUp(frm_T_Ro_KVQ_); }
void MenuWindow::Progres1Click() { bringUp(frmProgres_ ? frmProgres_() : nullptr); }
void MenuWindow::Examen1Click() { bringUp(frmExamen_ ? frmExamen_() : nullptr); }

void MenuWindow::ImportIntrebari1Click()
{
    if (importQuestions_)
        importQuestions_();
}

void MenuWindow::ExportIntrebari1Click()
{
    if (exportQuestions_)
        exportQuestions_();
}
