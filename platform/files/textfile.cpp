// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/textfile.h"

#include <QStringDecoder>

namespace platform {

// Turns file bytes into lines and lines into file bytes. Reading hands an error phrase from
// readFileBytes straight back, else moves the bytes into textLines, which decodes and splits them;
// writing joins everything in memory before writeFileWhole sees it.
std::variant<QStringList, QString> readTextLines(const QString& path, const TextReadLimits& limits)
{
    auto read = readFileBytes(path, limits.maxBytes);
    if (auto* why = std::get_if<QString>(&read))
        return *why;
    return textLines(std::move(std::get<QByteArray>(read)), limits.headLines);
}

QStringList textLines(QByteArray bytes, qsizetype headLines)
{
    // Cut from the bytes themselves, so that the Latin-1 fallback does not turn the mark into
    // three characters.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    bytes = QByteArray();

    QStringList lines;
    qsizetype number = 0;
    qsizetype from = 0;
    // The end of the last line does not start another one.
    while (from < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), from);
        if (end < 0)
            end = text.size();
        qsizetype cut = end;
        if (cut > from && text[cut - 1] == QLatin1Char('\r'))
            --cut;
        // Dropped lines still count: with headLines 2, "a", "", "", "b" gives "a", "", "b".
        if (cut > from || headLines < 0 || number < headLines)
            lines << text.mid(from, cut - from);
        ++number;
        from = end + 1;
    }
    return lines;
}

WriteResult writeTextLines(const QString& path, const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return writeFileWhole(path, bytes);
}

} // namespace platform
