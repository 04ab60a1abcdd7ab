#include "csv_reader.h"

#include <QStringDecoder>

std::optional<QVector<QStringList>> readCsv(const QByteArray& utf8)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decode(utf8);
    if (decode.hasError())
        return std::nullopt;
    QVector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;       // inside a quoted field
    bool wasQuoted = false;    // the current field was quoted and is closed
    bool fieldStarted = false;
    const auto endField = [&] {
        record << field;
        field.clear();
        wasQuoted = fieldStarted = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                    wasQuoted = true;
                }
            } else {
                field += c;
            }
        } else if (c == u',') {
            endField();
        } else if (c == u'\r') {
            if (i + 1 >= text.size() || text[i + 1] != u'\n')
                return std::nullopt;
            ++i;
            endField();
            records << record;
            record.clear();
        } else if (c == u'\n' || wasQuoted) {
            return std::nullopt;
        } else if (c == u'"') {
            if (fieldStarted)
                return std::nullopt;
            quoted = fieldStarted = true;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (fieldStarted || !record.isEmpty()) {
        endField();
        records << record;
    }
    return records;
}
