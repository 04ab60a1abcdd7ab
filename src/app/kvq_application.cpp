#include "kvq_application.h"

#include "error_handler.h"
#include "kvq_windows.h"
#include "widgets/artwork.h"
#include "shell/main_window.h"

#include <QIcon>
#include <QStandardPaths>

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
    // The classroom server, when --server or a kvq.ini names one; else the data file.
    std::optional<ServerSettings> server;
    try {
        server = ServerSettings::choose(
            arguments(), {applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)});
    } catch (const std::exception& error) {
        showError(error);
        return 1;
    }
    KvqWindows windows(applicationDirPath(), server);
    windows.frmMain()->showMaximized();
    return exec();
}
