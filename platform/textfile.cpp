#include "platform/textfile.h"

#include <algorithm>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace platform {

std::optional<QStringList> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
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

namespace {
std::optional<WriteFault> writeFault;
}

ScopedWriteFault::ScopedWriteFault(WriteFault fault) { writeFault = fault; }
ScopedWriteFault::~ScopedWriteFault() { writeFault.reset(); }

bool writeTextLines(const QString& path, const QStringList& lines)
{
    if (writeFault && writeFault->cannotCreate)
        return false;
    // Written beside the old file and put in its place only when complete, so a failure
    // leaves the old contents.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    qint64 fits = bytes.size();
    if (writeFault && writeFault->roomBytes >= 0)
        fits = std::min(fits, writeFault->roomBytes);
    // A short write is a full file system; the unfinished new file is dropped unseen.
    if (file.write(bytes.constData(), fits) != bytes.size())
        return false;
    return file.commit();
}

} // namespace platform
