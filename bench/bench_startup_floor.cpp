// The floor a student's start-up is measured against: a plain login dialog with the fields of
// kvq's "Database Login" (user name, password, OK, Cancel), then one bare maximized window. It
// links Qt Widgets only.
//
//   floor-startup           waits in the dialog for the student (the X bench presses Return)
//   floor-startup --auto    takes the dialog as answered, reports at the window's first paint
//                           as kvq-startup does (startup_probe.h), for instruction counts
#include "startup_probe.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstring>
#include <memory>

namespace {

bool login()
{
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Database Login"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("Database:"), new QLabel(QStringLiteral("KVQ_GMDSS.db")));
    form->addRow(QStringLiteral("User Name:"), new QLineEdit);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password:"), password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool automatic = argc > 1 && std::strcmp(argv[1], "--auto") == 0;
    if (!automatic && !login())
        return 1;
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Hello")));
    window.showMaximized();
    std::unique_ptr<startup_probe::IdleProbe> probe;
    if (automatic)
        probe = std::make_unique<startup_probe::IdleProbe>(&window);
    return app.exec();
}
