#include "command_line.h"

#include "interface_language.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace CommandLine {

namespace {
const QString kData = QStringLiteral("data");
const QString kLang = QStringLiteral("lang");
}  // namespace

void addOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Learning and self-testing for the GMDSS radio operator's certificate."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {kData, QStringLiteral("Use this data file (question bank and record) instead of the "
                               "one found beside the program or in your data folder."),
         QStringLiteral("file")},
        {kLang, QStringLiteral("Interface language for this run: ro (Romanian) or en "
                               "(English). Without it, the one chosen in the menu."),
         QStringLiteral("language")},
    });
}

Options read(const QCommandLineParser& parser)
{
    Options options;
    options.dataFile = parser.value(kData);
    if (parser.isSet(kLang)) {
        options.language = parser.value(kLang);
        if (!InterfaceLanguage::known().contains(options.language))
            throw std::invalid_argument(
                QStringLiteral("Unknown interface language '%1': use %2.")
                    .arg(options.language, InterfaceLanguage::known().join(QStringLiteral(" or ")))
                    .toStdString());
    }
    return options;
}

Options parseOrExit()
{
    QCommandLineParser parser;
    addOptions(parser);
    parser.process(QCoreApplication::arguments());
    try {
        return read(parser);
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "%s\n", e.what());
        std::exit(1);
    }
}

}  // namespace CommandLine
