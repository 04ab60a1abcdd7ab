// validate, build and generate: question sources in, data files out.
#include "bank_tool.h"

#include "bank/bank_error.h"
#include "bank/bank_file.h"
#include "bank/question_source.h"
#include "bank/safe_replace.h"
#include "bank/topic_source.h"

#include <QFileInfo>

namespace {

// A data file written over a question source would destroy the source it was built from.
void refuseSourceAsOutput(const QString& out, const QStringList& sources)
{
    const QString target = QFileInfo(out).canonicalFilePath();
    if (target.isEmpty())
        return;  // not there yet: no source either
    for (const QString& source : sources)
        if (QFileInfo(source).canonicalFilePath() == target)
            throw BankError(
                QStringLiteral("--out '%1' is the question source '%2': write the data file "
                               "elsewhere.")
                    .arg(out, source));
}

}  // namespace

int validateOrBuild(const QCommandLineParser& parser, bool build)
{
    const int expected = wholeNumber(parser, QStringLiteral("expect"), 0);
    const QString enPath = parser.value(QStringLiteral("en"));
    const QString roPath = parser.value(QStringLiteral("ro"));
    const QString topicsPath = parser.value(QStringLiteral("topics"));
    const QString out = parser.value(QStringLiteral("out"));
    if (build && out.isEmpty())
        return fail({QStringLiteral("build needs --out")});
    if (build)
        refuseSourceAsOutput(out, {enPath, roPath, topicsPath});

    const QuestionFile en = QuestionSource::read(enPath);
    const QuestionFile ro = QuestionSource::read(roPath);
    QStringList errors = QuestionSource::validate(en, expected, false)
                         + QuestionSource::validate(ro, expected, true)
                         + QuestionSource::compare(en, ro);
    // With --topics, every topic the questions use must have its names.
    TopicFile topics;
    if (!topicsPath.isEmpty()) {
        topics = TopicSource::read(topicsPath);
        errors += topics.errors + TopicSource::unnamed(topics, en) + TopicSource::unnamed(topics, ro);
    }
    if (!errors.isEmpty())
        return fail(errors);
    if (build)
        SafeReplace::replace(out, [&](const QString& newFile) {
            BankFile::build(en.questions, ro.questions, newFile, topics.topics);
        });
    return 0;
}

int generate(const QCommandLineParser& parser)
{
    const QString out = parser.value(QStringLiteral("out"));
    if (out.isEmpty() || !parser.isSet(QStringLiteral("count")))
        return fail({QStringLiteral("generate needs --out and --count N (N > 0)")});
    const int count = wholeNumber(parser, QStringLiteral("count"), 1);
    SafeReplace::replace(out, [&](const QString& newFile) { BankFile::generate(newFile, count); });
    return 0;
}
