// SPDX-License-Identifier: GPL-3.0-or-later
// The latitude by the Sun's meridian altitude and by Polaris on the command line:
// the latitudes at which tools/almanac_latitudes.py (PyEphem) made the sextant altitudes
// come back, the lines come in their order, and every refusal is made as the command
// line refuses (a message, the --help hint, status 2, nothing on stdout).
#include <cmath>
#include <gtest/gtest.h>
#include <QFile>
#include <QTextStream>
#include "orlinde/commandline.h"
#include "commandline_fixture.h"

namespace {

using orlindetest::parse;
using orlindetest::Ran;

// Runs the command line through parse and judges what it printed and the status it left. The first
// test walks a tab-separated table of reference sights: sided writes a row's signed degrees as
// option values, linesOf and labels reduce the output to its step names, and latitudeOf turns the
// last line back into degrees to set against the table. The second asks for the noon passage
// without an altitude and compares it with the --events output. The last spoils two full option
// lists in turn and matches each refusal's message.
QStringList linesOf(const Ran& r) { return r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

// "N 38 00.2" as signed degrees, north positive; NaN for anything else.
double latitudeOf(const QString& text)
{
    // Empty parts are kept, so a doubled space gives four fields and ends as NaN. NaN is near no
    // number, so a line of the wrong shape fails the caller's EXPECT_NEAR instead of passing as
    // zero.
    const QStringList f = text.split(QLatin1Char(' '));
    if (f.size() != 3 || (f[0] != QLatin1String("N") && f[0] != QLatin1String("S")))
        return std::nan("");
    // The sign goes on after the minutes are added: "S 10 30.0" is 10 + 30/60 = 10.5 and then
    // -10.5. Negating the degrees first would give -9.5.
    const double degrees = f[1].toDouble() + f[2].toDouble() / 60.0;
    return f[0] == QLatin1String("S") ? -degrees : degrees;
}

QString sided(double value, char positive, char negative)
{
    return QString::number(std::fabs(value), 'f', 4) + QLatin1Char(value < 0 ? negative : positive);
}

// Keeps the name at the head of each line and drops its figures, so that the order of the steps
// can be compared without their values. Most names are one word. "Sun meridian passage" needs
// words 0 to 2 and "GHA Aries" words 0 to 1; cut to one word, the latter would look the same as
// the body's own GHA line.
QStringList labels(const QStringList& lines)
{
    QStringList l;
    for (const QString& line : lines)
        l << line.section(QLatin1Char(' '), 0, line.startsWith(QLatin1String("Sun meridian")) ? 2
                                                   : line.startsWith(QLatin1String("GHA Aries")) ? 1 : 0);
    return l;
}

TEST(LatitudeCommandLine, RecoversTheLatitudesOfTheReferenceAltitudes)
{
    QFile file(QStringLiteral(ALMANAC_LATITUDES_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // Counts the rows of either kind, since a table without rows would pass through the loop with
    // nothing checked.
    int noon = 0, polaris = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // A row's fields are the kind, date, UT, latitude, longitude, bearing, limb and sextant
        // altitude. The size is asserted before any of them is indexed.
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 8) << line.toStdString();
        SCOPED_TRACE(line.toStdString());
        const double lat = f[3].toDouble();
        const QString lon = sided(f[4].toDouble(), 'E', 'W');
        Ran r;
        QStringList expectedLabels;
        // A row that is not "noon" is run as a Polaris sight, which uses the UT but neither the
        // bearing nor the limb.
        if (f[0] == QLatin1String("noon")) {
            r = parse({"--noon", "--date", f[1], "--lon", lon, "--bearing", f[5], "--hs", f[7], "--limb", f[6]});
            expectedLabels = {"Sun meridian passage", "Dec", "Hs", "IC", "Dip", "Ha", "Refraction", "SD", "Parallax",
                              "Ho", "Latitude"};
            // The DR is moved away from the Sun, so the bearing cannot turn over: with the Sun
            // south of 50 N it becomes 51.5 N, with the Sun north of 20 S it becomes 21.5 S. A row
            // within a degree and a half of the pole would push it past 90, which the command line
            // refuses.
            ++noon;
            // A DR a degree and a half away tells the same bearing and gives the same latitude.
            const double dr = lat + (f[5] == QLatin1String("S") ? 1.5 : -1.5);
            const Ran byDr = parse({"--noon", "--date", f[1], "--lon", lon, "--lat", sided(dr, 'N', 'S'), "--hs",
                                    f[7], "--limb", f[6]});
            // The whole output is compared, not just the latitude, so the DR may not show up in
            // any of the steps.
            EXPECT_EQ(byDr.out, r.out) << byDr.err.toStdString();
        } else {
            r = parse({"--polaris", "--date", f[1], "--ut", f[2], "--lon", lon, "--hs", f[7]});
            expectedLabels = {"Body", "Date", "UT", "GHA", "Dec", "SHA", "GHA Aries", "Hs", "IC", "Dip", "Ha",
                              "Refraction", "Parallax", "Ho", "Latitude"};
            ++polaris;
        }
        ASSERT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.outcome.exitNow);
        const QStringList lines = linesOf(r);
        EXPECT_EQ(labels(lines), expectedLabels);
        // Guards lines.last() below, where mid(9) skips "Latitude " with its space. The tolerance
        // is 0.1 of a minute in degrees, with a sliver added so that a difference of just one
        // tenth does not fail on floating-point rounding.
        ASSERT_FALSE(lines.isEmpty());
        // Within the printed tenth of a minute: PyEphem's refraction and the program's
        // (Bennett's) part by a few hundredths of a minute above 5 degrees.
        EXPECT_NEAR(latitudeOf(lines.last().mid(9)), lat, 0.1001 / 60.0) << lines.last().toStdString();
    }
    EXPECT_GE(noon, 8);
    EXPECT_GE(polaris, 6);
}

TEST(LatitudeCommandLine, NoonWithoutAnAltitudeGivesTheTimeToBeOnDeck)
{
    const Ran r = parse({"--noon", "--date", "2027-03-20", "--lon", "0E"});
    ASSERT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
    // The --events day at 50 N: the Sun's meridian passage 12:08.
    const QStringList lines = linesOf(r);
    // Asserted, not expected, because both lines are indexed next.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Sun meridian passage 12:08"));
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("Dec "))) << lines[1].toStdString();
    // The same as --events prints for the passage, whatever the latitude.
    const Ran events = parse({"--events", "--date", "2027-03-20", "--lat", "20S", "--lon", "0E"});
    // The added newline makes the time end its line: "12:08" followed by further digits would not
    // match.
    EXPECT_TRUE(events.out.contains(lines[0] + QLatin1Char('\n')));
}

TEST(LatitudeCommandLine, RefusesAsTheCommandLineRefuses)
{
    // Both lists hold what their mode asks for, so a row is refused for the thing it spoils. This
    // one hangs together: at the equinox the Sun stands near the equator, and 90 less 39.6 puts
    // the latitude close to the DR of 50 N.
    const QStringList noon{"--noon", "--date", "2027-03-20", "--lon", "0E", "--lat", "50N", "--hs", "39 37"};
    const QStringList polaris{"--polaris", "--date", "2027-03-20", "--ut", "19:30", "--lon", "0E", "--hs", "50 17"};
    const auto with = orlindetest::withOption;
    const auto without = orlindetest::withoutOption;
    // The rows that give an option twice append it with << to a copy of the list. For the altitude
    // no latitude gives, take 21 June: the Sun's declination is about 23.4 north, and 90 - 10 +
    // 23.4 makes 103.4, beyond the pole.
    const struct {
        const char* name;
        QStringList args;
        const char* message; // the line after "orlinde: "
    } rows[] = {
        {"noon: no longitude", without(noon, "--lon"), "the noon sight needs --date and --lon"},
        {"noon: no way to tell the bearing", without(noon, "--lat"),
         "the noon latitude needs the Sun's bearing: give --lat (the DR) or --bearing N or S"},
        {"noon: a bearing that is neither", with(without(noon, "--lat"), "--bearing", "E"),
         "the bearing \"E\" is not N or S"},
        {"noon: both the DR and a bearing", with(noon, "--bearing", "S"),
         "give either --lat (the DR) or --bearing, not both"},
        {"noon: a date before 1900", with(noon, "--date", "1899-12-31"),
         "the date 1899-12-31 lies outside the almanac's years 1900 to 2100"},
        {"noon: a date after 2100", with(noon, "--date", "2101-01-01"),
         "the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {"noon: a latitude beyond 90", with(noon, "--lat", "91N"), "the latitude \"91N\" is beyond 90\u00b0"},
        {"noon: an altitude no latitude gives", with(with(noon, "--date", "2027-06-21"), "--hs", "10"),
         "no latitude gives that meridian altitude with the Sun bearing south"},
        {"noon: a time", with(noon, "--ut", "12:00"),
         "--ut has no place with --noon: the sight is taken at the meridian passage"},
        {"noon: a correction without Hs", with(without(noon, "--hs"), "--ic", "-1.2"), "--ic needs --hs"},
        {"noon: a body", with(noon, "--body", "Sun"), "--body has no place with --noon"},
        {"noon: the Hs given twice", QStringList(noon) << "--hs" << "40", "--hs is given more than once"},
        {"polaris: no Hs", without(polaris, "--hs"), "the latitude by Polaris needs --date, --ut, --lon and --hs"},
        {"polaris: a DR latitude south", with(polaris, "--lat", "10S"),
         "the latitude by Polaris is for the northern hemisphere: the DR latitude is south"},
        {"polaris: an altitude no latitude gives", with(polaris, "--hs", "89 59"),
         "Polaris reaches that altitude at no latitude at that longitude and instant"},
        {"polaris: a date after 2100", with(polaris, "--date", "2101-01-01"),
         "the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {"polaris: a latitude beyond 90", with(polaris, "--lat", "90.5N"), "the latitude \"90.5N\" is beyond 90\u00b0"},
        {"polaris: a bearing", with(polaris, "--bearing", "N"), "--bearing has no place with --polaris, which bears north"},
        {"polaris: the time given twice", QStringList(polaris) << "--ut" << "20:00", "--ut is given more than once"},
        {"both at once", QStringList(polaris) << "--noon", "give either --noon or --polaris, not both"},
        {"a bearing alone", {"--bearing", "N"}, "--bearing needs --noon"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        orlindetest::expectRefused(parse(row.args), row.message);
    }
    const Ran help = parse({"--help"});
    for (const char* option : {"--noon", "--polaris", "--bearing"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
}

} // namespace
