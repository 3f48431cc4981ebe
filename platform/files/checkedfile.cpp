// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/checkedfile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QRandomGenerator>

namespace platform {

namespace {

std::optional<WriteFault> writeFault;

// The texts the system gives for the faults a test injects.
const QString kDiskFull = QStringLiteral("No space left on device");

// A temporary copy is named after its target and marked as a save's own, so that a
// save finds the leftovers of its own target only: "plot.txt.saving-Ab3dE9xQ".
const QString kTemporaryMark = QStringLiteral(".saving-");
constexpr int kRandomChars = 8;
const char kRandomAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QString temporaryName(const QString& fileName)
{
    QString name = fileName + kTemporaryMark;
    for (int i = 0; i < kRandomChars; ++i)
        name += QLatin1Char(kRandomAlphabet[QRandomGenerator::system()->bounded(int(sizeof kRandomAlphabet - 1))]);
    return name;
}

bool isTemporaryOf(const QString& entry, const QString& fileName)
{
    const QString prefix = fileName + kTemporaryMark;
    if (entry.size() != prefix.size() + kRandomChars || !entry.startsWith(prefix))
        return false;
    return std::all_of(entry.begin() + prefix.size(), entry.end(), [](QChar c) {
        return c.unicode() < 128 && std::strchr(kRandomAlphabet, char(c.unicode())) != nullptr;
    });
}

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// The file a write to `path` replaces: links followed to the file they name (which may
// not exist yet), as a user who saves through a link expects.
QString resolvedTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 64 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.absoluteFilePath();
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Whether `fd` and `path` are the same file, `path` not followed if it is a link.
bool sameFile(int fd, const QByteArray& path)
{
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

// The new contents on their way to the target. Written unnamed where the file system
// allows (O_TMPFILE), so that a save killed while writing leaves nothing; named beside
// the target only when complete. From its making to its rename the file is locked
// (flock), which is how another save tells a running save's file from a leftover. On
// destruction a file that was not renamed into place is removed.
class TemporaryFile {
public:
    static std::optional<TemporaryFile> make(const QString& folder, const QString& fileName)
    {
        TemporaryFile t(folder, fileName);
        // Naming an unnamed file takes /proc (linkat of /proc/self/fd/N).
        const bool unnamedAllowed = !(writeFault && writeFault->namedFromTheStart)
                                    && ::access("/proc/self/fd", F_OK) == 0;
        const int unnamed =
            unnamedAllowed ? ::open(native(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
        if (unnamed >= 0) {
            t.fd_ = Descriptor(unnamed);
            ::flock(unnamed, LOCK_EX);
            return t;
        }
        // A file system without unnamed files: the file is named from the start. Another
        // save may remove it between its making and its lock, so it must still be there.
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString path = folder + QLatin1Char('/') + temporaryName(fileName);
            const int fd = ::open(native(path).constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
            if (fd < 0) {
                if (errno == EEXIST)
                    continue;
                return std::nullopt;
            }
            Descriptor owned(fd);
            if (::flock(fd, LOCK_EX) == 0 && !sameFile(fd, native(path)))
                continue;
            t.fd_ = std::move(owned);
            t.path_ = path;
            return t;
        }
        errno = EEXIST;
        return std::nullopt;
    }

    TemporaryFile(TemporaryFile&& other) noexcept
        : folder_(std::move(other.folder_)), fileName_(std::move(other.fileName_)), fd_(std::move(other.fd_)),
          path_(std::exchange(other.path_, QString()))
    {
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile()
    {
        if (!path_.isEmpty())
            ::unlink(native(path_).constData());
    }

    int fd() const { return fd_.get(); }

    // Gives the finished file its temporary name beside the target (a file named from
    // the start has one). False, errno set, when it cannot be linked.
    bool name()
    {
        if (!path_.isEmpty())
            return true;
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd());
        for (int attempt = 0; attempt < 16; ++attempt) {
            const QString path = folder_ + QLatin1Char('/') + temporaryName(fileName_);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(path).constData(), AT_SYMLINK_FOLLOW) == 0) {
                path_ = path;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    bool renameTo(const QString& target)
    {
        if (::rename(native(path_).constData(), native(target).constData()) != 0)
            return false;
        path_.clear();
        return true;
    }

private:
    TemporaryFile(QString folder, QString fileName) : folder_(std::move(folder)), fileName_(std::move(fileName)) {}

    QString folder_, fileName_;
    Descriptor fd_;
    QString path_;   // the file's name once it has one, until it is renamed into place
};

// Removes the temporary copies of `fileName` in `folder` that no running save owns: a
// save killed between naming its file and renaming it leaves a complete copy. The
// lock tells them apart; it goes with the process that held it, whatever becomes of
// its number. A copy that cannot be opened or locked here is left alone.
void removeLeftovers(const QString& folder, const QString& fileName)
{
    const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (!isTemporaryOf(entry, fileName))
            continue;
        const QByteArray path = native(folder + QLatin1Char('/') + entry);
        const Descriptor fd(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        // Locked, it is a running save's; once locked here it is still the same file
        // only if the name was not renamed into place meanwhile.
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 || !sameFile(fd.get(), path))
            continue;
        ::unlink(path.constData());
    }
}

// Writes all of `size` bytes, as far as the file system takes them; errno tells why not.
bool writeAll(int fd, const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(std::min<qint64>(size, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

ScopedWriteFault::ScopedWriteFault(WriteFault fault) { writeFault = fault; }
ScopedWriteFault::~ScopedWriteFault() { writeFault.reset(); }

QString writeObstacle(const QString& path)
{
    const QFileInfo target(path);
    if (path.isEmpty())
        return QCoreApplication::translate("platform::CheckedFile", "no file name was given");
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate("platform::CheckedFile", "it is not a regular file and is not replaced");
    if (!QFileInfo(target.absolutePath()).isDir())
        return QCoreApplication::translate("platform::CheckedFile", "its folder does not exist");
    return {};
}

WriteResult writeFileWhole(const QString& path, const QByteArray& bytes)
{
    if (const QString obstacle = writeObstacle(path); !obstacle.isEmpty())
        return {obstacle};
    if (writeFault && writeFault->cannotCreate)
        return {QStringLiteral("Permission denied")};
    const QFileInfo target(resolvedTarget(path));
    const QString folder = target.absolutePath();
    removeLeftovers(folder, target.fileName());

    // An existing file keeps its read, write and run permissions (not set-id bits, which
    // the new file, perhaps of another owner, must not take); a new one has the
    // user's default (umask).
    struct stat old {};
    const bool replacing = ::stat(native(target.absoluteFilePath()).constData(), &old) == 0;
    std::optional<TemporaryFile> made = TemporaryFile::make(folder, target.fileName());
    if (!made)
        return {qt_error_string(errno)};
    TemporaryFile& file = *made;

    qint64 fits = bytes.size();
    if (writeFault && writeFault->roomBytes >= 0)
        fits = std::min(fits, writeFault->roomBytes);
    if (!writeAll(file.fd(), bytes.constData(), fits))
        return {qt_error_string(errno)};
    if (fits < bytes.size())
        return {kDiskFull};
    // The bytes reach the disk before the file takes the target's name: a crash then
    // leaves the old file or the new one, never a torn one under the target's name.
    if ((writeFault && writeFault->flushFails) || ::fsync(file.fd()) != 0)
        return {writeFault && writeFault->flushFails ? kDiskFull : qt_error_string(errno)};
    if (replacing && ::fchmod(file.fd(), old.st_mode & 0777) != 0)
        return {qt_error_string(errno)};
    if (!file.name())
        return {qt_error_string(errno)};
    if (writeFault && writeFault->afterNaming)
        writeFault->afterNaming();
    if (writeFault && writeFault->commitFails)
        return {QStringLiteral("Input/output error")};
    if (!file.renameTo(target.absoluteFilePath()))
        return {qt_error_string(errno)};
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
        return QCoreApplication::translate("platform::CheckedFile", "cannot be opened: No such file or directory");
    // A device or a FIFO is never opened: /dev/zero has no end, a FIFO waits for a writer.
    if (!info.isFile())
        return QCoreApplication::translate("platform::CheckedFile", "cannot be opened: it is not a regular file");
    const QString tooLarge = maxBytes % kMiB == 0 ? QCoreApplication::translate("platform::CheckedFile", "is larger than %1 MiB").arg(maxBytes / kMiB)
                                                  : QCoreApplication::translate("platform::CheckedFile", "is larger than %1 bytes").arg(maxBytes);
    if (info.size() > maxBytes)
        return tooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("platform::CheckedFile", "cannot be opened: ") + file.errorString();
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
        return QCoreApplication::translate("platform::CheckedFile", "cannot be read: ") + file.errorString();
    if (bytes.size() > maxBytes)
        return tooLarge;
    return bytes;
}

} // namespace platform
