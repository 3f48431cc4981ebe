// SPDX-License-Identifier: GPL-3.0-or-later
// The printed forms and the readers of typed figures, refusals among the rows.
#include "almanac/almanactext.h"
#include "almanac/angleinput.h"
#include "almanac/civiltime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using namespace almanac;

// The sign is not carried into the minutes, so a negative angle is written by negating the whole:
// -dm(2, 5.3) is -2.0883, while dm(-2, 5.3) would come to -1.9117. Negating outside also keeps the
// sign of an angle under one degree, as in -dm(0, 5.3).
double dm(double degrees, double minutes) { return degrees + minutes / 60.0; }

TEST(AlmanacText, PrintedForms)
{
    struct Row {
        // The formatters share the shape of one double in and a string out, so a single table can
        // hold them all; one that needs a second argument would have to be wrapped first.
        std::function<std::string(double)> format;
        double value;
        const char* expected;
    };
    // Rounding to the tenth comes before the split or the wrap: 359.96 as an azimuth rounds to
    // 360.0 and prints "0.0". The exact half -1.25 goes away from zero to "1.3 A". A value that
    // rounds to zero takes a fixed form, "+0.0" or "0.0 T", whatever its sign was, but "-0 05.3"
    // keeps its minus because its minutes are not zero. NaN, infinity and 1e300 print "?".
    const Row rows[] = {
        {formatAngle360, dm(0, 36.4), "0 36.4"},
        {formatAngle360, dm(5, 3.2), "5 03.2"},
        {formatAngle360, dm(167, 29.9), "167 29.9"},
        {formatAngle360, dm(5, 59.95), "6 00.0"},    // the carry
        {formatAngle360, dm(5, 59.94), "5 59.9"},
        {formatAngle360, dm(359, 59.96), "0 00.0"},  // 360° is 0°
        {formatAngle360, 360.0, "0 00.0"},
        {formatAngle360, -dm(0, 30.0), "359 30.0"},
        {formatDegreesMinutes, -dm(2, 5.3), "-2 05.3"}, // Hc below the horizon
        {formatDegreesMinutes, -dm(0, 5.3), "-0 05.3"},
        {formatDegreesMinutes, dm(24, 14.9), "24 14.9"},
        {formatDegreesMinutes, dm(89, 59.97), "90 00.0"},
        {formatDeclination, 0.0, "N 0 00.0"},
        {formatDeclination, -0.0001, "N 0 00.0"},
        {formatDeclination, -dm(16, 45.2), "S 16 45.2"},
        {formatDeclination, dm(23, 59.95), "N 24 00.0"},
        {formatAzimuth, 5.0, "5.0"},
        {formatAzimuth, 205.24, "205.2"},
        {formatAzimuth, 359.96, "0.0"},
        {formatCorrection, -3.048, "-3.0"},
        {formatCorrection, 16.26, "+16.3"},
        {formatCorrection, 0.137, "+0.1"},
        {formatCorrection, -0.04, "+0.0"},
        {formatCorrection, -1.2, "-1.2"},
        {formatMinutes, 16.26, "16.3"},
        {formatIntercept, 0.8, "0.8 T"},
        {formatIntercept, 0.0, "0.0 T"},
        {formatIntercept, -0.04, "0.0 T"},
        {formatIntercept, -1.25, "1.3 A"},
        {formatIntercept, 12.0, "12.0 T"},
        {formatAngle360, std::numeric_limits<double>::quiet_NaN(), "?"},
        {formatCorrection, std::numeric_limits<double>::infinity(), "?"},
        {formatDegreesMinutes, 1e300, "?"},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, and the streamed value tells
    // which row failed, as the rows have no names.
    for (const Row& r : rows)
        EXPECT_EQ(r.format(r.value), r.expected) << "value " << r.value;
}

TEST(AlmanacText, LineOfPositionAsVarnabyReadsIt)
{
    // Minutes are not padded in this form: "38 0.0 N", where formatDegreesMinutes would give
    // "00.0". The longitude's 0.3926° times 60 is 23.556, printed 23.6.
    EXPECT_EQ(formatLineOfPosition(0.8, 205.2, 38.0, 24.3926), "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E");
    // Negative values turn into the letters A, S and W with the size unsigned, and the carry holds
    // here too: 150° 59.96′ becomes 151 0.0 W.
    EXPECT_EQ(formatLineOfPosition(-2.34, 5.0, -dm(12, 5.25), -dm(150, 59.96)), "a 2.3 A, z 5.0, L 12 5.3 S, Lo 151 0.0 W");
}

TEST(AlmanacText, AngleReaders)
{
    struct Row {
        std::function<Outcome<double>(const std::string&)> read;
        const char* text;
        // An optional is needed because 0.0 is itself a valid reading, of "0" and "0m", and so
        // could not stand for a refusal.
        std::optional<double> expected; // degrees, metres, minutes...; none: refused
    };
    // This lambda and the four after it fix the reader's second argument, so that each fits
    // Row::read; the height, temperature and pressure readers take the text alone and go into the
    // table as they are.
    const auto angle = [](const std::string& t) { return parseAngle(t, "Hs"); };
    const auto hourAngle = [](const std::string& t) { return parseHourAngle(t, "LHA"); };
    // North is positive and south negative, so "38 s" reads as -38.0.
    const auto northSouth = [](const std::string& t) { return parseNorthSouth(t, "latitude"); };
    // East is positive, so "24 23.6 W" reads as -(24 + 23.6 / 60).
    const auto eastWest = [](const std::string& t) { return parseEastWest(t, "longitude"); };
    // The result stays in minutes of arc and is not turned into degrees: "-1.2" gives -1.2.
    const auto minutes = [](const std::string& t) { return parseSignedMinutes(t, "IC"); };
    // Minutes must stay below 60 and may follow only whole degrees, so "33.5°" is read but "33.5°
    // 10′" is refused. Minutes with no degrees before them are refused as well. Heights come out
    // in metres and the limit applies after conversion: 3280 ft is 999.744 m and passes, 3281 ft
    // is 1000.0488 m and does not.
    const Row rows[] = {
        {angle, "24 05.0", dm(24, 5.0)},
        {angle, "24.0833", 24.0833},
        {angle, " 24  05 ", dm(24, 5.0)},
        {angle, "0", 0.0},
        {angle, "24 60.0", std::nullopt},
        {angle, "24.5 10", std::nullopt},
        {angle, "-5", std::nullopt},
        {angle, "abc", std::nullopt},
        {angle, "", std::nullopt},
        {angle, "24 05.0 3", std::nullopt},
        {angle, "1e3", std::nullopt},
        // As almanacs print them: a degree sign, a minute mark (prime or apostrophe).
        {angle, "33°49.1'", dm(33, 49.1)},
        {angle, "33°49.1′", dm(33, 49.1)},
        {angle, "33° 49.1′", dm(33, 49.1)},
        {angle, " 33 ° 49.1 ' ", dm(33, 49.1)},
        {angle, "33 49.1′", dm(33, 49.1)},
        {angle, "33°", 33.0},
        {angle, "33.5°", 33.5},
        {angle, "33°49.1", dm(33, 49.1)},
        {angle, "49.1′", std::nullopt},
        {angle, "33'", std::nullopt},
        {angle, "33°'", std::nullopt},
        {angle, "33.5° 10′", std::nullopt},
        {angle, "33°60.0′", std::nullopt},
        {angle, "33°°49.1", std::nullopt},
        {angle, "°49.1′", std::nullopt},
        {angle, "33°49.1′′", std::nullopt},
        {angle, "-33°49.1′", std::nullopt},
        {hourAngle, "351 41.9", dm(351, 41.9)},
        {hourAngle, "360", std::nullopt},
        {northSouth, "39 50.6N", dm(39, 50.6)},
        {northSouth, "38N", 38.0},
        {northSouth, "38 s", -38.0},
        {northSouth, "90S", -90.0},
        {northSouth, "90 00.1N", std::nullopt},
        {northSouth, "91N", std::nullopt},
        {northSouth, "38", std::nullopt},
        {northSouth, "38E", std::nullopt},
        // The letter before the angle, as the almanac prints a declination.
        {northSouth, "S 16° 45.2′", -dm(16, 45.2)},
        {northSouth, "S 16 45.2", -dm(16, 45.2)},
        {northSouth, "n33°49.1'", dm(33, 49.1)},
        {northSouth, "16°45.2′S", -dm(16, 45.2)},
        {northSouth, "N 38N", std::nullopt},
        {northSouth, "N", std::nullopt},
        {northSouth, "S -16", std::nullopt},
        {northSouth, "-38S", std::nullopt},
        {northSouth, "N 90° 00.1′", std::nullopt},
        {eastWest, "24.3926E", 24.3926},
        {eastWest, "24 23.6 W", -dm(24, 23.6)},
        {eastWest, "181E", std::nullopt},
        {eastWest, "W 122° 15.0′", -dm(122, 15.0)},
        {eastWest, "E 24°23.6'", dm(24, 23.6)},
        {hourAngle, "351° 41.9′", dm(351, 41.9)},
        {hourAngle, "360°", std::nullopt},
        {minutes, "-1.2", -1.2},
        {minutes, "+0.5", 0.5},
        {minutes, "2", 2.0},
        {minutes, "--1", std::nullopt},
        {minutes, "1.2'", std::nullopt},
        {parseHeightOfEye, "3m", 3.0},
        {parseHeightOfEye, "10ft", 3.048},
        {parseHeightOfEye, "10 FT", 3.048},
        {parseHeightOfEye, "3", std::nullopt},
        {parseHeightOfEye, "-3m", std::nullopt},
        {parseHeightOfEye, "m", std::nullopt},
        {parseHeightOfEye, "5000m", std::nullopt},
        // The ends of the conditions' ranges, taken; just beyond, refused.
        {parseHeightOfEye, "0m", 0.0},
        {parseHeightOfEye, "1000m", 1000.0},
        {parseHeightOfEye, "1000.1m", std::nullopt},
        {parseHeightOfEye, "3280ft", 3280 * 0.3048},
        {parseHeightOfEye, "3281ft", std::nullopt},
        {minutes, "-600", -600.0},
        {minutes, "600", 600.0},
        {minutes, "600.1", std::nullopt},
        {parseTemperature, "-5", -5.0},
        {parseTemperature, "-80", -80.0},
        {parseTemperature, "60", 60.0},
        {parseTemperature, "-80.1", std::nullopt},
        {parseTemperature, "100", std::nullopt},
        {parsePressure, "1013.2", 1013.2},
        {parsePressure, "500", 500.0},
        {parsePressure, "1100", 1100.0},
        {parsePressure, "499.9", std::nullopt},
        {parsePressure, "1100.1", std::nullopt},
        {parsePressure, "0", std::nullopt},
    };
    for (const Row& r : rows) {
        const Outcome<double> got = r.read(r.text);
        // This asks whether a value is present, not whether it is nonzero, so the rows expecting
        // 0.0 go on to the comparison below.
        if (!r.expected) {
            EXPECT_FALSE(got) << "\"" << r.text << "\" read as " << got.value.value_or(0);
            // A refusal must also say why: an empty error fails the row.
            EXPECT_FALSE(got.error.empty()) << r.text;
            continue;
        }
        // ASSERT ends the whole test here, since the next line dereferences the result; rows after
        // a wrongly refused one are then not tried.
        ASSERT_TRUE(got) << "\"" << r.text << "\": " << got.error;
        // The tolerance allows for a different order of floating-point steps in the reader, and is
        // far below the printed tenth of a minute, about 0.0017°.
        EXPECT_NEAR(*got, *r.expected, 1e-9) << r.text;
    }
}

TEST(AlmanacText, LimbWords)
{
    // The words match in any of the letter cases tried here, and both spellings of the centre give
    // the same limb.
    EXPECT_EQ(*parseLimb("lower"), Limb::Lower);
    EXPECT_EQ(*parseLimb("Upper"), Limb::Upper);
    EXPECT_EQ(*parseLimb("CENTRE"), Limb::Centre);
    EXPECT_EQ(*parseLimb("center"), Limb::Centre);
    EXPECT_FALSE(parseLimb("middle"));
}

TEST(AlmanacText, DatesAndTimes)
{
    struct DateRow {
        const char* text;
        std::optional<CivilDate> expected;
    };
    // Years run from 1900 to 2100 with both ends taken. Month and day need two digits and the
    // dashes are required. 2000 has a 29 February because it divides by 400.
    const DateRow dates[] = {
        {"2026-12-20", CivilDate{2026, 12, 20}},
        {"1900-01-01", CivilDate{1900, 1, 1}},
        {"2100-12-31", CivilDate{2100, 12, 31}},
        {"2000-02-29", CivilDate{2000, 2, 29}},
        {"1900-02-29", std::nullopt}, // 1900 was no leap year
        {"2026-02-30", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-00-10", std::nullopt},
        {"1899-12-31", std::nullopt},
        {"2101-01-01", std::nullopt},
        {"2026-1-5", std::nullopt},
        {"20261220", std::nullopt},
    };
    for (const DateRow& r : dates) {
        const auto got = parseDate(r.text);
        // Comparing the two has_value results checks acceptance and refusal in one line, and stops
        // before a missing value is dereferenced.
        ASSERT_EQ(got.value.has_value(), r.expected.has_value()) << r.text << ": " << got.error;
        if (r.expected)
            EXPECT_EQ(*got, *r.expected);
    }
    struct TimeRow {
        const char* text;
        // Seconds since 0 h: 9:05:07 is 9 × 3600 + 5 × 60 + 7 = 32707.
        std::optional<double> seconds;
    };
    // The hour may have one digit and the seconds may be left out, but minutes need two digits.
    // 24:00:00 is refused, so the last time taken here is 23:59:59.
    const TimeRow times[] = {
        {"12:00:00", 43200.0}, {"0:00", 0.0},         {"9:05:07", 32707.0}, {"23:59:59", 86399.0},
        {"24:00:00", std::nullopt}, {"25:00", std::nullopt}, {"12:60", std::nullopt}, {"12:00:60", std::nullopt},
        {"12", std::nullopt},       {"12:5", std::nullopt},  {"a:bc", std::nullopt},  {"-1:00", std::nullopt},
    };
    for (const TimeRow& r : times) {
        const auto got = parseUt(r.text);
        ASSERT_EQ(got.value.has_value(), r.seconds.has_value()) << r.text << ": " << got.error;
        if (r.seconds)
            EXPECT_EQ(*got, *r.seconds);
    }
    // The hour is padded to two digits, so "9:05:07" read and printed again gains a zero.
    EXPECT_EQ(formatUt(32707.0), "09:05:07");
    // The Julian date of 2000-01-01 0 h is 2451544.5 (the J2000 epoch is noon of that day).
    EXPECT_EQ(julianDayAt0h(CivilDate{2000, 1, 1}), 2451544.5);
    // This lies 36524 days before the date above: 100 years of 365 days and the 24 leap days from
    // 1904 to 1996. Counting 1900 as a leap year would put it one day out.
    EXPECT_EQ(julianDayAt0h(CivilDate{1900, 1, 1}), 2415020.5);
}

} // namespace
