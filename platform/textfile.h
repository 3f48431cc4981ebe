#pragma once
// Text files read or written whole, line by line. Written lines end with CR LF; reading
// takes lines ended by CR LF or LF (the last line needs no end). Text is UTF-8; a file
// that is not valid UTF-8 is read as Latin-1 (Windows text of the old files).

#include <optional>
#include <QString>
#include <QStringList>

namespace platform {

// nullopt when the file cannot be opened or read.
std::optional<QStringList> readTextLines(const QString& path);
// The lines of a file's bytes, as readTextLines reads them.
QStringList textLines(QByteArray bytes);
// Replaces the file only when the whole text is written; false otherwise.
bool writeTextLines(const QString& path, const QStringList& lines);

// For tests: a fault in the writer's way, as a read-only folder or a file system that
// fills up would put it. Faults a test cannot make for real, since it may run as root
// and cannot mount a small file system.
struct WriteFault {
    bool cannotCreate = false;   // the new file cannot be created
    qint64 roomBytes = -1;       // bytes that fit before the file system is full; -1 no limit
};
// Every writeTextLines call meets the fault while the guard lives.
class ScopedWriteFault {
public:
    explicit ScopedWriteFault(WriteFault fault);
    ~ScopedWriteFault();
    ScopedWriteFault(const ScopedWriteFault&) = delete;
    ScopedWriteFault& operator=(const ScopedWriteFault&) = delete;
};

} // namespace platform
