// SPDX-License-Identifier: GPL-3.0-or-later
// Writes that fail, seen as a user sees them from the command line: an export or a
// screenshot onto a full file system, or to a place that cannot take it, ends with
// status 1 and the program's own message on stderr, and leaves the old file as it was.
#include <csignal>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

struct Ended {
    int code = -1;
    QString err;
};

// Bytes a file may grow to in the child: a file system that is full after 2 KiB.
constexpr rlim_t kRoomBytes = 2048;

// Starts the program; with `fullDisk` its files cannot grow past kRoomBytes, and the
// signal a process gets for that is ignored, so the write fails as on a full disk.
Ended run(const char* program, const QStringList& args, bool fullDisk)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Without it Qt warns on stderr, which is to hold the program's own line only.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    process.setProcessEnvironment(env);
    if (fullDisk) {
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{kRoomBytes, kRoomBytes};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(99);
        });
    }
    process.start(QString::fromLatin1(program), args);
    Ended e;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return e;
    }
    e.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    e.err = QString::fromLocal8Bit(process.readAllStandardError());
    return e;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(WriteFailures, AFullFileSystemFailsTheWriteAndKeepsTheOldFile)
{
    const QByteArray oldBytes = "the user's old file\n";
    const struct {
        const char* program;
        const char* name;
        const char* option;
        const char* file;
    } rows[] = {
        {SUITE_ORLINDE_PATH, "orlinde", "--export", "diagram.pdf"},
        {SUITE_ORLINDE_PATH, "orlinde", "--export", "diagram.png"},
        {SUITE_ORLINDE_PATH, "orlinde", "--export", "diagram.svg"},
        {SUITE_VARNABY_PATH, "varnaby", "--export", "sheet.pdf"},
        {SUITE_VARNABY_PATH, "varnaby", "--export", "sheet.png"},
        {SUITE_ORLINDE_PATH, "orlinde", "--screenshot", "shot.png"},
        {SUITE_TALLOWIN_PATH, "tallowin", "--screenshot", "shot.png"},
        {SUITE_VARNABY_PATH, "varnaby", "--screenshot", "shot.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + row.option + " " + row.file);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(row.file));
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(oldBytes);
        }
        const Ended e = run(row.program, {QString::fromLatin1(row.option), path}, true);
        if (e.code == 99)
            GTEST_SKIP() << "no file-size limit can be set for a child process here (setrlimit refused)";
        EXPECT_EQ(e.code, 1) << e.err.toStdString();
        EXPECT_TRUE(e.err.startsWith(QString::fromLatin1(row.name) + ": ")) << e.err.toStdString();
        EXPECT_TRUE(e.err.contains(path)) << e.err.toStdString();
        EXPECT_EQ(e.err.count('\n'), 1) << e.err.toStdString();
        EXPECT_FALSE(e.err.contains("Unknown error")) << e.err.toStdString();
        EXPECT_EQ(bytesOf(path), oldBytes);
        EXPECT_EQ(filesIn(dir.path()), QStringList{QString::fromLatin1(row.file)});
    }
}

TEST(WriteFailures, AnExportThatCannotGoWhereAskedSaysOneLine)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.txt");
    {
        QFile f(plain);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\n");
    }
    // No such folder, and a "folder" that is a file.
    const QString places[] = {dir.filePath("no/such/folder/sheet.pdf"), dir.filePath("no/such/folder/sheet.png"),
                              plain + "/sheet.pdf", plain + "/sheet.png"};
    for (const QString& place : places) {
        SCOPED_TRACE(place.toStdString());
        const Ended e = run(SUITE_VARNABY_PATH, {"--export", place}, false);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(e.err.count('\n'), 1) << e.err.toStdString();
        EXPECT_TRUE(e.err.startsWith("varnaby: ") && e.err.contains(place)) << e.err.toStdString();
    }
    EXPECT_EQ(bytesOf(plain), "x\n");
}
