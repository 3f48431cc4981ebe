// SPDX-License-Identifier: GPL-3.0-or-later
// The events of the day on the command line: --events prints the day's lines, in their
// order, as the reference table of tools/almanac_events.py (PyEphem) has them, and every
// refusal is made as the command line refuses (a message, the --help hint, status 2,
// nothing on stdout).
#include <gtest/gtest.h>
#include <QFile>
#include <QTextStream>
#include "orlinde/commandline.h"
#include "commandline_fixture.h"

namespace {

using orlindetest::parse;
using orlindetest::Ran;

// The labels of the printed lines after Date, Lat and Lon, in the table's column order.
const char* const labels[] = {
    "Nautical twilight begins", "Civil twilight begins", "Sunrise", "Sun meridian passage",
    "Sun altitude at meridian passage", "Sunset", "Civil twilight ends", "Nautical twilight ends", "Moonrise",
    "Moon meridian passage", "Moonset", "Moon illuminated",
};

// The hour comes from the first two characters and the minutes from the two after the colon, so
// "19:04" gives 19 * 60 + 4 = 1144. Nothing is checked here: toInt gives 0 for text that is no
// number, so the caller must have passed the text through isTime first.
int minutes(const QString& hhmm) { return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt(); }
// Looks at the shape alone: five characters with a colon in the third place. The size is tested
// first, so s[2] is not read from a shorter text. "none" has four characters and fails, which
// sends it to the plain comparison of texts.
bool isTime(const QString& s) { return s.size() == 5 && s[2] == QLatin1Char(':'); }

// A row of the table holds fifteen fields, the date, latitude and longitude and then twelve
// events, and the output has fifteen lines in the same order. Index i in labels therefore goes
// with i + 3 in both f and printed.
TEST(EventsCommandLine, PrintsEachDayOfTheReferenceTable)
{
    QFile file(QStringLiteral(ALMANAC_EVENTS_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int days = 0;
    while (!file.atEnd()) {
        // Trimming takes off the line end, so a blank line is empty for the test below. It would
        // take off a trailing tab as well, so a row's last field must hold something for the count
        // of fifteen to come out.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        ASSERT_EQ(f.size(), 15) << line.toStdString();
        const double lat = f[1].toDouble(), lon = f[2].toDouble();
        // The table signs its coordinates and the command line takes a hemisphere letter, so size
        // and side are written apart: -33.5 becomes "33.5000S". Zero is not below 0 and becomes N
        // here, and E in the longitude.
        const QString latText = QString::number(std::fabs(lat), 'f', 4) + (lat < 0 ? "S" : "N");
        const QString lonText = QString::number(std::fabs(lon), 'f', 4) + (lon < 0 ? "W" : "E");
        SCOPED_TRACE((f[0] + " " + latText + " " + lonText).toStdString());
        const Ran r = parse({"--events", "--date", f[0], "--lat", latText, "--lon", lonText});
        ASSERT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.outcome.exitNow);
        EXPECT_EQ(r.err, QString());
        const QStringList printed = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(printed.size(), 15);
        EXPECT_EQ(printed[0], "Date " + f[0]);
        EXPECT_TRUE(printed[1].startsWith(lat < 0 ? "Lat S " : "Lat N "));
        EXPECT_TRUE(printed[2].startsWith(lon < 0 ? "Lon W " : "Lon E "));
        // Minutes allowed between the printed time and the table's. At high latitudes a body
        // crosses the horizon at a flatter slant, so the same small difference in altitude makes a
        // larger one in time.
        const int tolerance = std::fabs(lat) <= 60.0 ? 1 : 2;
        for (int i = 0; i < 12; ++i) {
            const QString label = QString::fromLatin1(labels[i]) + QLatin1Char(' ');
            ASSERT_TRUE(printed[i + 3].startsWith(label)) << printed[i + 3].toStdString();
            const QString value = printed[i + 3].mid(label.size());
            const QString expected = f[i + 3];
            if (i == 4) { // the Sun's Hc, "39 51.8", against degrees
                if (expected == QLatin1String("none")) {
                    EXPECT_EQ(value, expected);
                } else {
                    const QStringList dm = value.split(QLatin1Char(' '));
                    ASSERT_EQ(dm.size(), 2) << value.toStdString();
                    // The sign is read from the text because it must cover the minutes too, and a
                    // "-0" turned into a number does not compare as below zero: "-0 30.0" gives -1
                    // * (0 + 30 / 60) = -0.5.
                    const double sign = dm[0].startsWith(QLatin1Char('-')) ? -1.0 : 1.0;
                    const double degrees = sign * (std::fabs(dm[0].toDouble()) + dm[1].toDouble() / 60.0);
                    // The allowance is 0.15 of a minute of arc, or 0.0025 degrees: 0.1' of
                    // difference, and 0.05' for half of the last printed tenth.
                    EXPECT_NEAR(degrees, expected.toDouble(), 0.1 / 60.0 + 0.05 / 60.0) << value.toStdString();
                }
            } else if (i == 11) { // "95 %" against the fraction
                ASSERT_TRUE(value.endsWith(QLatin1String(" %"))) << value.toStdString();
                // chopped(2) takes the " %" off, and the table's fraction is brought to the same
                // scale: 0.95 becomes 95, so 94 to 96 pass.
                EXPECT_NEAR(value.chopped(2).toDouble(), expected.toDouble() * 100.0, 1.0);
            } else if (isTime(value) && isTime(expected)) {
                EXPECT_LE(std::abs(minutes(value) - minutes(expected)), tolerance)
                    << labels[i] << ": " << value.toStdString() << " against " << expected.toStdString();
            } else {
                // Reached when either side is not a time, and then the texts must be the same. An
                // event that one side gives and the other does not fails here instead of being
                // read as minutes.
                EXPECT_EQ(value, expected) << labels[i];
            }
        }
        ++days;
    }
    // The loop passes over comments and blank lines, so without a lower bound on the count a table
    // with no rows in it would pass untested.
    EXPECT_GE(days, 35);
}

TEST(EventsCommandLine, RefusesAsTheCommandLineRefuses)
{
    // A complete request. The rows built from it change or add a single option, so the message
    // they get can be traced to that option alone.
    const QStringList day{"--events", "--date", "2027-03-20", "--lat", "50N", "--lon", "0E"};
    // Serves both for an option that day already has, such as --lat, and for one it lacks, such as
    // --body.
    const auto dayWith = [&](const QString& option, const QString& value) {
        return orlindetest::withOption(day, option, value);
    };
    const struct {
        const char* name;
        QStringList args;
        const char* message; // the line after "orlinde: "
    } rows[] = {
        {"no date", {"--events", "--lat", "50N", "--lon", "0E"}, "the events of the day need --date, --lat and --lon"},
        {"no longitude", {"--events", "--date", "2027-03-20", "--lat", "50N"},
         "the events of the day need --date, --lat and --lon"},
        {"a date before 1900", dayWith("--date", "1899-12-31"),
         "the date 1899-12-31 lies outside the almanac's years 1900 to 2100"},
        {"a date after 2100", dayWith("--date", "2101-01-01"),
         "the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {"a date that does not exist", dayWith("--date", "2027-02-29"), "the date 2027-02-29 does not exist"},
        {"a latitude beyond 90", dayWith("--lat", "91N"), "the latitude \"91N\" is beyond 90\u00b0"},
        {"a longitude beyond 180", dayWith("--lon", "181W"), "the longitude \"181W\" is beyond 180\u00b0"},
        {"a body beside it", dayWith("--body", "Sun"), "--body has no place with --events"},
        {"a time beside it", dayWith("--ut", "12:00"), "--ut has no place with --events"},
        {"a window option beside it", dayWith("--mode", "time"), "--mode has no place with --events"},
        {"the almanac beside it", QStringList(day) << "--almanac", "--almanac has no place with --events"},
        {"a latitude given twice", QStringList(day) << "--lat" << "20N", "--lat is given more than once"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        orlindetest::expectRefused(parse(row.args), row.message);
    }
    const Ran help = parse({"--help"});
    EXPECT_TRUE(help.out.contains(QLatin1String("--events"))) << help.out.toStdString();
}

} // namespace
