// SPDX-License-Identifier: GPL-3.0-or-later
// orlinde --almanac and --reduce as a user runs them: without a display, the star
// catalogue found beside the built program, the lines on stdout and nothing else.
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Ended {
    int code = -1;
    QString out, err;
};

// Without DISPLAY or a chosen platform: the program must choose none itself.
Ended runOrlinde(const QStringList& args)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SUITE_ORLINDE_PATH), args);
    Ended e;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return e;
    }
    e.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    e.out = QString::fromUtf8(process.readAllStandardOutput());
    e.err = QString::fromUtf8(process.readAllStandardError());
    return e;
}

TEST(SightProgram, AlmanacAndReductionWithoutADisplay)
{
    const Ended almanac = runOrlinde({"--almanac", "--body", "Sirius", "--date", "2026-12-20", "--ut", "12:00:00"});
    EXPECT_EQ(almanac.code, 0) << almanac.err.toStdString();
    EXPECT_EQ(almanac.out.toStdString(), "Body Sirius\nDate 2026-12-20\nUT 12:00:00\nGHA 167 29.9\nDec S 16 45.2\n"
                                         "SHA 258 24.5\nGHA Aries 269 05.4\n");

    const Ended reduced = runOrlinde({"--reduce", "--lat", "45N", "--dec", "44N", "--lha", "89"});
    EXPECT_EQ(reduced.code, 0) << reduced.err.toStdString();
    EXPECT_EQ(reduced.out.toStdString(), "LHA 89 00.0\nHc 30 00.3\nZn 303.8\n");

    const Ended refused = runOrlinde({"--reduce", "--lat", "38N", "--lon", "24E", "--body", "Sun", "--date",
                                      "2026-12-20", "--ut", "12:00", "--hs", "0 01.0", "--height", "10m"});
    EXPECT_EQ(refused.code, 2);
    EXPECT_EQ(refused.out.toStdString(), "");
    EXPECT_TRUE(refused.err.endsWith("orlinde: the apparent altitude is below 0\u00b0\nTry 'orlinde --help'.\n"))
        << refused.err.toStdString();
}

} // namespace
