// SPDX-License-Identifier: GPL-3.0-or-later
// What the programs keep between runs: written and read back, and a file that is
// unreadable or holds nonsense read as nothing kept.

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "platform/settings.h"

using namespace platform;

namespace {

// A settings file of the test's own, put back to the run's when done.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("kept.ini"));
        useSettingsFile(path);
    }
    void TearDown() override { useSettingsFile(dir.filePath(QStringLiteral("after.ini"))); }

    // Writes bytes as the whole settings file and opens it afresh.
    void fileHolds(const QByteArray& bytes)
    {
        useSettingsFile(dir.filePath(QStringLiteral("other.ini")));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
        f.close();
        useSettingsFile(path);
    }

    QTemporaryDir dir;
    QString path;
};

QString documents()
{
    const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(d).exists() ? d : QDir::homePath();
}

} // namespace

TEST_F(SettingsTest, WrittenAndReadBackFromTheFile)
{
    EXPECT_TRUE(saveZoomPercent(QStringLiteral("Form1"), 175));
    EXPECT_TRUE(saveZoomPercent(QStringLiteral("QuizMenu"), 250));
    EXPECT_TRUE(rememberFolder(QStringLiteral("Save Plot As"), dir.path()));
    SightConditions sight;
    sight.heightOfEye = 12.5;
    sight.heightUnit = HeightUnit::Feet;
    sight.indexCorrection = -2.4;
    sight.temperature = -5;
    sight.pressure = 1021.5;
    EXPECT_TRUE(saveSightConditions(sight));

    // As the next run finds them: the file opened anew.
    useSettingsFile(dir.filePath(QStringLiteral("other.ini")));
    useSettingsFile(path);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), 175);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("QuizMenu")), 250);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Sight")), std::nullopt);
    EXPECT_EQ(startFolder(QStringLiteral("Save Plot As")), dir.path());
    EXPECT_EQ(startFolder(QStringLiteral("Open Plot")), documents());
    const SightConditions back = savedSightConditions();
    EXPECT_EQ(back.heightOfEye, 12.5);
    EXPECT_EQ(back.heightUnit, HeightUnit::Feet);
    EXPECT_EQ(back.indexCorrection, -2.4);
    EXPECT_EQ(back.temperature, -5.0);
    EXPECT_EQ(back.pressure, 1021.5);
}

TEST_F(SettingsTest, TheFirstFolderIsTheDocumentsNotTheWorkingOne)
{
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    // A folder kept that is gone is no start either.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    ASSERT_TRUE(rememberFolder(QStringLiteral("Export"), dir.filePath(QStringLiteral("gone"))));
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("gone")));
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    EXPECT_FALSE(rememberFolder(QStringLiteral("Export"), QStringLiteral("relative/folder")));
}

TEST_F(SettingsTest, NonsenseReadsAsNothingKept)
{
    fileHolds("[zoom]\nForm1=banana\nQuizMenu=1e308\nSight=150.5\nGuide=-100\n"
              "[folders]\nExport=relative\nOpen=\n"
              "[sight]\nheightOfEye=nan\nheightUnit=furlongs\nindexCorrection=inf\n"
              "temperature=4000\npressure=12\n");
    for (const char* window : {"Form1", "QuizMenu", "Sight", "Guide"})
        EXPECT_EQ(savedZoomPercent(QLatin1String(window)), std::nullopt) << window;
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    EXPECT_EQ(startFolder(QStringLiteral("Open")), documents());
    const SightConditions sight = savedSightConditions();
    EXPECT_FALSE(sight.heightOfEye || sight.heightUnit || sight.indexCorrection || sight.temperature ||
                 sight.pressure);
}

TEST_F(SettingsTest, AnUnreadableFileIsIgnored)
{
    QByteArray garbage("[zoom\n\x00\xff\xfe=\"\n[[[]]]=\\\n");
    garbage.append(QByteArray(5000, '\xff'));
    fileHolds(garbage);
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), std::nullopt);
    EXPECT_EQ(startFolder(QStringLiteral("Export")), documents());
    EXPECT_FALSE(savedSightConditions().pressure);

    // A folder in the settings' place: nothing can be read or written, nothing breaks.
    useSettingsFile(dir.path());
    EXPECT_EQ(savedZoomPercent(QStringLiteral("Form1")), std::nullopt);
    EXPECT_FALSE(saveZoomPercent(QStringLiteral("Form1"), 200));
}
