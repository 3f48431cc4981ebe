// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/almanactext.h"

#include <cmath>
#include <cstdio>
#include <string>
#include "plotline/plotitem.h"

namespace almanac {

namespace {

// Figures beyond this many tenths are nonsense for the almanac and print as "?".
constexpr double largestTenths = 1e12;

// The figure in tenths, rounded halves away from zero. The nudge of 1e-6 tenths lets a
// half that binary fractions store a hair short (5° 59.95′) round as written.
bool roundTenths(double value, long long& tenths)
{
    // Testing the scaled figure catches NaN, infinities and a product that overflows. It has to
    // come before llround, whose result is unspecified for a value that long long cannot hold.
    const double scaled = value * 10.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) > largestTenths)
        return false;
    // copysign turns the nudge away from zero on both sides, so 3599.5 tenths and a hair less both
    // give 3600, and negative figures mirror positive ones.
    tenths = std::llround(scaled + std::copysign(1e-6, scaled));
    return true;
}

// Tenths of an arc-minute as "D MM.M" ("D M.M" when padMinutes is off).
std::string degreesMinutesFromTenths(long long tenthsOfMinute, bool padMinutes)
{
    // The sign is printed apart from the digits: -30 tenths has 0 whole degrees, and an integer 0
    // could not carry the minus of "-0 03.0".
    const bool negative = tenthsOfMinute < 0;
    const long long t = negative ? -tenthsOfMinute : tenthsOfMinute;
    char buf[64];
    // 100499 tenths gives 100499 / 600 = 167, then the remainder 299 / 10 = 29, then the last
    // digit 9: "167 29.9". Splitting after rounding means the minutes never show 60.0.
    std::snprintf(buf, sizeof buf, padMinutes ? "%s%lld %02lld.%lld" : "%s%lld %lld.%lld", negative ? "-" : "",
                  t / 600, t % 600 / 10, t % 10);
    return buf;
}

// Turning withSign off drops only the plus; a figure below zero keeps its minus.
std::string tenthsText(long long tenths, bool withSign)
{
    const bool negative = tenths < 0;
    const long long t = negative ? -tenths : tenths;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%lld.%lld", withSign ? (negative ? "-" : "+") : (negative ? "-" : ""), t / 10,
                  t % 10);
    return buf;
}

constexpr long long fullCircleTenthsOfMinute = 360LL * 600;

} // namespace

std::string formatDegreesMinutes(double degrees)
{
    long long t = 0;
    return roundTenths(degrees * 60.0, t) ? degreesMinutesFromTenths(t, true) : "?";
}

std::string formatAngle360(double degrees)
{
    long long t = 0;
    if (!roundTenths(degrees * 60.0, t))
        return "?";
    // Wrapping follows the rounding, so a figure that rounds up to 216000 becomes 0 and not 360
    // degrees. The remainder keeps the sign of t, hence the added circle: -0.5° is -300 tenths,
    // then 215700, "359 30.0".
    t %= fullCircleTenthsOfMinute;
    if (t < 0)
        t += fullCircleTenthsOfMinute;
    return degreesMinutesFromTenths(t, true);
}

std::string formatDeclination(double degrees)
{
    long long t = 0;
    if (!roundTenths(degrees * 60.0, t))
        return "?";
    // The letter comes from the rounded tenths, so -0.0005° (-0.3 tenths) is already 0 and goes
    // north. Only the magnitude is passed on, or a minus would follow the "S".
    return (t < 0 ? "S " : "N ") + degreesMinutesFromTenths(t < 0 ? -t : t, true);
}

std::string formatAzimuth(double degrees)
{
    long long t = 0;
    if (!roundTenths(degrees, t))
        return "?";
    // These are tenths of a degree, not of a minute, so the circle is 3600: 359.96 rounds to 3600
    // and prints "0.0".
    t %= 3600;
    if (t < 0)
        t += 3600;
    return tenthsText(t, false);
}

std::string formatCorrection(double minutes)
{
    long long t = 0;
    return roundTenths(minutes, t) ? tenthsText(t, true) : "?";
}

std::string formatMinutes(double minutes)
{
    long long t = 0;
    return roundTenths(minutes, t) ? tenthsText(t, false) : "?";
}

// The tables and the assumed position round through this too, so their whole tenths agree with the
// printed forms.
std::optional<long long> roundedTenths(double value)
{
    long long t = 0;
    return roundTenths(value, t) ? std::optional<long long>(t) : std::nullopt;
}

// Takes tenths as they are, with neither the size limit nor the wrap into a circle.
std::string formatDegreesMinutesTenths(long long tenthsOfMinute)
{
    return degreesMinutesFromTenths(tenthsOfMinute, true);
}

std::string formatMinutesTenths(long long tenths) { return tenthsText(tenths, false); }

std::string formatCorrectionTenths(long long tenths) { return tenthsText(tenths, true); }

std::string formatIntercept(double miles)
{
    long long t = 0;
    if (!roundTenths(miles, t))
        return "?";
    return tenthsText(t < 0 ? -t : t, false) + (t < 0 ? " A" : " T");
}

std::string formatLineOfPosition(double interceptMiles, double znDegrees, double latitudeDegrees,
                                 double longitudeEastDegrees)
{
    long long lat = 0, lon = 0;
    if (!roundTenths(latitudeDegrees * 60.0, lat) || !roundTenths(longitudeEastDegrees * 60.0, lon))
        return "?";
    long long intercept = 0;
    if (!roundTenths(interceptMiles, intercept))
        return "?";
    // Degrees and minutes of the position as separate fields, the letter from the sign.
    const auto field = [](const std::string& s) { return QString::fromStdString(s); };
    const auto degrees = [&](long long tenths) { return field(std::to_string((tenths < 0 ? -tenths : tenths) / 600)); };
    const auto minutes = [&](long long tenths) {
        // Degrees and minutes are both cut from the same rounded tenths, so a carry reaches both:
        // 23° 59.97′ is 14400 tenths, giving "24" and "0.0". The minutes are what follows the
        // blank.
        const std::string dm = degreesMinutesFromTenths(tenths < 0 ? -tenths : tenths, false);
        return field(dm.substr(dm.find(' ') + 1));
    };
    const auto letter = [](long long tenths, const char* positive, const char* negative) {
        return QString::fromLatin1(tenths < 0 ? negative : positive);
    };
    // The line as varnaby's Intercept button writes one from its fields.
    const varnaby::EntryFields at{degrees(lat), minutes(lat), letter(lat, "N", "S"),
                                  degrees(lon), minutes(lon), letter(lon, "E", "W")};
    return varnaby::lineItemText(varnaby::ItemKind::Intercept,
                                 field(tenthsText(intercept < 0 ? -intercept : intercept, false)),
                                 QString::fromLatin1(intercept < 0 ? "A" : "T"), field(formatAzimuth(znDegrees)), at)
        .toStdString();
}

} // namespace almanac
