// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic writer against a read-only folder and a file system that fills up: the
// write says it failed, the old file keeps its contents and no half-written file stays.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files/textfile.h"

using namespace platform;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList newLines{"Varnaby", "38            0             N", "L 38 10 N, Lo 122 10 W ,  4"};
const QByteArray newBytes = "Varnaby\r\n38            0             N\r\nL 38 10 N, Lo 122 10 W ,  4\r\n";
const QByteArray oldBytes = "old plot\r\n";

} // namespace

TEST(TextFileFault, AFaultLeavesTheOldFileAndNoOther)
{
    const qint64 all = newBytes.size();
    const struct {
        const char* what;
        WriteFault fault;
        bool written;
    } rows[] = {
        {"read-only folder", {true, -1}, false},
        {"full before the first byte", {false, 0}, false},
        {"full after ten bytes", {false, 10}, false},
        {"full one byte short", {false, all - 1}, false},
        {"flush fails", {false, -1, true, false}, false},
        {"commit fails", {false, -1, false, true}, false},
        {"room for exactly the file", {false, all}, true},
    };
    // Each fault meets the new file unnamed until complete, and named from the start as
    // where the file system has no unnamed files.
    for (const bool namedFromTheStart : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.what);
            SCOPED_TRACE(namedFromTheStart ? "named from the start" : "unnamed");
            QTemporaryDir dir;
            const QString path = dir.filePath("plot.txt");
            {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write(oldBytes);
            }
            {
                WriteFault f = row.fault;
                f.namedFromTheStart = namedFromTheStart;
                const ScopedWriteFault fault(f);
                EXPECT_EQ(writeTextLines(path, newLines).ok(), row.written);
            }
            EXPECT_EQ(bytesOf(path), row.written ? newBytes : oldBytes);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.txt"});
            // The fault lasts as long as its guard.
            EXPECT_TRUE(writeTextLines(path, newLines));
            EXPECT_EQ(bytesOf(path), newBytes);
        }
    }
}

TEST(TextFileFault, ARealReadOnlyFolderRefusesTheWrite)
{
    // Root writes into any folder whatever its mode; the injected fault above stands in.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, for whom no folder is read-only";
    QTemporaryDir dir;
    const QString path = dir.filePath("plot.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(oldBytes);
    }
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(writeTextLines(path, newLines));
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(bytesOf(path), oldBytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.txt"});
}
