#pragma once

#include "countdown.h"
#include "selftest_state.h"

#include <QWidget>
#include <functional>

class DataSource;
class DbMemo;
class LeftoverRows;
class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShortcut;
class QTimer;
class Table;

// What differs between the English and the Romanian test window.
struct SelfTestTexts {
    QString objectName;
    QString caption;
    QString title;
    int titlePixelSize;

    static SelfTestTexts english();
    static SelfTestTexts romanian();
};

// A self-test of 30 questions drawn from one question table, taken in the shared scratch table:
// start, answer with grading, review, and leaving (which empties the scratch table).
class SelfTestWindow : public QWidget {
    Q_OBJECT
public:
    SelfTestWindow(const SelfTestTexts& texts, Table& source, Table& scratch, DataSource& dsTest,
               LeftoverRows& leftovers, QWidget* parent);
    ~SelfTestWindow() override;

    void btnStartClick();
    void bitbtnUrmatClick();
    void BitBtnVerificareTestareClick();
    void BitBtnVerifJosClick();
    void BitBtnVerifSusClick();
    void InapoiClick();
    void TerminatClick();
    void Timer2Timer();

    // Draws this test's numbers into numere[1..30]; false when the table holds too few.
    bool Gen_Num();
    void CopFis_FisT();

    const SelfTestState& state() const { return state_; }
    // Test seams: where the draw's seed and the countdown's clock (milliseconds) come from.
    void setSeedSource(std::function<quint64()> seed) { seed_ = std::move(seed); }
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

signals:
    void terminateRequested();

private:
    void buildUi(const SelfTestTexts& texts);
    QWidget* buildStartPanel();
    QWidget* buildAnswerPanel();
    QWidget* buildScorePanel();
    QWidget* buildQuestionArea();
    QWidget* buildBottomRow();
    void buildShortcuts();
    void updateShortcuts();
    void message(const QString& text);
    void showScore();
    void showReviewRow();
    void reviewStep(bool forward);
    void leave();
    void checkTables();
    void setPanelsVisible(bool visible);
    void selectVariant(int index);
    void clearSelection();

    Table& source_;
    Table& scratch_;
    LeftoverRows& leftovers_;
    SelfTestState state_;
    Countdown countdown_;
    std::function<quint64()> seed_;
    std::function<qint64()> clock_;

    QFrame* Panel1 = nullptr;
    QFrame* Panel2 = nullptr;
    QFrame* Panel3 = nullptr;
    QPushButton* btnStart = nullptr;
    QLabel* PanTime = nullptr;
    QLabel* PanTime1 = nullptr;
    QLineEdit* edtNrInt = nullptr;
    QPushButton* bitbtnUrmat = nullptr;
    QRadioButton* rdbtn[4] = {};
    QButtonGroup* variants_ = nullptr;
    QLineEdit* edtRi = nullptr;
    QLineEdit* EdtRc = nullptr;
    QLineEdit* edtRp = nullptr;
    QLineEdit* edtRc1 = nullptr;
    QLineEdit* edtRcRi = nullptr;
    QPushButton* BitBtnVerifSus = nullptr;
    QPushButton* BitBtnVerifJos = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* lblRb = nullptr;
    QLabel* lblRR = nullptr;
    QTimer* Timer2 = nullptr;
    QList<QShortcut*> answerKeys_;
    QList<QShortcut*> reviewKeys_;
    DataSource& dsTest_;
};
