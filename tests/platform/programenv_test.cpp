// The program's folder, fonts of the design and the wait pointer.
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "platform/programenv.h"

using namespace platform;

// Checks the program folder against Qt's own path of the running executable, the wait pointer
// through both a plain switch and a scoped guard, and the design fonts through the faces Qt
// resolves them to. The override cursor belongs to the whole process, so the pointer test first
// asserts that none is set and ends with none. The font tests need the Liberation and DejaVu
// families installed.
TEST(ProgramEnvironment, FolderIsTheExecutablesWithoutTrailingSeparator)
{
    const QString folder = programFolder();
    EXPECT_FALSE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName())).exists());
    // The classic join: folder, one separator, name.
    EXPECT_EQ(QFileInfo(folder + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST(ProgramEnvironment, WaitPointerDoesNotStackAndTheGuardRestores)
{
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    setWaitPointer(true);
    // Qt keeps override cursors on a stack. If this second call pushed another one, the single
    // setWaitPointer(false) below would only uncover the first, and the null check would fail.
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
        // QFontInfo reports the face really matched, whereas the QFont itself would just repeat
        // the family it was asked for.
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
    // With an em of 100 pixels the expected 1.167 em reads directly as 116.7 pixels. The pixel
    // size replaces the 12 points, so the screen's resolution plays no part.
    f.setPixelSize(100);
    const double width = QFontMetricsF(f).horizontalAdvance("Ps");
    EXPECT_NEAR(width, 116.7, 1.5) << "width " << width;
}
