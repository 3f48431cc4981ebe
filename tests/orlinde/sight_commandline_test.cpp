// SPDX-License-Identifier: GPL-3.0-or-later
// The sight workbench on the command line: --almanac and --reduce print one quantity a
// line, and every refusal is made as the command line refuses (a message, the --help
// hint, status 2, nothing on stdout). Expected figures are the worked examples of the
// workbench's own examples (Sirius and the Sun on 2026-12-20 at 12:00:00 UT,
// the Sun sight from 38N 24.3926E, and two triangles without the almanac).
#include <gtest/gtest.h>
#include <QTextStream>
#include "orlinde/commandline.h"
#include "commandline_fixture.h"

namespace {

using orlindetest::parse;
using orlindetest::Ran;

// Every line gets its newline, the last one too, so an expected text built here also checks that
// the output ends with one.
QString lines(std::initializer_list<const char*> ls)
{
    QString s;
    for (const char* l : ls)
        s += QString::fromUtf8(l) + QLatin1Char('\n');
    return s;
}

// Each row compares all of stdout, so the order of the lines counts, and so does what is left out:
// Aries has no Dec or SHA, the Sun has an SD but no SHA, and without --hs the reduction stops at
// Zn.
TEST(SightCommandLine, PrintsTheWorkedExamples)
{
    // Sirius: GHA Aries 269 05.4 + SHA 258 24.5 is 527 29.9, less 360 the GHA 167 29.9. The Sun
    // sight: GHA 0 36.4 plus 24.3926E, which is 24 23.556, gives LHA 25 00.0. Hs 24 05.0 - 1.2 -
    // 3.0 is Ha 24 00.8, and Ho 24 14.9 over Hc 24 14.1 is 0.8 T. The printed corrections add up
    // to 24 15.0, a tenth above the Ho expected, so do not correct that figure from the rounded
    // lines.
    const struct {
        const char* name;
        // Several rows give one sight in different forms and expect the same text. GHA 1 41.9 less
        // 10 W is -8 18.1, plus 360 the LHA 351 41.9 of the rows that give --lha. The rows with
        // degree and minute marks, or with N, E or W in front, repeat earlier rows figure for
        // figure.
        QStringList args;
        QString out;
    } rows[] = {
        {"almanac of Sirius",
         {"--almanac", "--body", "Sirius", "--date", "2026-12-20", "--ut", "12:00:00"},
         lines({"Body Sirius", "Date 2026-12-20", "UT 12:00:00", "GHA 167 29.9", "Dec S 16 45.2", "SHA 258 24.5",
                "GHA Aries 269 05.4"})},
        {"almanac of the Sun, the body in another case, UT without seconds",
         {"--almanac", "--body", "sUN", "--date", "2026-12-20", "--ut", "12:00"},
         lines({"Body Sun", "Date 2026-12-20", "UT 12:00:00", "GHA 0 36.4", "Dec S 23 25.8", "GHA Aries 269 05.4",
                "SD 16.3"})},
        {"almanac of Aries",
         {"--almanac", "--body", "aries", "--date", "2026-12-20", "--ut", "12:00:00"},
         lines({"Body Aries", "Date 2026-12-20", "UT 12:00:00", "GHA Aries 269 05.4"})},
        {"the Sun sight",
         {"--reduce", "--lat", "38N", "--lon", "24.3926E", "--body", "Sun", "--date", "2026-12-20", "--ut",
          "12:00:00", "--hs", "24 05.0", "--ic", "-1.2", "--height", "3m"},
         lines({"Body Sun", "Date 2026-12-20", "UT 12:00:00", "GHA 0 36.4", "Dec S 23 25.8", "GHA Aries 269 05.4",
                "SD 16.3", "LHA 25 00.0", "Hc 24 14.1", "Zn 205.2", "Hs 24 05.0", "IC -1.2", "Dip -3.0",
                "Ha 24 00.8", "Refraction -2.2", "SD +16.3", "Parallax +0.1", "Ho 24 14.9", "Intercept 0.8 T"})},
        {"the Sun without Hs",
         {"--reduce", "--lat", "38N", "--lon", "24.3926E", "--body", "Sun", "--date", "2026-12-20", "--ut",
          "12:00:00"},
         lines({"Body Sun", "Date 2026-12-20", "UT 12:00:00", "GHA 0 36.4", "Dec S 23 25.8", "GHA Aries 269 05.4",
                "SD 16.3", "LHA 25 00.0", "Hc 24 14.1", "Zn 205.2"})},
        {"a triangle by --dec and --lha",
         {"--reduce", "--lat", "45N", "--dec", "44N", "--lha", "89"},
         lines({"LHA 89 00.0", "Hc 30 00.3", "Zn 303.8"})},
        {"t 8 18.1 E given as its LHA",
         {"--reduce", "--lat", "39 50.6N", "--dec", "23 08.4N", "--lha", "351 41.9"},
         lines({"LHA 351 41.9", "Hc 71 52.8", "Zn 154.7"})},
        {"the same triangle by --gha and --lon",
         {"--reduce", "--lat", "39 50.6N", "--dec", "23 08.4N", "--gha", "1 41.9", "--lon", "10W"},
         lines({"LHA 351 41.9", "Hc 71 52.8", "Zn 154.7"})},
        {"the Sun sight typed as the almanac prints its angles",
         {"--reduce", "--lat", "N 38°", "--lon", "E 24° 23.556′", "--body", "Sun", "--date",
          "2026-12-20", "--ut", "12:00:00", "--hs", "24°05.0'", "--ic", "-1.2", "--height", "3m"},
         lines({"Body Sun", "Date 2026-12-20", "UT 12:00:00", "GHA 0 36.4", "Dec S 23 25.8", "GHA Aries 269 05.4",
                "SD 16.3", "LHA 25 00.0", "Hc 24 14.1", "Zn 205.2", "Hs 24 05.0", "IC -1.2", "Dip -3.0",
                "Ha 24 00.8", "Refraction -2.2", "SD +16.3", "Parallax +0.1", "Ho 24 14.9", "Intercept 0.8 T"})},
        {"the triangle typed with degree and minute marks",
         {"--reduce", "--lat", "39° 50.6′ N", "--dec", "N 23°08.4'", "--lha", "351° 41.9′"},
         lines({"LHA 351 41.9", "Hc 71 52.8", "Zn 154.7"})},
        {"--gha with marks",
         {"--reduce", "--lat", "39 50.6N", "--dec", "23 08.4N", "--gha", "1°41.9′", "--lon", "W 10°"},
         lines({"LHA 351 41.9", "Hc 71 52.8", "Zn 154.7"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Ran r = parse(row.args);
        EXPECT_TRUE(r.outcome.exitNow);
        // Status and stderr are checked before the text, so a row that is refused shows its
        // message in the failure.
        EXPECT_EQ(r.outcome.exitCode, 0);
        EXPECT_EQ(r.err.toStdString(), "");
        EXPECT_EQ(r.out.toStdString(), row.out.toStdString());
    }
}

// Most rows start from a sight that reduces without error and change or add one thing, so the
// message expected can come only from that change.
TEST(SightCommandLine, RefusesAsTheCommandLineRefuses)
{
    // --hs and its value must stay the last two items, because noHs is made by cutting two items
    // off the end.
    const QStringList sunSight{"--reduce", "--lat", "38N", "--lon", "24.3926E", "--body", "Sun", "--date",
                               "2026-12-20", "--ut", "12:00:00", "--hs", "24 05.0"};
    // The sight without its altitude, for the options that mean something only beside one: --ic,
    // --height, --limb, --temp and --pressure.
    const QStringList noHs = sunSight.mid(0, sunSight.size() - 2);
    // Puts another value in place of the option's own. Appending the option again would instead
    // meet the refusal for one given more than once, as the rows with a second --hs and a second
    // --lat do.
    const auto sunWith = [&](const QString& option, const QString& value) {
        return orlindetest::withOption(sunSight, option, value);
    };
    // Limits are tried just outside: 90 00.5N is half a minute beyond 90, 1899-12-31 and
    // 2101-01-01 are the days next to the almanac's years, and 24:00:00 is the first UT too late.
    // Hs 0 02.0 at 4m falls below 0 because the dip is more than the 3.0 of the 3m example. In the
    // triangle by --dec the date is garbage and the UT 99:99, yet the message is that --date needs
    // --body: whether an option belongs is settled before its value is read, and --date is named
    // before --ut.
    const struct {
        const char* name;
        QStringList args;
        const char* message;   // the line after "orlinde: "
    } rows[] = {
        {"unknown body", {"--almanac", "--body", "Vulcan", "--date", "2026-12-20", "--ut", "12:00:00"},
         "unknown body \"Vulcan\""},
        {"unknown body in a reduction", sunWith("--body", "Barnard"), "unknown body \"Barnard\""},
        {"a date that does not exist", sunWith("--date", "2026-02-30"), "the date 2026-02-30 does not exist"},
        {"a date before 1900", sunWith("--date", "1899-12-31"),
         "the date 1899-12-31 lies outside the almanac's years 1900 to 2100"},
        {"a date after 2100", {"--almanac", "--body", "Sun", "--date", "2101-01-01", "--ut", "0:00"},
         "the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {"UT of 24:00:00", sunWith("--ut", "24:00:00"), "the UT \"24:00:00\" is 24:00:00 or more"},
        {"latitude beyond 90", sunWith("--lat", "90 00.5N"), "the latitude \"90 00.5N\" is beyond 90\u00b0"},
        {"declination beyond 90", {"--reduce", "--lat", "45N", "--dec", "91S", "--lha", "10"},
         "the declination \"91S\" is beyond 90\u00b0"},
        {"apparent altitude below 0", sunWith("--hs", "0 02.0") << "--height" << "4m",
         "the apparent altitude is below 0\u00b0"},
        {"text that is no angle", sunWith("--hs", "twenty"),
         "the Hs \"twenty\" is not an angle such as \"24 05.0\" or 24.0833"},
        {"Aries has no altitude", sunWith("--body", "Aries"), "Aries has no altitude to reduce"},
        {"Aries in any case", sunWith("--body", "ARIES"), "Aries has no altitude to reduce"},
        {"an option given twice", QStringList(sunSight) << "--hs" << "25", "--hs is given more than once"},
        {"a window's option given twice", QStringList(sunSight) << "--lat" << "39N", "--lat is given more than once"},
        {"--ic without --hs", QStringList(noHs) << "--ic" << "-1.2", "--ic needs --hs"},
        {"--height without --hs", QStringList(noHs) << "--height" << "3m", "--height needs --hs"},
        {"--limb without --hs", QStringList(noHs) << "--limb" << "upper", "--limb needs --hs"},
        {"--temp without --hs", QStringList(noHs) << "--temp" << "20", "--temp needs --hs"},
        {"--pressure without --hs", QStringList(noHs) << "--pressure" << "990", "--pressure needs --hs"},
        {"a date and time for a triangle by --dec",
         {"--reduce", "--lat", "45N", "--dec", "44N", "--lha", "89", "--date", "garbage", "--ut", "99:99"},
         "--date needs --body (the reduction by --dec takes no date)"},
        {"a time for a triangle by --dec", {"--reduce", "--lat", "45N", "--dec", "44N", "--lha", "89", "--ut", "12:00"},
         "--ut needs --body (the reduction by --dec takes no time)"},
        {"a longitude beside --lha", {"--reduce", "--lat", "45N", "--dec", "44N", "--lha", "89", "--lon", "10W"},
         "--lon needs --body or --gha (with --lha it is not used)"},
        {"a latitude with a sign", sunWith("--lat", "-38S"),
         "the latitude \"-38S\" is not an angle such as \"24 05.0N\" or 24.0833N"},
        {"a screenshot of a reduction", QStringList(sunSight) << "--screenshot" << "shot.png",
         "--screenshot has no place with --reduce, which opens no window"},
        {"both commands", {"--almanac", "--reduce", "--body", "Sun"}, "give either --almanac or --reduce, not both"},
        {"a reduction option with --almanac",
         {"--almanac", "--body", "Sun", "--date", "2026-12-20", "--ut", "12:00", "--hs", "20"},
         "--hs belongs to --reduce, not --almanac"},
        {"a window option with --reduce", QStringList(sunSight) << "--mode" << "time",
         "--mode has no place with --reduce, which opens no window"},
        {"a sight option alone", {"--hs", "20"}, "--hs needs --almanac or --reduce"},
        // With a position but no mode, the same two modes and no other.
        {"an altitude and a position without a mode", {"--hs", "20", "--lat", "38N", "--lon", "24E"},
         "--hs needs --almanac or --reduce"},
        {"the almanac without a time", {"--almanac", "--body", "Sun", "--date", "2026-12-20"},
         "the almanac needs --body, --date and --ut"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A refusal must come back as an outcome: parse returns to the test with the status and
        // both streams, so one bad row does not end the run.
        const Ran r = parse(row.args);
        EXPECT_TRUE(r.outcome.exitNow);
        EXPECT_EQ(r.outcome.exitCode, 2);
        EXPECT_EQ(r.out.toStdString(), "");
        // The whole of stderr is compared, so a second complaint after the first fails the row,
        // even where several options are at fault.
        EXPECT_EQ(r.err.toStdString(),
                  "orlinde: " + std::string(row.message) + "\nTry 'orlinde --help'.\n");
    }
}

// The window's own readers still check --lat and --ut when no sight is asked for, and
// the help names the sight's options.
TEST(SightCommandLine, TheWindowsOptionsKeepTheirChecksAndTheHelpListsTheSight)
{
    // The same latitude is accepted by --reduce in the worked examples. Here no mode is given, so
    // the window's reader takes it and refuses the form with degrees and minutes, opening its
    // message with the option's name where the sight's reader says the latitude.
    const Ran window = parse({"--lat", "39 50.6N"});
    EXPECT_EQ(window.outcome.exitCode, 2);
    EXPECT_TRUE(window.err.startsWith("orlinde: --lat: ")) << window.err.toStdString();

    const Ran help = parse({"--help"});
    EXPECT_EQ(help.outcome.exitCode, 0);
    // Only the option and its placeholder are looked for, so the descriptions and the layout of
    // the help may change freely. Renaming a placeholder, such as <angle>, fails here.
    for (const char* option : {"--almanac", "--reduce", "--date <date>", "--hs <angle>", "--lha <angle>",
                               "--gha <angle>", "--ic <minutes>", "--height <height>", "--limb <limb>", "--temp <C>",
                               "--pressure <hPa>"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(option))) << option;
}

} // namespace
