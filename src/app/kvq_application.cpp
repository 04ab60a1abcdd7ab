#include "kvq_application.h"

#include "command_line.h"
#include "data_location.h"
#include "dialogs.h"
#include "error_handler.h"
#include "interface_language.h"
#include "kvq_windows.h"
#include "widgets/artwork.h"
#include "shell/main_window.h"

#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

KvqApplication::KvqApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    Artwork::registerArtwork();
    setWindowIcon(Artwork::icon(QStringLiteral(":/kvq.svg")));
    // The settings and the user's data folder are named after these.
    setOrganizationName(QStringLiteral("kvq"));
    setApplicationName(QStringLiteral("kvq"));
    setApplicationVersion(QStringLiteral(KVQ_VERSION));
    setDesktopFileName(QStringLiteral("ro.kvq.Trainer"));
}

bool KvqApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    runGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

int KvqApplication::run()
{
    const CommandLine::Options options = CommandLine::parseOrExit();
    InterfaceLanguage::install(options.language.isEmpty() ? InterfaceLanguage::saved()
                                                          : options.language);

    DataLocation::Found found{DataLocation::shippedBank(applicationDirPath())};
    runGuarded([&] {
        found = DataLocation::find(
            options.dataFile, applicationDirPath(),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    });

    KvqWindows windows{KvqWindows::DataFile{found.file}};
    windows.frmMain()->showMaximized();
    // Told once the welcome window is up, after the login and the welcome.
    const QString notice = DataLocation::notice(found);
    if (!notice.isEmpty())
        QTimer::singleShot(0, this, [notice] { Dialogs::instance().information(notice); });
    return exec();
}
