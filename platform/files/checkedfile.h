// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the programs write a file and read an outside one, with every step checked.
//
// Writing: the whole contents are made in memory first. They are written to a file
// without a name in the target's folder (where the file system has none, one named as
// below from the start), every write checked and the bytes synced to the disk; the
// complete file is then named "<target>.saving-XXXXXXXX" beside the target and renamed
// over it. So the target is at every moment the old file or the new one, whole, even
// when the program is killed or the machine stops; a link as the target is followed,
// and the file it names is replaced, keeping its permissions. On a reported failure
// the old file is as it was and no temporary file stays. The target itself is never
// opened for writing, and anything there that is not a regular file (a folder, a
// device, a FIFO) is refused, not replaced.
//
// A save killed between the naming and the rename leaves its complete temporary copy.
// Each save removes such copies of its own target that no running save owns: a save
// holds a lock (flock) on its file from its making to its rename, and the lock goes
// with the process, whatever later becomes of its number. Other files are never
// touched, nor copies that cannot be opened or locked.
//
// Reading: only a regular file (a link to one is followed), never more than a stated
// number of bytes, and never a wait on a FIFO: the file's type is checked before it is
// opened.

#include <variant>
#include <QByteArray>
#include <QString>

class QImage;

namespace platform {

// What became of a write: an empty error when the whole file was written, else why not,
// as a phrase to follow the file's name ("No space left on device").
struct WriteResult {
    QString error;
    bool ok() const { return error.isEmpty(); }
    explicit operator bool() const { return ok(); }
};

// Why `path` could not take a new file, before anything is made for it: a missing
// folder, a target that is not a regular file. Empty when nothing speaks against it;
// the write itself still decides.
QString writeObstacle(const QString& path);

// Replaces `path` by `bytes`, whole or not at all.
WriteResult writeFileWhole(const QString& path, const QByteArray& bytes);
// The picture encoded in memory in `format` ("png"), then written as writeFileWhole does.
WriteResult writeImageFile(const QString& path, const QImage& image, const char* format);

// The bytes of a regular file of at most `maxBytes`, or why it cannot be had, as a
// phrase to follow the file's name: "cannot be opened: it is not a regular file", "is larger than 64 MiB",
// "cannot be opened: <the system's reason>", "cannot be read: <the system's reason>".
std::variant<QByteArray, QString> readFileBytes(const QString& path, qint64 maxBytes);

constexpr qint64 kMiB = 1024 * 1024;

// For tests: a fault in the writer's way, as a read-only folder or a file system that
// fills up would put it, for a test that may run as root and cannot fill a disk.
struct WriteFault {
    bool cannotCreate = false;   // the temporary file cannot be created
    qint64 roomBytes = -1;       // bytes that fit before the file system is full; -1 no limit
    bool flushFails = false;     // the written bytes cannot be flushed to the file system
    bool commitFails = false;    // the finished file cannot be closed and renamed into place
    bool namedFromTheStart = false;   // the file system has no unnamed files
    void (*afterNaming)() = nullptr;  // runs when the finished file has its temporary name
};
// Every write through writeFileWhole meets the fault while the guard lives.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

} // namespace platform
