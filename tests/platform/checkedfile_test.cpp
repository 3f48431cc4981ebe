// SPDX-License-Identifier: GPL-3.0-or-later
// The checked file path: writes that fail on a real full file system, targets that are no
// regular file, and readers that meet a device, a FIFO, a huge file or one of blank lines.
#include <csignal>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/checkedfile.h"
#include "platform/files/textfile.h"

using namespace platform;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Runs `write` in a child process whose files may grow to `limitBytes` only, as on a full
// file system: the exit status says whether the write reported success (0) or failure (1).
// SIGXFSZ is ignored, so an oversized write fails with EFBIG as a full disk fails with
// ENOSPC. -1 when the limit cannot be set.
int statusUnderSizeLimit(rlim_t limitBytes, const std::function<bool()>& write)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{limitBytes, limitBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(3);
        _exit(write() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 3)
        return -1;
    return WEXITSTATUS(status);
}

QByteArray bigBytes(int size)
{
    QByteArray b(size, 'x');
    for (int i = 0; i < size; i += 77)
        b[i] = '\n';
    return b;
}

} // namespace

TEST(CheckedFile, AFullFileSystemLeavesTheOldFileAndNoOther)
{
    const QByteArray oldBytes = "old contents\r\n";
    // Noise, which no encoder packs into the room there is.
    QImage picture(200, 200, QImage::Format_RGB32);
    quint32 noise = 12345;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            noise = noise * 1664525u + 1013904223u;
            picture.setPixel(x, y, noise >> 8);
        }
    const struct {
        const char* what;
        std::function<bool(const QString&)> write;
    } rows[] = {
        // Under Qt's own write buffer: the bytes reach the disk only at the flush.
        {"a small file", [](const QString& p) { return writeFileWhole(p, bigBytes(6000)).ok(); }},
        {"a large file", [](const QString& p) { return writeFileWhole(p, bigBytes(3 << 20)).ok(); }},
        {"text lines", [](const QString& p) { return writeTextLines(p, QStringList(500, "L 38 10 N, Lo 122 10 W")).ok(); }},
        {"a picture", [&picture](const QString& p) { return writeImageFile(p, picture, "png").ok(); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("target");
        writeBytes(path, oldBytes);
        const int status = statusUnderSizeLimit(4096, [&] { return row.write(path); });
        if (status < 0)
            GTEST_SKIP() << "no file-size limit can be set in a child process here (setrlimit refused)";
        EXPECT_EQ(status, 1) << "the write reported success on a full file system";
        EXPECT_EQ(bytesOf(path), oldBytes);
        EXPECT_EQ(filesIn(dir.path()), QStringList{"target"});
        // With room enough the same write goes through.
        EXPECT_EQ(statusUnderSizeLimit(RLIM_INFINITY, [&] { return row.write(path); }), 0);
        EXPECT_NE(bytesOf(path), oldBytes);
        EXPECT_EQ(filesIn(dir.path()), QStringList{"target"});
    }
}

namespace {

// The two ways a new file is made: unnamed until complete, or (where the file system has
// no unnamed files) named from the start.
const struct {
    const char* what;
    bool namedFromTheStart;
} kMakings[] = {{"unnamed", false}, {"named from the start", true}};

// The temporary copies of a target beside it: "<target>.saving-" and 8 letters or digits.
QStringList copiesOf(const QString& folder, const QString& target)
{
    QStringList copies;
    for (const QString& f : filesIn(folder))
        if (f.startsWith(target + ".saving-") && f.size() == target.size() + 16)
            copies << f;
    return copies;
}

} // namespace

// A copy left by a save that was killed before its rename is removed by the next save of
// the same target; a copy that a running save holds (its lock) is not, nor any other file.
TEST(CheckedFile, ASaveRemovesTheLeftoversOfItsTargetThatNoSaveOwns)
{
    for (const auto& making : kMakings) {
        SCOPED_TRACE(making.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("plot.txt");
        writeBytes(path, "old\r\n");
        const QStringList kept = {"other.txt.saving-Ab3dE9xQ", "plot.txt.backup", "plot.txt.saving-short",
                                  "plot.txt.saving-Ab3dE9x!", "plot.txt.saving-Ab3dE9xQ9", "plot.txt.saving-"};
        for (const QString& name : kept + QStringList{"plot.txt.saving-Ab3dE9xQ", "plot.txt.saving-HeldByMe"})
            writeBytes(dir.filePath(name), "a complete copy\r\n");
        // A running save's copy: locked by an open file of its own.
        const int held = ::open(QFile::encodeName(dir.filePath("plot.txt.saving-HeldByMe")).constData(), O_RDONLY);
        ASSERT_GE(held, 0);
        ASSERT_EQ(::flock(held, LOCK_EX), 0);

        const ScopedWriteFault fault({.namedFromTheStart = making.namedFromTheStart});
        ASSERT_TRUE(writeFileWhole(path, "new\r\n").ok());
        EXPECT_EQ(bytesOf(path), "new\r\n");
        QStringList expected = kept + QStringList{"plot.txt", "plot.txt.saving-HeldByMe"};
        expected.sort();
        EXPECT_EQ(filesIn(dir.path()), expected);

        // Its save gone, the copy goes with the next save.
        ::close(held);
        ASSERT_TRUE(writeFileWhole(path, "newer\r\n").ok());
        expected.removeOne("plot.txt.saving-HeldByMe");
        EXPECT_EQ(filesIn(dir.path()), expected);
        for (const QString& name : kept)
            EXPECT_EQ(bytesOf(dir.filePath(name)), "a complete copy\r\n") << name.toStdString();
    }
}

// A save stopped once its file has its temporary name, and then killed: the target is
// the old file throughout, the copy is the new one whole, kept while its save lives and
// removed by the next save once it is dead.
TEST(CheckedFile, ASaveKilledBeforeItsRenameLeavesTheOldFileAndACopyTheNextSaveRemoves)
{
    for (const auto& making : kMakings) {
        SCOPED_TRACE(making.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("plot.txt");
        const QByteArray oldBytes = "old\r\n", newBytes = bigBytes(200'000);
        writeBytes(path, oldBytes);
        const pid_t child = fork();
        if (child == 0) {
            const ScopedWriteFault fault(
                {.namedFromTheStart = making.namedFromTheStart, .afterNaming = [] { ::raise(SIGSTOP); }});
            writeFileWhole(path, newBytes);
            _exit(0);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
        ASSERT_TRUE(WIFSTOPPED(status)) << "the save ended before it named its file";

        EXPECT_EQ(bytesOf(path), oldBytes);
        const QStringList copies = copiesOf(dir.path(), "plot.txt");
        ASSERT_EQ(copies.size(), 1) << filesIn(dir.path()).join(' ').toStdString();
        EXPECT_EQ(bytesOf(dir.filePath(copies[0])), newBytes);
        // Another save meanwhile replaces the target and leaves the running save's copy.
        EXPECT_TRUE(writeFileWhole(path, "meanwhile\r\n").ok());
        EXPECT_EQ(copiesOf(dir.path(), "plot.txt"), copies);

        ::kill(child, SIGKILL);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(bytesOf(path), "meanwhile\r\n");
        EXPECT_TRUE(writeFileWhole(path, "after\r\n").ok());
        EXPECT_EQ(bytesOf(path), "after\r\n");
        EXPECT_EQ(filesIn(dir.path()), QStringList{"plot.txt"});
    }
}

// Through a link the file it names is replaced, keeping its permissions; the link stays.
TEST(CheckedFile, ALinkedTargetIsReplacedWhereItPointsWithItsPermissions)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.txt");
    const QString link = dir.filePath("link.txt");
    writeBytes(real, "old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(writeFileWhole(link, "new\r\n").ok());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytesOf(real), "new\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"link.txt", "real.txt"}));
}

TEST(CheckedFile, WhatIsNoRegularFileIsNeitherReplacedNorRead)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString link = dir.filePath("link.txt");
    ASSERT_TRUE(QFile::link(fifo, link));
    QDir(dir.path()).mkdir("folder");
    for (const QString& target : {fifo, link, dir.filePath("folder")}) {
        SCOPED_TRACE(target.toStdString());
        const WriteResult wrote = writeTextLines(target, {"Varnaby"});
        EXPECT_FALSE(wrote.ok());
        EXPECT_EQ(wrote.error, "it is not a regular file and is not replaced");
        // A FIFO is read by nobody here: opening it would wait for a writer for ever.
        const auto read = readFileBytes(target, kMiB);
        ASSERT_TRUE(std::holds_alternative<QString>(read));
        EXPECT_EQ(std::get<QString>(read), "cannot be opened: it is not a regular file");
    }
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"folder", "link.txt", "pipe"}));

    const auto zero = readFileBytes("/dev/zero", kMiB);
    ASSERT_TRUE(std::holds_alternative<QString>(zero));
    EXPECT_EQ(std::get<QString>(zero), "cannot be opened: it is not a regular file");
    EXPECT_FALSE(writeFileWhole(dir.filePath("no/such/folder/x.txt"), "x").ok());
}

TEST(CheckedFile, ReadersTakeAStatedSizeAtMost)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        qint64 size;
        bool read;
    } rows[] = {
        {"empty", 0, true},
        {"exactly the limit", kMiB, true},
        {"one byte over", kMiB + 1, false},
        {"far over", 5 * kMiB, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = dir.filePath("f");
        writeBytes(path, QByteArray(row.size, 'a'));
        const auto got = readFileBytes(path, kMiB);
        EXPECT_EQ(std::holds_alternative<QByteArray>(got), row.read);
        if (row.read)
            EXPECT_EQ(std::get<QByteArray>(got).size(), row.size);
        else
            EXPECT_EQ(std::get<QString>(got), "is larger than 1 MiB");
    }
    // Files that say they are empty but are not: read to the limit and no further, in
    // one piece of the reader or in several.
    const struct {
        const char* path;
        qint64 limit;
        const char* refusal;
    } proc[] = {
        {"/proc/self/maps", 100, "is larger than 100 bytes"},
        {"/proc/self/smaps", 64 * 1024, "is larger than 65536 bytes"},
    };
    for (const auto& row : proc) {
        SCOPED_TRACE(row.path);
        QFile whole(row.path);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        ASSERT_EQ(QFileInfo(row.path).size(), 0);
        ASSERT_GT(whole.readAll().size(), row.limit) << "the file must hold more than the limit";
        const auto got = readFileBytes(row.path, row.limit);
        ASSERT_TRUE(std::holds_alternative<QString>(got));
        EXPECT_EQ(std::get<QString>(got), row.refusal);
    }
}

// A picture that cannot be encoded writes nothing: the old file stays as it was.
TEST(CheckedFile, APictureThatCannotBeEncodedKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.png");
    const QByteArray oldBytes = "old picture";
    writeBytes(path, oldBytes);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const struct {
        const char* what;
        QImage image;
        const char* format;
    } rows[] = {
        {"a null picture", QImage(), "png"},
        {"an unknown format", picture, "nosuchformat"},
        {"no format", picture, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const WriteResult wrote = writeImageFile(path, row.image, row.format);
        EXPECT_FALSE(wrote.ok());
        EXPECT_FALSE(wrote.error.isEmpty());
        EXPECT_EQ(bytesOf(path), oldBytes);
        EXPECT_EQ(filesIn(dir.path()), QStringList{"page.png"});
    }
    EXPECT_TRUE(writeImageFile(path, picture, "png").ok());
    EXPECT_EQ(QImage(path).size(), QSize(20, 10));
}

TEST(CheckedFile, BlankLinesPastTheHeadAreNotKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("blank.txt");
    // Eight million line ends: kept as lines they would take some 200 MB.
    writeBytes(path, "Varnaby\r\n\r\n38 0 N\r\n" + QByteArray(8'000'000, '\n') + "P 1\r\n\n");
    const auto read = readTextLines(path, {16 * kMiB, 3});
    ASSERT_TRUE(std::holds_alternative<QStringList>(read));
    EXPECT_EQ(std::get<QStringList>(read), (QStringList{"Varnaby", "", "38 0 N", "P 1"}));
}
