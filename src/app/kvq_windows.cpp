#include "kvq_windows.h"

#include "app/dialogs.h"
#include "bank/question_bank.h"

#include "learning/learning_window.h"
#include "progress/progress_window.h"
#include "selftest/selftest_window.h"
#include "widgets/artwork.h"
#include "widgets/zoom.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"

#include <QCoreApplication>
#include <QDir>

KvqWindows::KvqWindows(const QString& dataFolder)
    : KvqWindows(DataFile{QDir(dataFolder).filePath(Schema::fileName)})
{
}

KvqWindows::KvqWindows(const DataFile& file) : quit_([] { QCoreApplication::quit(); })
{
    Artwork::registerArtwork();
    WindowZoom::enableForApplication();
    bank_ = std::make_unique<QuestionBank>(file.path);
    bank_->Con_KVQ.setLoginPrompt(
        [](const QString& database) { return Dialogs::instance().login(database); });
    QuestionBank& bank = *bank_;
    frmMain_ = std::make_unique<MainWindow>(bank);
    connect(frmMain_.get(), &MainWindow::closed, this, &KvqWindows::terminate);

    frmKVQ_Alege_ = new MenuWindow(frmMain_.get());
    frmMain_->setMenuWindow(frmKVQ_Alege_);
    frm_I_En_KVQ_ = new LearningWindow(LearningTexts::english(), bank.tbEn_KVQ, bank.dsEn_KVQ,
                                       frmMain_.get());
    frm_IRo_KVQ_ = new LearningWindow(LearningTexts::romanian(), bank.tbRo_KVQ, bank.dsRo_KVQ,
                                      frmMain_.get());
    frmKVQ_Alege_->setLearningWindows(frm_I_En_KVQ_, frm_IRo_KVQ_);
    connect(frmKVQ_Alege_, &MenuWindow::terminateRequested, this, &KvqWindows::terminate);
    for (LearningWindow* w : {frm_I_En_KVQ_, frm_IRo_KVQ_})
        connect(w, &LearningWindow::terminateRequested, this, &KvqWindows::terminate);

    leftovers_.noteAtStartup(bank.tbTest_KVQ);
    frm_T_En_KVQ_ = new SelfTestWindow(SelfTestTexts::english(), bank.tbEn_KVQ, bank.tbTest_KVQ,
                                   bank.dsTest_KVQ, leftovers_, frmMain_.get());
    frm_T_Ro_KVQ_ = new SelfTestWindow(SelfTestTexts::romanian(), bank.tbRo_KVQ, bank.tbTest_KVQ,
                                   bank.dsTest_KVQ, leftovers_, frmMain_.get());
    frmKVQ_Alege_->setTestWindows(frm_T_En_KVQ_, frm_T_Ro_KVQ_);
    for (SelfTestWindow* w : {frm_T_En_KVQ_, frm_T_Ro_KVQ_})
        connect(w, &SelfTestWindow::terminateRequested, this, &KvqWindows::terminate);

    frmKVQ_Alege_->setProgressWindow([this] { return progressWindow(); });
}

ProgressWindow* KvqWindows::progressWindow()
{
    if (!frmProgres_)
        frmProgres_ = new ProgressWindow(*bank_, frmMain_.get());
    return frmProgres_;
}

// The windows go with the main window, which owns them, before the bank they are bound to.
KvqWindows::~KvqWindows() = default;

void KvqWindows::terminate() { quit_(); }
