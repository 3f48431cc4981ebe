// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <optional>
#include <gtest/gtest.h>
#include "sphere/angletext.h"
#include "sphere/bodynames.h"

using namespace sphere;

namespace {

// Checks the conversions between angle texts such as 38N, signed numbers and whole-number bar
// positions, and then the list of body names. The tables hold inputs with their expected results,
// and a loop feeds them to the functions, going on after a bad row so that one run shows all of
// them. Reading a text comes first, then text to bar, bar to text, the distance caption and the
// change between meridian angle and local hour angle. A number without a letter is the delicate
// case, as its meaning depends on whether the LHA box is ticked.
struct ReadRow {
    const char* text;
    double latitude;      // signed, north positive
    double westHourAngle; // meridian-angle reading of the same text as `t`
    double lhaReading;    // the same text as `t` while the LHA box is ticked
};

// Reading rules of the angle texts: the leading number, the last letter upper-cased,
// anything but N (W) counting as S (E). Tolerance 1e-4 degrees (32-bit floats).
const ReadRow readRows[] = {
    {"38N", 38, 322, 38},
    {"38n", 38, 322, 38},
    {"20S", -20, 340, 20},
    {"20", -20, 340, 20},          // no letter: south, east, or the LHA itself
    {"060E", -60, 300, 300},       // W and E keep their meaning while the box is ticked
    {"60w", -60, 60, 60},
    {"38.2N", 38.2, 321.8, 38.2},
    {"", 0, 360, 0},               // no number reads 0
    {"abc", 0, 360, 0},
    {"N", 0, 360, 0},
    {"-5N", -5, 365, -5},
    {"1e3", -1000, -640, 1000},
    {" 12.5 S", -12.5, 347.5, 12.5},
};

TEST(AngleText, ReadingTable)
{
    // The same text goes through three readings. 38N is latitude 38; as a meridian angle it has no
    // W, so it counts as east and gives 360 - 38 = 322; with the box ticked it is taken as the
    // hour angle 38. Results are not brought back into 0 to 360: 1e3 gives 360 - 1000 = -640.
    for (const ReadRow& row : readRows) {
        const QString text = QString::fromLatin1(row.text);
        const double lat = signedLatitude(text);
        const double lhaW = westwardHourAngle(text, false);
        const double lha = westwardHourAngle(text, true);
        EXPECT_NEAR(lat, row.latitude, 1e-4) << "latitude of \"" << row.text << "\": expected "
                                             << row.latitude << ", got " << lat;
        EXPECT_NEAR(lhaW, row.westHourAngle, 1e-4)
            << "westward hour angle of \"" << row.text << "\": expected " << row.westHourAngle
            << ", got " << lhaW;
        EXPECT_NEAR(lha, row.lhaReading, 1e-4) << "LHA reading of \"" << row.text << "\": expected "
                                               << row.lhaReading << ", got " << lha;
    }
}

TEST(AngleText, SignedAngleComparesTheUpperCasedLastLetter)
{
    // The west-positive meridian angle of `t`: meridian-angle texts in both states,
    // letterless numbers as the local hour angle while the LHA box is ticked.
    const struct {
        const char* t;
        bool lha;
        // Signed, not counted round the circle: 60E is -60 here where westwardHourAngle gives 300.
        // A letterless 300 with the box ticked stays +300.
        float west;
    } rows[] = {{"060E", false, -60}, {"060E", true, -60}, {"60W", true, 60},
                {"60", false, -60},   {"300", true, 300},  {"", true, 0}};
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(westMeridianAngle(QString::fromLatin1(row.t), row.lha), row.west)
            << "\"" << row.t << "\" lha " << row.lha;

    const struct {
        const char* text;
        // The letter that makes the number positive; any other ending, or none, makes it negative.
        // So 122W measured against E is -122, and a bare 60 against W is -60.
        char letter;
        float expected;
    } signedRows[] = {{"122e", 'E', 122}, {"122W", 'E', -122}, {"60W", 'W', 60},
                      {"60", 'W', -60},   {"", 'W', 0}};
    for (const auto& row : signedRows)
        EXPECT_FLOAT_EQ(signedAngle(QString::fromLatin1(row.text), QChar::fromLatin1(row.letter)),
                        row.expected)
            << "signedAngle(\"" << row.text << "\", " << row.letter << ")";
    // An empty text has no last letter, and the null character matches neither N nor W, which is
    // how such texts end up on the south and east side.
    EXPECT_EQ(hemisphereLetter(QString()), QChar());
}

// The hour angle appears twice because its texts read differently with the LHA box ticked. Failure
// messages print the position in this list, from 0 for NorthSouth to 5 for Altitude.
enum class Pair { NorthSouth, Longitude, HourAngle, HourAngleLha, Azimuth, Altitude };

// The switch has no default, so compilers can warn about a pair without a case. Such a pair would
// fall through to nullopt and look like a text outside its bar.
std::optional<int> barOf(Pair p, const QString& text)
{
    switch (p) {
    case Pair::NorthSouth: return northSouthBarValue(text);
    case Pair::Longitude: return longitudeBarValue(text);
    case Pair::HourAngle: return hourAngleBarValue(text, false);
    case Pair::HourAngleLha: return hourAngleBarValue(text, true);
    case Pair::Azimuth: return azimuthBarValue(text);
    case Pair::Altitude: return altitudeBarValue(text);
    }
    return std::nullopt;
}

struct ToBarRow {
    Pair pair;
    const char* text;
    std::optional<int> bar;  // nullopt: outside the bar or 16-bit range, bar left alone
};

// Latitude and altitude bars hold 90 minus the value, so 38N is at 52 and 20S at 110. Longitude
// starts from 180W: 122W is 180 - 122 = 58 and 122E is 180 + 122 = 302. Hour angles count westward
// and azimuths stand as they are. The range applies to the rounded position: -0.4 becomes 0 and is
// accepted, while 90.6S becomes 181 and is refused.
const ToBarRow toBarRows[] = {
    {Pair::NorthSouth, "38N", 52},
    {Pair::NorthSouth, "20S", 110},
    {Pair::NorthSouth, "20", 110},
    {Pair::NorthSouth, "37.5N", 52},     // 52.5 rounds to the even 52
    {Pair::NorthSouth, "38.5N", 52},     // 51.5 rounds to the even 52
    {Pair::NorthSouth, "90N", 0},
    {Pair::NorthSouth, "90S", 180},
    {Pair::NorthSouth, "100N", std::nullopt},
    {Pair::NorthSouth, "90.6S", std::nullopt},
    {Pair::NorthSouth, "1e10N", std::nullopt},
    {Pair::NorthSouth, "", 90},
    {Pair::Longitude, "122W", 58},
    {Pair::Longitude, "122E", 302},
    {Pair::Longitude, "180W", 0},
    {Pair::Longitude, "181E", std::nullopt},
    {Pair::HourAngle, "060E", 300},
    {Pair::HourAngle, "60", 300},
    {Pair::HourAngle, "60W", 60},
    {Pair::HourAngle, "0W", 0},
    {Pair::HourAngle, "", 360},
    {Pair::HourAngle, "10W ", 350},      // a trailing blank is not a W
    {Pair::HourAngle, "361W", std::nullopt},
    {Pair::HourAngleLha, "300", 300},
    {Pair::HourAngleLha, "100.5", 100},
    {Pair::HourAngleLha, "060E", 300},   // the pointer's meridian angles keep their meaning
    {Pair::HourAngleLha, "60W", 60},
    {Pair::HourAngleLha, "400", std::nullopt},
    {Pair::Azimuth, "030", 30},
    {Pair::Azimuth, "360", 360},
    {Pair::Azimuth, "400", std::nullopt},
    {Pair::Azimuth, "-10", std::nullopt},
    {Pair::Azimuth, "1e10", std::nullopt},
    {Pair::Azimuth, "-0.4", 0},
    {Pair::Altitude, "20", 70},
    {Pair::Altitude, "-90", 180},
    {Pair::Altitude, "90", 0},
    {Pair::Altitude, "95", std::nullopt},
    {Pair::Altitude, "1e400", std::nullopt}, // an infinity
};

TEST(AngleText, TextToBarTable)
{
    for (const ToBarRow& row : toBarRows) {
        const std::optional<int> got = barOf(row.pair, QString::fromLatin1(row.text));
        // Compares the optionals themselves, so no value and position 0 stay distinct: 100N would
        // be at -10 and must be refused, not moved to the end of the bar.
        EXPECT_EQ(got, row.bar) << "pair " << int(row.pair) << " text \"" << row.text
                                << "\": expected " << (row.bar ? *row.bar : -1) << ", got "
                                << (got ? *got : -1) << " (-1 = no value)";
    }
}

struct ToTextRow {
    // A plain function pointer, so a writer put in the table must take exactly one int and return
    // a QString.
    QString (*write)(int);
    const char* pairName;
    int value;
    const char* text;
};

// The reverse of the table above, written without leading zeros. The middle of a bar goes to one
// side by rule: 90 is 0S and longitude 180 is 0E. For meridian angles 180 is still west and 181
// becomes 360 - 181 = 179E. 0W and 0E keep the two ends of that bar apart.
const ToTextRow toTextRows[] = {
    {northSouthText, "lat/dec", 52, "38N"},
    {northSouthText, "lat/dec", 110, "20S"},
    {northSouthText, "lat/dec", 90, "0S"},
    {northSouthText, "lat/dec", 0, "90N"},
    {northSouthText, "lat/dec", 180, "90S"},
    {longitudeText, "lon", 58, "122W"},
    {longitudeText, "lon", 180, "0E"},
    {longitudeText, "lon", 0, "180W"},
    {longitudeText, "lon", 360, "180E"},
    {meridianAngleText, "t", 300, "60E"},
    {meridianAngleText, "t", 180, "180W"},
    {meridianAngleText, "t", 0, "0W"},
    {meridianAngleText, "t", 360, "0E"},
    {meridianAngleText, "t", 181, "179E"},
    {localHourAngleText, "LHA", 300, "300"},
    {azimuthText, "Z", 30, "30"},
    {altitudeText, "Ho", 70, "20"},
    {altitudeText, "Ho", 180, "-90"},
    {altitudeText, "Ho", 0, "90"},
};

TEST(AngleText, BarToTextTable)
{
    for (const ToTextRow& row : toTextRows) {
        const QString got = row.write(row.value);
        EXPECT_EQ(got, QString::fromLatin1(row.text))
            << row.pairName << " bar " << row.value << ": expected \"" << row.text << "\", got \""
            << got.toStdString() << "\"";
    }
}

// The caption is 60 nautical miles for each degree of 90 - Ho: 20 gives 70 x 60 = 4200. Half
// degrees count, so 20.5 gives 69.5 x 60 = 4170, and a text without a number reads as 0 and gives
// 5400.
TEST(AngleText, DistanceCaption)
{
    const struct {
        const char* ho;
        const char* caption;
    } rows[] = {
        {"20", "Dist: 4200 nm"},
        {"-90", "Dist: 10800 nm"},
        {"90", "Dist: 0 nm"},
        {"20.5", "Dist: 4170 nm"},
        {"x", "Dist: 5400 nm"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(distanceCaption(QString::fromLatin1(row.ho)), QString::fromLatin1(row.caption))
            << "Ho \"" << row.ho << "\"";
}

// Ticking turns an east angle into 360 minus it; clearing calls values up to 180 west and larger
// ones east. So a bare 100 becomes 260 and returns as 100E, with its letter now written out.
TEST(AngleText, LhaConversionsBothWays)
{
    const struct {
        const char* from;
        const char* lha;       // after ticking the box
        const char* meridian;  // after clearing it again
    } rows[] = {
        {"060E", "300", "60E"},
        {"60W", "60", "60W"},
        {"100", "260", "100E"},   // letterless meridian angle: east
        {"180W", "180", "180W"},
        {"", "360", "0E"},
    };
    for (const auto& row : rows) {
        const QString lha = toLocalHourAngleText(QString::fromLatin1(row.from));
        EXPECT_EQ(lha, QString::fromLatin1(row.lha)) << "ticking with \"" << row.from << "\"";
        // Takes the text just produced, not the one in the table, so the pair is checked as a
        // round trip.
        EXPECT_EQ(toMeridianAngleText(lha), QString::fromLatin1(row.meridian))
            << "clearing with \"" << lha.toStdString() << "\"";
    }
    EXPECT_EQ(toMeridianAngleText(QStringLiteral("300")), QStringLiteral("60E"));
    // A bare 100 is an hour angle here and becomes west, although the same text before ticking
    // meant east.
    EXPECT_EQ(toMeridianAngleText(QStringLiteral("100")), QStringLiteral("100W"));
    // A meridian angle written by the pointer while the box was ticked is not flipped.
    EXPECT_EQ(toMeridianAngleText(QStringLiteral("060E")), QStringLiteral("60E"));
}

TEST(BodyNames, ListAndStars)
{
    const QStringList& names = bodyNames();
    // Must hold before the fixed positions below are read; index 6 comes after six other entries,
    // the Sun first.
    ASSERT_EQ(names.size(), 63);
    EXPECT_EQ(names.front(), QStringLiteral("Sun"));
    EXPECT_EQ(names.at(6), QStringLiteral("Acamar"));
    EXPECT_EQ(names.back(), QStringLiteral("Zuben'ubi"));
    // removeDuplicates works in place and returns how many it removed, so it needs a copy of the
    // constant list.
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);

    for (const char* n : {"Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn"})
        EXPECT_FALSE(isStar(QString::fromLatin1(n))) << n;
    // Only the exact spelling of the six names above is not a star. Another case, a trailing blank
    // or an empty text counts as one.
    for (const char* n : {"", "sun", "SATURN", "Vega", "Moon ", "Barnard"})
        EXPECT_TRUE(isStar(QString::fromLatin1(n))) << "\"" << n << "\"";
}

} // namespace
