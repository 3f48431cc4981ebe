/*
 * Turns text files into lists of lines and back. Reading loads all the bytes and passes them to
 * textLines, which decodes and splits them; writing builds the whole text in memory before one
 * call to writeFileWhole.
 */
#include "platform/textfile.h"

#include <QFile>
#include <QStringDecoder>

namespace platform {

std::optional<QStringList> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // readAll returns what it got even when it fails midway, so only the error state reveals a
    // truncated read.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return textLines(bytes);
}

QStringList textLines(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);

    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);

    QStringList lines;
    // Splitting an empty text would give one empty line instead of none.
    if (text.isEmpty())
        return lines;
    lines = text.split(QLatin1Char('\n'));
    // The end of the last line does not start another one.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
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
