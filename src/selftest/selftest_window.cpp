#include "selftest_window.h"

#include "app/dialogs.h"
#include "app/error_handler.h"
#include "bank/data_source.h"
#include "widgets/db_memo.h"
#include "bank/question_numbers.h"
#include "bank/schema.h"
#include "bank/table.h"
#include "copy_questions.h"
#include "leftover_rows.h"
#include "question_draw.h"
#include "widgets/artwork.h"
#include "widgets/text_style.h"

#include <QApplication>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kCaption = QStringLiteral("GMDSS");
const QString kEnd = QStringLiteral("Deja ești la sfârșitul fișierului!");
const QString kBeginning = QStringLiteral("Ești la începutul fișierului!");
const QString kRight = QStringLiteral("Răspuns BUN. Bravo!");
const QString kWrong = QStringLiteral("Răspuns ERONAT. Învață!");
const QString kWrongInReview = QStringLiteral("Răspuns ERONAT. Invață!");
const QString kNotice = QStringLiteral(
    " Apasă Ok!     Ai răbdare!      Din cele 121 de întrebări, selectez aleator 30 de întrebări  "
    "distincte.    C(121,30)=2.25705405501E+28      Zabrec vă urează Succes!!! ");
const QString kTooFew = QStringLiteral(
    "Tabela de întrebări are mai puțin de 30 de întrebări distincte; testul nu poate începe.");
const QString kLeaving =
    QStringLiteral(" Apasă Ok! Ai răbdare! Fac ordine pe punte și în arboradă = FISIERE");
const QString kDash = QStringLiteral("-");
constexpr int kGivenAnswer = 13;
const QChar kLetters[4] = {u'A', u'B', u'C', u'D'};

QLabel* label(const QString& text, QWidget* parent, const char* name, const QString& family,
              int px, int style = TextStyle::Plain)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    TextStyle::setFont(l, family, px, style);
    return l;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAccessibleName(accessibleName);
    return e;
}

QLabel* textPanel(QWidget* parent, const char* name, const QString& accessibleName)
{
    auto* p = new QLabel(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    p->setAlignment(Qt::AlignCenter);
    p->setMinimumHeight(26);
    p->setAccessibleName(accessibleName);
    return p;
}

QFrame* panel(QWidget* parent, const char* name)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return f;
}

QPushButton* glyphButton(const QString& text, const QString& icon, QWidget* parent, const char* name)
{
    auto* b = new QPushButton(Artwork::icon(icon), text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIconSize(QSize(28, 28));
    b->setMinimumHeight(40);
    return b;
}

}  // namespace

SelfTestTexts SelfTestTexts::english()
{
    return {QStringLiteral("frm_T_En_KVQ"),
            QStringLiteral("Autotestare (eng.) prin selectoarea aleatoare a 30 de întrebări din "
                           "bateria de teste"),
            QStringLiteral("Testare la  cunoașterea procedurilor și mijloacelor  GMDSS  (în limba engleză)"),
            24};
}

SelfTestTexts SelfTestTexts::romanian()
{
    return {QStringLiteral("frm_T_Ro_KVQ"),
            QStringLiteral("Învățare (rom.) prin selectarea aleatoare a 30 de întrebări din bateria "
                           "de teste"),
            QStringLiteral("Testare la  cunoașterea procedurilor și mijloacelor  GMDSS  (în limba română)"),
            19};
}

SelfTestWindow::SelfTestWindow(const SelfTestTexts& texts, Table& source, Table& scratch,
                       DataSource& dsTest, LeftoverRows& leftovers, QWidget* parent)
    : QWidget(parent, Qt::Window), source_(source), scratch_(scratch), leftovers_(leftovers),
      seed_(clockSeed), dsTest_(dsTest)
{
    static QElapsedTimer monotonic;
    if (!monotonic.isValid())
        monotonic.start();
    clock_ = [] { return monotonic.elapsed(); };
    buildUi(texts);
}

SelfTestWindow::~SelfTestWindow()
{
    // Focus moves while the children go; this window must not hear of it half destroyed.
    disconnect(qApp, nullptr, this, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Layout

void SelfTestWindow::buildUi(const SelfTestTexts& texts)
{
    setObjectName(texts.objectName);
    setWindowTitle(texts.caption);
    TextStyle::setFont(this, TextStyle::tahoma, 11);
    resize(1000, 700);

    auto* title = label(texts.title, this, "Label7", TextStyle::times, texts.titlePixelSize);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    TextStyle::setTextColor(title, Qt::red);

    auto* middle = new QVBoxLayout;
    middle->addWidget(title);
    middle->addWidget(buildAnswerPanel());
    middle->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(buildStartPanel(), 3);
    top->addLayout(middle, 4);
    top->addWidget(buildScorePanel(), 4);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 8, 10, 8);
    layout->addLayout(top);
    layout->addWidget(buildQuestionArea(), 1);
    layout->addWidget(buildBottomRow());

    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, guarded([this] { Timer2Timer(); }));

    buildShortcuts();
}

QWidget* SelfTestWindow::buildStartPanel()
{
    Panel1 = panel(this, "Panel1");
    btnStart = new QPushButton(QStringLiteral("Start"), Panel1);
    btnStart->setObjectName(QStringLiteral("btnStart"));
    TextStyle::setFont(btnStart, TextStyle::sansSerif, 19, TextStyle::Bold);
    TextStyle::setTextColor(btnStart, Qt::blue);
    btnStart->setMinimumHeight(40);
    connect(btnStart, &QPushButton::clicked, this, guarded([this] { btnStartClick(); }));

    auto* label1 = label(QStringLiteral("Ora"), Panel1, "Label1", TextStyle::times, 19);
    PanTime = textPanel(Panel1, "PanTime", QStringLiteral("Ora de începere a testului"));
    TextStyle::setFont(PanTime, TextStyle::times, 16, TextStyle::Bold);
    TextStyle::setTextColor(PanTime, Qt::blue);

    auto* label3 = label(QStringLiteral("Timpul rămas"), Panel1, "Label3", TextStyle::times, 19);
    PanTime1 = textPanel(Panel1, "PanTime1", QStringLiteral("Timpul rămas"));
    TextStyle::setFont(PanTime1, TextStyle::sansSerif, 16);
    TextStyle::setTextColor(PanTime1, Qt::red);

    auto* label2 = label(QStringLiteral("Numărul de  întrebări"), Panel1, "Label2", TextStyle::times, 19);
    edtNrInt = edit(Panel1, "edtNrInt", QStringLiteral("Numărul de întrebări rămase"));
    TextStyle::setFont(edtNrInt, TextStyle::sansSerif, 16);
    TextStyle::setTextColor(edtNrInt, Qt::red);
    label2->setBuddy(edtNrInt);

    auto* grid = new QGridLayout(Panel1);
    grid->addWidget(btnStart, 0, 0, 1, 2);
    grid->addWidget(label1, 1, 0);
    grid->addWidget(PanTime, 1, 1);
    grid->addWidget(label3, 2, 0);
    grid->addWidget(PanTime1, 2, 1);
    grid->addWidget(label2, 3, 0);
    grid->addWidget(edtNrInt, 3, 1);
    return Panel1;
}

QWidget* SelfTestWindow::buildAnswerPanel()
{
    Panel3 = panel(this, "Panel3");
    bitbtnUrmat = glyphButton(QStringLiteral("Confirm"), QStringLiteral(":/arrow-down.svg"), Panel3,
                              "bitbtnUrmat");
    TextStyle::setFont(bitbtnUrmat, TextStyle::sansSerif, 13, TextStyle::Bold);
    TextStyle::setTextColor(bitbtnUrmat, Qt::blue);
    bitbtnUrmat->setToolTip(QStringLiteral("Confirmă răspunsul (Enter)"));
    connect(bitbtnUrmat, &QPushButton::clicked, this, guarded([this] { bitbtnUrmatClick(); }));

    variants_ = new QButtonGroup(this);
    variants_->setExclusive(true);
    const char* names[4] = {"rdbtnA", "rdbtnB", "rdbtnC", "rdbtnD"};
    const QColor colours[4] = {Qt::red, Qt::blue, Qt::magenta, QColor()};
    auto* row = new QHBoxLayout(Panel3);
    row->addWidget(bitbtnUrmat);
    for (int i = 0; i < 4; ++i) {
        rdbtn[i] = new QRadioButton(QString(kLetters[i]), Panel3);
        rdbtn[i]->setObjectName(QString::fromLatin1(names[i]));
        TextStyle::setFont(rdbtn[i], TextStyle::sansSerif, 19, TextStyle::Bold);
        if (colours[i].isValid())
            TextStyle::setTextColor(rdbtn[i], colours[i]);
        rdbtn[i]->setToolTip(QStringLiteral("Varianta %1 (tasta %1)").arg(kLetters[i]));
        variants_->addButton(rdbtn[i], i);
        row->addWidget(rdbtn[i]);
    }
    return Panel3;
}

QWidget* SelfTestWindow::buildScorePanel()
{
    Panel2 = panel(this, "Panel2");
    auto* label5 = label(QStringLiteral("Răspunsuri incorecte"), Panel2, "Label5", TextStyle::times, 19);
    auto* label4 = label(QStringLiteral("Răspunsuri corecte"), Panel2, "Label4", TextStyle::times, 19);
    auto* label6 = label(QStringLiteral("Procent"), Panel2, "Label6", TextStyle::times, 19);
    edtRi = edit(Panel2, "edtRi", QStringLiteral("Răspunsuri incorecte"));
    EdtRc = edit(Panel2, "EdtRc", QStringLiteral("Răspunsuri corecte"));
    edtRp = edit(Panel2, "edtRp", QStringLiteral("Procent"));
    label5->setBuddy(edtRi);
    label4->setBuddy(EdtRc);
    label6->setBuddy(edtRp);
    auto* label13 =
        label(QStringLiteral("Procentul s-a calculat astfel:"), Panel2, "Label13", TextStyle::times, 13);
    edtRc1 = edit(Panel2, "edtRc1", QStringLiteral("Numărul de răspunsuri corecte"));
    auto* label14 = label(QStringLiteral("raspunsuri corecte din"), Panel2, "Label14", TextStyle::times, 11);
    edtRcRi = edit(Panel2, "edtRcRi", QStringLiteral("Numărul de răspunsuri date"));
    auto* label15 = label(QStringLiteral("date"), Panel2, "Label15", TextStyle::times, 11);
    edtRc1->setMaximumWidth(50);
    edtRcRi->setMaximumWidth(50);

    auto* grid = new QGridLayout(Panel2);
    grid->addWidget(label5, 0, 0);
    grid->addWidget(edtRi, 0, 1);
    grid->addWidget(label4, 1, 0);
    grid->addWidget(EdtRc, 1, 1);
    grid->addWidget(label6, 2, 0);
    grid->addWidget(edtRp, 2, 1);
    grid->addWidget(label13, 3, 0, 1, 2);
    auto* line = new QHBoxLayout;
    line->addWidget(edtRc1);
    line->addWidget(label14);
    line->addWidget(edtRcRi);
    line->addWidget(label15);
    line->addStretch();
    grid->addLayout(line, 4, 0, 1, 2);
    return Panel2;
}

QWidget* SelfTestWindow::buildQuestionArea()
{
    auto* area = new QWidget(this);
    auto* label8 = label(QStringLiteral("Întrebare"), area, "Label8", TextStyle::tahoma, 16);
    auto* label9 = label(QStringLiteral("Varianta de răspuns:"), area, "Label9", TextStyle::tahoma, 16);

    auto memo = [&](const char* name, const char* column, const QString& accessibleName) {
        auto* m = new DbMemo(area);
        m->setObjectName(QString::fromLatin1(name));
        TextStyle::setFont(m, TextStyle::times, 24);
        m->bind(&dsTest_, QString::fromLatin1(column));
        m->setAccessibleName(accessibleName);
        return m;
    };
    DbMemo* question = memo("dbMIntreb", "TIntreb", QStringLiteral("Întrebare"));
    label8->setBuddy(question);

    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->addWidget(label8, 0, 0);
    grid->addWidget(question, 1, 0, 4, 1);
    grid->addWidget(label9, 0, 1, 1, 2);
    const char* names[4] = {"DBMemo1", "dbMVarRaspB", "dbMVarRaspC", "DBMemo2"};
    const char* columns[4] = {"TVar1", "TVar2", "TVar3", "TVar4"};
    QWidget* previous = question;
    for (int i = 0; i < 4; ++i) {
        const QChar letter(u'a' + i);
        auto* l = new QLabel(QString(letter), area);
        TextStyle::setFont(l, TextStyle::tahoma, 16);
        DbMemo* m = memo(names[i], columns[i], QStringLiteral("Varianta %1").arg(letter));
        l->setBuddy(m);
        grid->addWidget(l, 1 + i, 1, Qt::AlignTop);
        grid->addWidget(m, 1 + i, 2);
        setTabOrder(previous, m);
        previous = m;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(2, 1);
    return area;
}

QWidget* SelfTestWindow::buildBottomRow()
{
    auto* row = new QWidget(this);
    auto* inapoi = glyphButton(QStringLiteral("Înapoi"), QStringLiteral(":/hand-left.svg"), row, "Inapoi");
    auto* terminat = glyphButton(QStringLiteral("Terminat"), QStringLiteral(":/door.svg"), row, "Terminat");
    auto* verificare = new QPushButton(QStringLiteral("Verificare Test"), row);
    verificare->setObjectName(QStringLiteral("BitBtnVerificareTestare"));
    verificare->setMinimumHeight(40);
    for (QPushButton* b : {inapoi, terminat, verificare})
        TextStyle::setFont(b, TextStyle::times, 16);

    BitBtnVerifSus = glyphButton(QString(), QStringLiteral(":/arrow-up.svg"), row, "BitBtnVerifSus");
    BitBtnVerifJos = glyphButton(QString(), QStringLiteral(":/arrow-down.svg"), row, "BitBtnVerifJos");
    BitBtnVerifSus->setAccessibleName(QStringLiteral("Întrebarea anterioară"));
    BitBtnVerifJos->setAccessibleName(QStringLiteral("Întrebarea următoare"));
    BitBtnVerifSus->setToolTip(QStringLiteral("Întrebarea anterioară (săgeată sus)"));
    BitBtnVerifJos->setToolTip(QStringLiteral("Întrebarea următoare (săgeată jos)"));

    lblRb = label(QStringLiteral("Răspuns Bun"), row, "lblRb", TextStyle::times, 16, TextStyle::Bold);
    TextStyle::setTextColor(lblRb, Qt::red);
    Edit1 = edit(row, "Edit1", QStringLiteral("Răspuns Bun"));
    TextStyle::setFont(Edit1, TextStyle::tahoma, 16);
    TextStyle::setTextColor(Edit1, Qt::red);
    lblRb->setBuddy(Edit1);
    lblRR = label(QStringLiteral("Răspuns dat"), row, "lblRR", TextStyle::times, 16, TextStyle::Bold);
    Edit2 = edit(row, "Edit2", QStringLiteral("Răspuns dat"));
    TextStyle::setFont(Edit2, TextStyle::tahoma, 16);
    lblRR->setBuddy(Edit2);
    Edit1->setMaximumWidth(60);
    Edit2->setMaximumWidth(60);

    connect(inapoi, &QPushButton::clicked, this, guarded([this] { InapoiClick(); }));
    connect(terminat, &QPushButton::clicked, this, guarded([this] { TerminatClick(); }));
    connect(verificare, &QPushButton::clicked, this, guarded([this] { BitBtnVerificareTestareClick(); }));
    connect(BitBtnVerifSus, &QPushButton::clicked, this, guarded([this] { BitBtnVerifSusClick(); }));
    connect(BitBtnVerifJos, &QPushButton::clicked, this, guarded([this] { BitBtnVerifJosClick(); }));

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(inapoi);
    layout->addWidget(terminat);
    layout->addStretch();
    layout->addWidget(verificare);
    layout->addWidget(BitBtnVerifSus);
    layout->addWidget(BitBtnVerifJos);
    layout->addSpacing(12);
    layout->addWidget(lblRb);
    layout->addWidget(Edit1);
    layout->addWidget(lblRR);
    layout->addWidget(Edit2);
    return row;
}

// Keys A-D choose a variant and Enter confirms while answering; the up and down keys walk the
// review. None of them fires while the student is typing into a text box.
void SelfTestWindow::buildShortcuts()
{
    for (int i = 0; i < 4; ++i) {
        auto* key = new QShortcut(QKeySequence(QString(kLetters[i])), this);
        connect(key, &QShortcut::activated, this, [this, i] { selectVariant(i); });
        answerKeys_ << key;
    }
    for (const QKeySequence& seq : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* key = new QShortcut(seq, this);
        connect(key, &QShortcut::activated, this, guarded([this] { bitbtnUrmatClick(); }));
        answerKeys_ << key;
    }
    auto* up = new QShortcut(QKeySequence(Qt::Key_Up), this);
    auto* down = new QShortcut(QKeySequence(Qt::Key_Down), this);
    connect(up, &QShortcut::activated, this, guarded([this] { BitBtnVerifSusClick(); }));
    connect(down, &QShortcut::activated, this, guarded([this] { BitBtnVerifJosClick(); }));
    reviewKeys_ << up << down;
    connect(qApp, &QApplication::focusChanged, this, [this] { updateShortcuts(); });
    updateShortcuts();
}

void SelfTestWindow::updateShortcuts()
{
    QWidget* focus = QApplication::focusWidget();
    const bool typing = qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QLineEdit*>(focus);
    const bool reviewing = !Panel3->isVisibleTo(this);
    for (QShortcut* key : answerKeys_)
        key->setEnabled(!typing && !reviewing);
    for (QShortcut* key : reviewKeys_)
        key->setEnabled(!typing && reviewing);
}

void SelfTestWindow::selectVariant(int index)
{
    rdbtn[index]->setChecked(true);
    rdbtn[index]->setFocus();
}

void SelfTestWindow::clearSelection()
{
    // An exclusive group cannot be emptied by unchecking its button.
    variants_->setExclusive(false);
    for (QRadioButton* b : rdbtn)
        b->setChecked(false);
    variants_->setExclusive(true);
}

void SelfTestWindow::message(const QString& text)
{
    Dialogs::instance().messageBox(this, text, kCaption);
}

void SelfTestWindow::setPanelsVisible(bool visible)
{
    Panel1->setVisible(visible);
    Panel2->setVisible(visible);
    Panel3->setVisible(visible);
    updateShortcuts();
}

// ---------------------------------------------------------------------------------------------
// Start

bool SelfTestWindow::Gen_Num()
{
    TableQuestionNumbers pool(source_);
    const QVector<qint64> drawn =
        drawQuestionNumbers(pool, SelfTestState::questionsPerTest, seed_());
    if (drawn.size() != SelfTestState::questionsPerTest)
        return false;
    for (int k = 1; k <= SelfTestState::questionsPerTest; ++k)
        state_.numere[k] = drawn[k - 1];
    return true;
}

void SelfTestWindow::CopFis_FisT()
{
    const QVector<qint64> numbers(state_.numere.begin() + 1,
                                  state_.numere.begin() + 1 + SelfTestState::questionsPerTest);
    copyQuestions(source_, scratch_, numbers);
}

void SelfTestWindow::btnStartClick()
{
    message(kNotice);

    // With the question table open the draw comes first, so that a table too small for a test
    // changes nothing at all.
    bool drawn = false;
    if (source_.isOpen()) {
        checkTables();
        if (!Gen_Num()) {
            message(kTooFew);
            return;
        }
        drawn = true;
    }

    state_.resetForStart();
    btnStart->setEnabled(false);
    for (QLineEdit* box : {edtRc1, edtRcRi, edtRi, EdtRc, edtRp})
        box->setText(kDash);

    source_.open();  // after a failed start-up: opens the connection again, login included
    if (!drawn) {
        checkTables();
        if (!Gen_Num()) {
            btnStart->setEnabled(true);
            message(kTooFew);
            return;
        }
    }
    // A test is exactly its own questions: rows a dead run left behind go first.
    leftovers_.removeFrom(scratch_);
    CopFis_FisT();

    state_.DateTime = QTime::currentTime();
    state_.str = QLocale::system().toString(state_.DateTime, QLocale::LongFormat);
    PanTime->setText(state_.str);

    countdown_.start(clock_());
    PanTime1->setText(Countdown::text(countdown_.minutesLeft(clock_())));
    Timer2->start();
}

// A test is only started on tables that hold every column it copies and fills in: a missing one
// is reported before the scratch table is touched.
void SelfTestWindow::checkTables()
{
    Schema::checkColumns(source_);
    if (scratch_.isOpen())
        Schema::checkColumns(scratch_);
}

void SelfTestWindow::Timer2Timer()
{
    const qint64 now = clock_();
    PanTime1->setText(Countdown::text(countdown_.minutesLeft(now)));
    if (countdown_.isOver(now))
        Timer2->stop();
}

// ---------------------------------------------------------------------------------------------
// Answering

void SelfTestWindow::bitbtnUrmatClick()
{
    if (scratch_.eof()) {
        message(kEnd);
        return;
    }
    scratch_.edit();
    const int chosen = variants_->checkedId();
    if (chosen >= 0)
        scratch_.field(kGivenAnswer).setText(QString(kLetters[chosen].toLower()));
    // The answer is stored before it is graded: one the file cannot take is reported, counts
    // for nothing, and its question stays on screen.
    scratch_.post();
    if (chosen >= 0)
        clearSelection();
    --state_.ir;
    edtNrInt->setText(QString::number(state_.ir));

    // Exact and case-sensitive: a correct letter stored as "B" never matches the "b" given.
    const bool right =
        scratch_.field(kGivenAnswer).text() == scratch_.field(QStringLiteral("TRb")).text();
    Dialogs::instance().information(right ? kRight : kWrong);
    state_.recordAnswer(right);
    showScore();
    (right ? EdtRc : edtRi)->setText(QString::number(right ? state_.Rc : state_.Ri));

    scratch_.next();
}

void SelfTestWindow::showScore()
{
    edtRp->setText(percentText(state_.Rp));
    edtRc1->setText(QString::number(state_.Rc));
    edtRcRi->setText(QString::number(state_.Rc + state_.Ri));
}

// ---------------------------------------------------------------------------------------------
// Review

void SelfTestWindow::BitBtnVerificareTestareClick()
{
    setPanelsVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{BitBtnVerifSus, BitBtnVerifJos, Edit1, Edit2, lblRb, lblRR})
        w->setVisible(true);
    Edit1->clear();
    Edit2->clear();
    scratch_.first();
    // The first row is shown as an arrow shows a row, so the student sees question 1 too.
    if (!scratch_.isEmpty())
        showReviewRow();
}

void SelfTestWindow::showReviewRow()
{
    state_.culRB = scratch_.field(QStringLiteral("TRb")).text();
    state_.culRR = scratch_.field(QStringLiteral("TRd")).text();
    Dialogs::instance().information(state_.culRB == state_.culRR ? kRight : kWrongInReview);
    Edit1->setText(state_.culRB);
    Edit2->setText(state_.culRR);
}

void SelfTestWindow::reviewStep(bool forward)
{
    forward ? scratch_.next() : scratch_.prior();
    Edit1->clear();
    Edit2->clear();
    if (forward ? scratch_.eof() : scratch_.bof()) {
        message(forward ? kEnd : kBeginning);
        return;
    }
    showReviewRow();
}

void SelfTestWindow::BitBtnVerifJosClick() { reviewStep(true); }
void SelfTestWindow::BitBtnVerifSusClick() { reviewStep(false); }

// ---------------------------------------------------------------------------------------------
// Leaving

void SelfTestWindow::leave()
{
    message(kLeaving);
    state_.RecMax = scratch_.recordCount();
    {
        // The memos show the emptied table once, not each of the rows removed on the way.
        const ControlsDisabled quiet({&scratch_});
        scratch_.first();
        for (int i = 0; i < state_.RecMax; ++i)
            scratch_.remove();
    }
    leftovers_.forget();
    Timer2->stop();
    btnStart->setEnabled(true);
    setPanelsVisible(true);
}

void SelfTestWindow::InapoiClick()
{
    leave();
    hide();
}

void SelfTestWindow::TerminatClick()
{
    // The program ends even when the scratch table could not be emptied.
    runGuarded([this] { leave(); });
    emit terminateRequested();
}
