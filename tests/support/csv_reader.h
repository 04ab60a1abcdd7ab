#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVector>
#include <optional>

// A strict RFC 4180 reader for checking what the program writes: records end in CRLF (the last
// one may lack it), a quoted field may hold commas, CR, LF and doubled quotes. nullopt for
// anything else (a bare CR or LF outside quotes, a quote inside an unquoted field, text after a
// closing quote, an unclosed quote, invalid UTF-8).
std::optional<QVector<QStringList>> readCsv(const QByteArray& utf8);
