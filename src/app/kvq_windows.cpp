#include "kvq_windows.h"

#include "learning/learning_window.h"
#include "selftest/selftest_window.h"
#include "widgets/artwork.h"
#include "shell/main_window.h"
#include "shell/menu_window.h"

#include <QCoreApplication>

KvqWindows::KvqWindows(const QString& dataFolder)
    : quit_([] { QCoreApplication::quit(); })
{
    Artwork::registerArtwork();
    frmMain_ = new MainWindow(dataFolder);
    connect(frmMain_, &MainWindow::closed, this, &KvqWindows::terminate);
    QuestionBank& bank = frmMain_->bank();

    frmKVQ_Alege_ = new MenuWindow(frmMain_);
    frmMain_->setMenuWindow(frmKVQ_Alege_);
    frm_I_En_KVQ_ = new LearningWindow(LearningTexts::english(), bank.tbEn_KVQ, bank.dsEn_KVQ,
                                       frmMain_);
    frm_IRo_KVQ_ = new LearningWindow(LearningTexts::romanian(), bank.tbRo_KVQ, bank.dsRo_KVQ,
                                      frmMain_);
    frmKVQ_Alege_->setLearningWindows(frm_I_En_KVQ_, frm_IRo_KVQ_);
    connect(frmKVQ_Alege_, &MenuWindow::terminateRequested, this, &KvqWindows::terminate);
    for (LearningWindow* w : {frm_I_En_KVQ_, frm_IRo_KVQ_})
        connect(w, &LearningWindow::terminateRequested, this, &KvqWindows::terminate);

    leftovers_.noteAtStartup(bank.tbTest_KVQ);
    frm_T_En_KVQ_ = new SelfTestWindow(SelfTestTexts::english(), bank.tbEn_KVQ, bank.tbTest_KVQ,
                                   bank.dsTest_KVQ, leftovers_, frmMain_);
    frm_T_Ro_KVQ_ = new SelfTestWindow(SelfTestTexts::romanian(), bank.tbRo_KVQ, bank.tbTest_KVQ,
                                   bank.dsTest_KVQ, leftovers_, frmMain_);
    frmKVQ_Alege_->setTestWindows(frm_T_En_KVQ_, frm_T_Ro_KVQ_);
    for (SelfTestWindow* w : {frm_T_En_KVQ_, frm_T_Ro_KVQ_})
        connect(w, &SelfTestWindow::terminateRequested, this, &KvqWindows::terminate);
}

KvqWindows::~KvqWindows()
{
    // The owned windows go first, newest first: their widgets are bound to the main window's
    // tables.
    delete frm_T_Ro_KVQ_;
    delete frm_T_En_KVQ_;
    delete frm_IRo_KVQ_;
    delete frm_I_En_KVQ_;
    delete frmKVQ_Alege_;
    delete frmMain_;
}

void KvqWindows::terminate() { quit_(); }
