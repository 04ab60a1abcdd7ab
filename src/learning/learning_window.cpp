#include "learning_window.h"

#include "app/dialogs.h"
#include "app/error_handler.h"
#include "bank/data_source.h"
#include "widgets/db_memo.h"
#include "learning_session.h"
#include "widgets/artwork.h"
#include "widgets/memo_heights.h"
#include "widgets/text_style.h"
#include "widgets/window_size.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace {

const QColor kNavy(0, 0, 128);

// Keys that do not collide with typing or moving the caret inside a memo, so they work from
// anywhere in the window.
const QKeySequence kFirstKey(Qt::ALT | Qt::Key_Home);
const QKeySequence kNextKey(Qt::ALT | Qt::Key_Right);
const QKeySequence kPriorKey(Qt::ALT | Qt::Key_Left);
const QKeySequence kLastKey(Qt::ALT | Qt::Key_End);
const QKeySequence kVerificKey(Qt::ALT | Qt::Key_V);

QPushButton* button(const QString& text, const QString& icon, QWidget* parent, const char* name)
{
    auto* b = icon.isEmpty() ? new QPushButton(text, parent)
                             : new QPushButton(Artwork::icon(icon), text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIconSize(QSize(28, 28));
    b->setMinimumHeight(42);
    b->setAutoDefault(false);
    return b;
}

// A glyph-only navigation button: its accessible name and tooltip say what it does.
QPushButton* arrowButton(const QString& icon, QWidget* parent, const char* name,
                         const QString& what, const QKeySequence& key)
{
    auto* b = button(QString(), icon, parent, name);
    b->setMinimumWidth(72);
    b->setAccessibleName(what);
    b->setToolTip(QStringLiteral("%1 (%2)").arg(what, key.toString(QKeySequence::NativeText)));
    return b;
}

}  // namespace

LearningWindow::LearningWindow(const LearningTexts& texts, Table& table, DataSource& source,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      texts_(texts),
      session_(new LearningSession(table, texts.endOfTable, this))
{
    buildUi(source);
    buildShortcuts();
    // Direct connections: a message is answered before the handler that caused it returns.
    connect(session_, &LearningSession::message, this, &LearningWindow::message);
    connect(session_, &LearningSession::correctLetterFound, edit1, &QLineEdit::setText);
    connect(session_, &LearningSession::letterCleared, edit1, &QLineEdit::clear);
}

void LearningWindow::buildUi(DataSource& source)
{
    setObjectName(texts_.objectName);
    setWindowTitle(texts_.caption);
    TextStyle::setFont(this, TextStyle::tahoma, 11);
    resize(1000, 700);

    auto* label1 = new QLabel(texts_.title, this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    TextStyle::setFont(label1, TextStyle::times, texts_.titlePixelSize);
    TextStyle::setTextColor(label1, Qt::red);

    auto* intrebare = new QLabel(texts_.questionLabel, this);
    intrebare->setObjectName(QStringLiteral("Intrebare"));
    TextStyle::setFont(intrebare, TextStyle::times, 21);
    TextStyle::setTextColor(intrebare, Qt::black);

    auto* label2 = new QLabel(tr("Varianta de răspuns:"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    TextStyle::setFont(label2, TextStyle::times, 21);
    TextStyle::setTextColor(label2, Qt::black);

    auto memo = [&](const char* name, const char* column, const QString& accessibleName) {
        auto* m = new DbMemo(this);
        m->setObjectName(QString::fromLatin1(name));
        TextStyle::setFont(m, TextStyle::times, 24);
        m->bind(&source, QString::fromLatin1(column));
        m->setAccessibleName(accessibleName);
        return m;
    };

    DbMemo* dbMemo1 = memo("DBMemo1", "Intreb", texts_.questionName);
    TextStyle::setTextColor(dbMemo1, Qt::red);
    intrebare->setBuddy(dbMemo1);

    // One column, read top to bottom: the question, then its variants, each memo as wide as
    // the window and as tall as its share of the text.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(12, 8, 12, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->addWidget(label1, 0, 0, 1, 2);
    grid->addWidget(intrebare, 1, 0, 1, 2);
    grid->addWidget(dbMemo1, 2, 0, 1, 2);
    grid->addWidget(label2, 3, 0, 1, 2);

    // Var1-Var4 top to bottom, each with its letter; the memos keep their designer names.
    const char* memoNames[4] = {"DBMemo4", "DBMemo3", "DBMemo2", "DBMemo5"};
    const char* columns[4] = {"Var1", "Var2", "Var3", "Var4"};
    const char* letterNames[4] = {"Label3", "Label4", "Label5", "Label6"};
    QList<QPlainTextEdit*> memos{dbMemo1};
    QWidget* previous = dbMemo1;
    for (int i = 0; i < 4; ++i) {
        const QString letter(QChar(u'a' + i));
        auto* l = new QLabel(letter, this);
        l->setObjectName(QString::fromLatin1(letterNames[i]));
        const bool plain = texts_.outerLettersPlain && (i == 0 || i == 3);
        if (plain) {
            TextStyle::setFont(l, TextStyle::times, 21);
        } else {
            TextStyle::setFont(l, TextStyle::times, 19, TextStyle::Bold);
            TextStyle::setTextColor(l, kNavy);
        }
        DbMemo* m = memo(memoNames[i], columns[i], tr("Varianta %1").arg(letter));
        if (!(i == 3 && texts_.lastVariantDefaultColour))
            TextStyle::setTextColor(m, Qt::black);
        l->setBuddy(m);
        grid->addWidget(l, 4 + i, 0, Qt::AlignTop | Qt::AlignHCenter);
        grid->addWidget(m, 4 + i, 1);
        memos << m;
        setTabOrder(previous, m);
        previous = m;
    }
    new MemoHeights(memos, 1, MemoHeights::Fit::Share, this);

    auto* verific = button(tr("Verific"), QString(), this, "Verific");
    TextStyle::setFont(verific, TextStyle::times, 16);
    verific->setMinimumWidth(110);
    verific->setToolTip(tr("Arată varianta corectă (%1)")
                            .arg(kVerificKey.toString(QKeySequence::NativeText)));
    edit1 = new QLineEdit(this);
    edit1->setObjectName(QStringLiteral("edit1"));
    TextStyle::setFont(edit1, TextStyle::times, 16);
    edit1->setAccessibleName(tr("Varianta corectă"));
    edit1->setFixedWidth(60);
    edit1->setMinimumHeight(42);
    edit1->setAlignment(Qt::AlignCenter);

    auto* primaFis = arrowButton(QStringLiteral(":/arrow-up.svg"), this, "BitBtnPrimaFis",
                                 tr("Prima întrebare"), kFirstKey);
    auto* inainte = arrowButton(QStringLiteral(":/arrow-right.svg"), this, "BitbtnInainte",
                                tr("Întrebarea următoare"), kNextKey);
    auto* inapoiFis = arrowButton(QStringLiteral(":/arrow-left.svg"), this, "BitBtnInapoi",
                                  tr("Întrebarea anterioară"), kPriorKey);
    auto* ultimaFis = arrowButton(QStringLiteral(":/arrow-down.svg"), this, "BitBtnUltimaFis",
                                  tr("Ultima întrebare"), kLastKey);

    auto* inapoi = button(tr("Înapoi"), QStringLiteral(":/hand-left.svg"), this, "Inapoi");
    auto* terminat = button(tr("Terminat"), QStringLiteral(":/door.svg"), this, "Terminat");
    for (QPushButton* b : {inapoi, terminat}) {
        TextStyle::setFont(b, TextStyle::times, 16);
        b->setMinimumWidth(130);
    }
    inapoi->setToolTip(tr("Înapoi la meniu"));
    terminat->setToolTip(tr("Închide programul"));

    // "Verific" and its box just above the arrows; leaving at the far end of the arrows' row.
    auto* check = new QHBoxLayout;
    check->addWidget(verific);
    check->addWidget(edit1);
    check->addStretch();
    grid->addLayout(check, 8, 0, 1, 2);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(primaFis);
    bottom->addWidget(inainte);
    bottom->addWidget(inapoiFis);
    bottom->addWidget(ultimaFis);
    bottom->addStretch();
    bottom->addWidget(inapoi);
    bottom->addWidget(terminat);
    grid->addLayout(bottom, 9, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // Reading order: the question, the variants, the check, the arrows, then leaving.
    for (QWidget* w : std::initializer_list<QWidget*>{verific, edit1, primaFis, inainte,
                                                      inapoiFis, ultimaFis, inapoi, terminat}) {
        setTabOrder(previous, w);
        previous = w;
    }
    WindowSize::fitMinimumSize(this);

    connect(primaFis, &QPushButton::clicked, this, guarded([this] { BitBtnPrimaFisClick(); }));
    connect(inainte, &QPushButton::clicked, this, guarded([this] { BitbtnInainteClick(); }));
    connect(inapoiFis, &QPushButton::clicked, this, guarded([this] { BitBtnInapoiClick(); }));
    connect(ultimaFis, &QPushButton::clicked, this, guarded([this] { BitBtnUltimaFisClick(); }));
    connect(verific, &QPushButton::clicked, this, guarded([this] { VerificClick(); }));
    connect(inapoi, &QPushButton::clicked, this, guarded([this] { InapoiClick(); }));
    connect(terminat, &QPushButton::clicked, this, guarded([this] { TerminatClick(); }));

    // Paging is what the window is for: the forward arrow has the focus when it opens.
    inainte->setFocus();
}

void LearningWindow::buildShortcuts()
{
    const struct {
        QKeySequence key;
        void (LearningWindow::*handler)();
    } keys[] = {{kFirstKey, &LearningWindow::BitBtnPrimaFisClick},
                {kNextKey, &LearningWindow::BitbtnInainteClick},
                {kPriorKey, &LearningWindow::BitBtnInapoiClick},
                {kLastKey, &LearningWindow::BitBtnUltimaFisClick},
                {kVerificKey, &LearningWindow::VerificClick}};
    for (const auto& k : keys) {
        auto* shortcut = new QShortcut(k.key, this);
        connect(shortcut, &QShortcut::activated, this,
                guarded([this, handler = k.handler] { (this->*handler)(); }));
    }
}

void LearningWindow::message(const QString& text)
{
    Dialogs::instance().messageBox(this, text, tr("Tevu"));
}

void LearningWindow::BitbtnInainteClick() { session_->next(); }
void LearningWindow::BitBtnInapoiClick() { session_->prior(); }
void LearningWindow::BitBtnPrimaFisClick() { session_->first(); }
void LearningWindow::BitBtnUltimaFisClick() { session_->last(); }
void LearningWindow::VerificClick() { session_->check(); }
void LearningWindow::InapoiClick() { hide(); }
void LearningWindow::TerminatClick() { emit terminateRequested(); }
