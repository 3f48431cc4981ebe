// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/checkedfile.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

namespace platform {

namespace {

std::optional<WriteFault> writeFault;

// The texts the system gives for the faults a test injects.
const QString kDiskFull = QStringLiteral("No space left on device");

// Qt's text for a failed write is often only "Unknown error"; the system's own reason
// (a full disk, a file too large) is then taken from errno, set just before the call.
QString reasonOf(const QFileDevice& file, int systemError)
{
    const QString qt = file.errorString();
    if (systemError != 0 && (qt.isEmpty() || qt == QLatin1String("Unknown error")))
        return qt_error_string(systemError);
    return qt;
}

} // namespace

ScopedWriteFault::ScopedWriteFault(WriteFault fault) { writeFault = fault; }
ScopedWriteFault::~ScopedWriteFault() { writeFault.reset(); }

QString writeObstacle(const QString& path)
{
    const QFileInfo target(path);
    if (path.isEmpty())
        return QStringLiteral("no file name was given");
    if (target.exists() && !target.isFile())
        return QStringLiteral("it is not a regular file and is not replaced");
    if (!QFileInfo(target.absolutePath()).isDir())
        return QStringLiteral("its folder does not exist");
    return {};
}

WriteResult writeFileWhole(const QString& path, const QByteArray& bytes)
{
    if (const QString obstacle = writeObstacle(path); !obstacle.isEmpty())
        return {obstacle};
    if (writeFault && writeFault->cannotCreate)
        return {QStringLiteral("Permission denied")};
    // The temporary file lies beside the target, so that the rename stays on one file
    // system; a folder that takes no new file fails here, not by writing the target.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {file.errorString()};
    qint64 fits = bytes.size();
    if (writeFault && writeFault->roomBytes >= 0)
        fits = std::min(fits, writeFault->roomBytes);
    errno = 0;
    const qint64 written = file.write(bytes.constData(), fits);
    if (written != bytes.size()) {
        const QString why = written >= 0 && written == fits && fits < bytes.size() ? kDiskFull : reasonOf(file, errno);
        file.cancelWriting();
        return {why};
    }
    // Bytes in Qt's buffer reach the file system only here: a full disk often shows first
    // at the flush, and commit() would rename a file whose flush failed.
    errno = 0;
    const bool flushed = !(writeFault && writeFault->flushFails) && file.flush() && file.error() == QFileDevice::NoError;
    if (!flushed) {
        const QString why = writeFault && writeFault->flushFails ? kDiskFull : reasonOf(file, errno);
        file.cancelWriting();
        return {why};
    }
    if (writeFault && writeFault->commitFails) {
        file.cancelWriting();
        return {QStringLiteral("Input/output error")};
    }
    errno = 0;
    if (!file.commit())
        return {reasonOf(file, errno)};
    return {};
}

WriteResult writeImageFile(const QString& path, const QImage& image, const char* format)
{
    if (const QString obstacle = writeObstacle(path); !obstacle.isEmpty())
        return {obstacle};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {writer.errorString()};
    buffer.close();
    return writeFileWhole(path, bytes);
}

std::variant<QByteArray, QString> readFileBytes(const QString& path, qint64 maxBytes)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("cannot be opened: No such file or directory");
    // A device or a FIFO is never opened: /dev/zero has no end, a FIFO waits for a writer.
    if (!info.isFile())
        return QStringLiteral("cannot be opened: it is not a regular file");
    const QString tooLarge = maxBytes % kMiB == 0 ? QStringLiteral("is larger than %1 MiB").arg(maxBytes / kMiB)
                                                  : QStringLiteral("is larger than %1 bytes").arg(maxBytes);
    if (info.size() > maxBytes)
        return tooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be opened: ") + file.errorString();
    // Read in pieces up to one byte past the limit: some files (under /proc) say they are
    // empty and hold more, and a file may grow after it was measured.
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    while (bytes.size() <= maxBytes) {
        const QByteArray piece = file.read(std::min(kPiece, maxBytes + 1 - bytes.size()));
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("cannot be read: ") + file.errorString();
    if (bytes.size() > maxBytes)
        return tooLarge;
    return bytes;
}

} // namespace platform
