#include "kvq_application.h"

#include "error_handler.h"
#include "kvq_windows.h"
#include "widgets/artwork.h"
#include "shell/main_window.h"

#include <QIcon>

KvqApplication::KvqApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Artwork::registerArtwork();
    setWindowIcon(Artwork::icon(QStringLiteral(":/kvq.svg")));
    setDesktopFileName(QStringLiteral("kvq"));
}

bool KvqApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

int KvqApplication::run()
{
    KvqWindows windows(applicationDirPath());
    windows.frmMain()->showMaximized();
    return exec();
}
