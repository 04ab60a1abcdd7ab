#include "interface_language.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace InterfaceLanguage {

namespace {
const QString kKey = QStringLiteral("interface/language");
QString currentLanguage = romanian;
}

QStringList known() { return {romanian, english}; }

QString saved()
{
    const QString language = QSettings().value(kKey).toString();
    return known().contains(language) ? language : romanian;
}

void save(const QString& language) { QSettings().setValue(kKey, language); }

QString current() { return currentLanguage; }

bool install(const QString& language)
{
    if (language == romanian)
        return true;
    // One translator for the program's life, owned by the application.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral(":/i18n/kvq_%1.qm").arg(language))) {
        delete translator;
        return false;
    }
    if (!QCoreApplication::installTranslator(translator))
        return false;
    currentLanguage = language;
    return true;
}

}  // namespace InterfaceLanguage
