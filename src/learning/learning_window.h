#pragma once

#include "learning_texts.h"

#include <QWidget>

class DataSource;
class DbMemo;
class LearningSession;
class QLineEdit;
class QPushButton;
class Table;

// Pages through one question table, one question and its four variants at a time, and tells
// which variant is correct. The walk is the session's; the window shows it and drives it.
class LearningWindow : public QWidget {
    Q_OBJECT
public:
    LearningWindow(const LearningTexts& texts, Table& table, DataSource& source, QWidget* parent);

    void BitBtnPrimaFisClick();
    void BitbtnInainteClick();
    void BitBtnInapoiClick();
    void BitBtnUltimaFisClick();
    void VerificClick();
    void InapoiClick();
    void TerminatClick();

signals:
    // "Terminat": the program ends once this handler has returned.
    void terminateRequested();

private:
    void buildUi(DataSource& source);
    void buildShortcuts();
    void message(const QString& text);

    LearningTexts texts_;
    LearningSession* session_;
    QLineEdit* edit1 = nullptr;
};
