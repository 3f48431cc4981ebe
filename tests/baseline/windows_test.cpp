// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' windows at start-up, as their own --screenshot option saves them, and
// the pictures their --export writes without a window: the built programs run as
// processes, so these pictures do not depend on how the code inside is arranged.
#include <algorithm>
#include <ostream>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "baseline.h"

namespace {

struct ProgramShot {
    const char* name;         // of the baseline picture
    const char* program;      // path of the built program
    QStringList arguments;
    const char* fileOption;   // the option the picture's file follows
};

void PrintTo(const ProgramShot& shot, std::ostream* os)
{
    *os << shot.name;
}

// Offscreen at one device pixel per pixel, whatever the caller's environment says.
QProcessEnvironment offscreen()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    env.remove(QStringLiteral("QT_FONT_DPI"));
    return env;
}

// What a run of the program saved; null after a failure, with why.
QImage pictureOf(const ProgramShot& shot, QString& why)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("shot.png"));
    QProcess run;
    run.setProcessEnvironment(offscreen());
    run.start(QString::fromLocal8Bit(shot.program),
              QStringList(shot.arguments) << QString::fromLatin1(shot.fileOption) << file);
    if (!run.waitForFinished(120000)) {
        run.kill();
        run.waitForFinished();
        why = QStringLiteral("did not end");
        return {};
    }
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0) {
        why = QStringLiteral("ended with %1: %2").arg(run.exitCode()).arg(QString::fromLocal8Bit(run.readAllStandardError()));
        return {};
    }
    QImage picture(file);
    if (picture.isNull())
        why = QStringLiteral("saved no picture");
    return picture;
}

QString examplePlot()
{
    return QDir(baseline::dataFolder()).filePath(QStringLiteral("example-plot.txt"));
}

const std::vector<ProgramShot>& shots()
{
    const char* const window = "--screenshot";
    const char* const exported = "--export";
    const QString mode = QStringLiteral("--mode");
    static const std::vector<ProgramShot> table{
        {"orlinde-meridian", SUITE_ORLINDE_PATH, {mode, QStringLiteral("meridian")}, window},
        {"orlinde-time", SUITE_ORLINDE_PATH, {mode, QStringLiteral("time")}, window},
        {"orlinde-great-circle", SUITE_ORLINDE_PATH, {mode, QStringLiteral("great-circle")}, window},
        {"tallowin-menu", SUITE_TALLOWIN_PATH, {}, window},
        {"varnaby-start", SUITE_VARNABY_PATH, {}, window},
        {"varnaby-example-plot", SUITE_VARNABY_PATH, {QStringLiteral("--load"), examplePlot()}, window},
        // The diagram as shown, and varnaby's printed page as a PNG.
        {"orlinde-export-meridian", SUITE_ORLINDE_PATH, {mode, QStringLiteral("meridian")}, exported},
        {"orlinde-export-time", SUITE_ORLINDE_PATH, {mode, QStringLiteral("time")}, exported},
        {"orlinde-export-great-circle", SUITE_ORLINDE_PATH, {mode, QStringLiteral("great-circle")}, exported},
        {"varnaby-export-example-plot", SUITE_VARNABY_PATH, {QStringLiteral("--load"), examplePlot()}, exported},
    };
    return table;
}

class ProgramPicture : public ::testing::TestWithParam<ProgramShot> {};

TEST_P(ProgramPicture, MatchesItsBaseline)
{
    QString why;
    const QImage picture = pictureOf(GetParam(), why);
    ASSERT_FALSE(picture.isNull()) << GetParam().program << ' ' << why.toStdString();
    EXPECT_TRUE(baseline::matchesBaseline(QString::fromLatin1(GetParam().name), picture));
}

INSTANTIATE_TEST_SUITE_P(Program, ProgramPicture, ::testing::ValuesIn(shots()),
                         [](const ::testing::TestParamInfo<ProgramShot>& info) {
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace
