// SPDX-License-Identifier: GPL-3.0-or-later
// The program's folder and its data files, fonts of the design and the wait pointer.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "suite/fonts.h"
#include "platform/programenv.h"
#include "platform/files/datafiles.h"
#include "terms/itemfile.h"

using namespace platform;
using namespace suite;

TEST(ProgramEnvironment, FolderIsTheExecutablesWithoutTrailingSeparator)
{
    const QString folder = programFolder();
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName())).exists());
    // The classic join: folder, one separator, name.
    EXPECT_EQ(QFileInfo(folder + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

namespace {

void touchFile(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

} // namespace

TEST(ProgramEnvironment, InstalledDataFolderIsTheSuitesShareFolderBesideBin)
{
    EXPECT_EQ(installedDataFolder("/usr/bin", "tallowin"), "/usr/share/celestial-navigation-suite/tallowin");
    EXPECT_EQ(installedDataFolder("/opt/nav/bin", "varnaby"), "/opt/nav/share/celestial-navigation-suite/varnaby");
}

TEST(ProgramEnvironment, DataFileIsBesideTheProgramFirstThenInTheInstalledFolder)
{
    // A tree <root>/bin with the installed data folder <root>/share/... next to it.
    struct Case {
        const char* what;
        bool beside;       // q.txt lies beside the executable
        bool besideIsDir;  // a folder named q.txt lies there instead
        const char* sharedFor; // q.txt lies in the installed folder of this program, if any
        const char* expected;  // "beside" or "installed"
    };
    const Case cases[] = {
        {"build tree: only beside", true, false, nullptr, "beside"},
        {"installed: only in share", false, false, "tallowin", "installed"},
        {"both: the copy beside wins", true, false, "tallowin", "beside"},
        {"neither: the expected place beside", false, false, nullptr, "beside"},
        {"a folder beside is not the file", false, true, "tallowin", "installed"},
        {"another program's data is not ours", false, false, "varnaby", "beside"},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString bin = root.filePath("bin");
        ASSERT_TRUE(QDir().mkpath(bin));
        if (c.beside)
            touchFile(bin + "/q.txt");
        if (c.besideIsDir) {
            ASSERT_TRUE(QDir().mkpath(bin + "/q.txt"));
        }
        if (c.sharedFor)
            touchFile(root.filePath(QString("share/celestial-navigation-suite/%1/q.txt").arg(c.sharedFor)));
        const QString expected = QString(c.expected) == "beside"
            ? bin + "/q.txt"
            : root.filePath("share/celestial-navigation-suite/tallowin/q.txt");
        EXPECT_EQ(dataFilePathFrom(bin, "tallowin", "q.txt"), expected) << c.what;
    }
}

// The guides of orlinde and varnaby read the quiz's one q.txt: in a build tree the
// quiz's folder is a sibling of theirs, installed it is the quiz's data folder.
TEST(ProgramEnvironment, TheItemFileIsTheQuizsWhereverTheProgramRuns)
{
    struct Case {
        const char* what;
        const char* files;     // files under the root, separated by ';'
        const char* expected;  // relative to the root
    };
    const Case cases[] = {
        {"a copy beside the program wins", "orlinde/q.txt;tallowin/q.txt", "orlinde/q.txt"},
        {"build tree: beside the quiz", "tallowin/q.txt", "tallowin/q.txt"},
        {"installed: the quiz's data folder", "share/celestial-navigation-suite/tallowin/q.txt",
         "share/celestial-navigation-suite/tallowin/q.txt"},
        {"another program's data folder is not the quiz's", "share/celestial-navigation-suite/varnaby/q.txt",
         "orlinde/q.txt"},
        {"nowhere: the place beside the program", "", "orlinde/q.txt"},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir().mkpath(root.filePath("orlinde")));
        for (const QString& f : QString(c.files).split(';', Qt::SkipEmptyParts))
            touchFile(root.filePath(f));
        // Installed, the programs lie in bin/; in a build tree each in its own folder.
        const bool installed = QString(c.files).startsWith("share/");
        const QString folder = root.filePath(installed ? "bin" : "orlinde");
        const QString expected = installed && QString(c.expected).startsWith("share/")
            ? root.filePath(c.expected)
            : (installed ? folder + "/q.txt" : root.filePath(c.expected));
        EXPECT_EQ(terms::itemFilePathFrom(folder), expected) << c.what;
    }
}

TEST(ProgramEnvironment, MissingDataFileNamesThePlaceBesideTheProgram)
{
    EXPECT_EQ(dataFilePath("tallowin", "no such file.wav"), programFolder() + "/no such file.wav");
}

TEST(ProgramEnvironment, WaitPointerDoesNotStackAndTheGuardRestores)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    setWaitPointer(true);
    setWaitPointer(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setWaitPointer(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    {
        WaitPointer busy;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(DesignFonts, DesignedFamiliesResolveToInstalledFreeFonts)
{
    struct Case {
        const char* designed;
        double points;
        bool bold;
        const char* installed;
    };
    const Case cases[] = {
        {"MS Sans Serif", 8.25, true, "Liberation Sans"},
        {"MS Sans Serif", 12, true, "Liberation Sans"},
        {"MS Serif", 9.75, true, "Liberation Serif"},
        {"Modern", 8.25, false, "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        const QFont f = designFont(c.designed, c.points, c.bold);
        const QFontInfo info(f);
        EXPECT_EQ(info.family(), c.installed) << c.designed;
        EXPECT_EQ(info.bold(), c.bold) << c.designed;
        EXPECT_DOUBLE_EQ(f.pointSizeF(), c.points) << c.designed;
    }
    // The designed name given straight to a font finds the same face (test main installs).
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif")).family(), "Liberation Sans");
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), "Liberation Sans");
}

TEST(DesignFonts, WidthsFollowTheFontNotTheMachinesHinting)
{
    // Liberation Sans has Arial's advances: "Ps" is 1.167 em.
    QFont f = designFont("MS Sans Serif", 12, false);
    f.setPixelSize(100);
    const double width = QFontMetricsF(f).horizontalAdvance("Ps");
    EXPECT_NEAR(width, 116.7, 1.5) << "width " << width;
}
