#include "exam_presets.h"

#include <QFileInfo>
#include <QSettings>
#include <algorithm>

namespace ExamPresets {

ExamPreset custom() { return ExamPreset{QStringLiteral("Personalizat"), 0, 0, 0}; }

QVector<ExamPreset> read(const QString& path)
{
    QVector<ExamPreset> out;
    if (QFileInfo::exists(path)) {
        QSettings ini(path, QSettings::IniFormat);
        // The file's order, not the groups' sorted order: a school lists its own first.
        // A list written with commas reads as a list, or as one text when quoted: both are split.
        QStringList keys;
        for (const QString& part : ini.value(QStringLiteral("presets/order")).toStringList())
            keys += part.split(u',', Qt::SkipEmptyParts);
        for (const QString& key : keys) {
            ini.beginGroup(key.trimmed());
            ExamPreset p;
            // A name with commas reads as a list: joined again as written.
            p.name = ini.value(QStringLiteral("name"), key.trimmed()).toStringList().join(QStringLiteral(", "));
            p.questions = std::clamp(ini.value(QStringLiteral("questions")).toInt(), 0, 100000);
            p.minutes = std::clamp(ini.value(QStringLiteral("minutes")).toInt(), 0, 180);
            p.passMark = std::clamp(ini.value(QStringLiteral("passmark")).toInt(), 0, 100);
            ini.endGroup();
            if (!p.name.isEmpty())
                out << p;
        }
    }
    if (std::none_of(out.begin(), out.end(), [](const ExamPreset& p) { return p.name == custom().name; }))
        out.prepend(custom());
    return out;
}

}  // namespace ExamPresets
