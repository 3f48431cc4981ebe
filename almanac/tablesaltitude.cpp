// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/tablesaltitude.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include "almanac/almanactext.h"
#include "almanac/criticaltable.h"

namespace almanac {

namespace {

using Result = Outcome<long long>;

// Takes altitude corrections from the printed tables as a navigator would, in whole tenths. Each
// table is built at its first use, kept in a function's static and only read after that. Sun, star
// and dip figures come from the row whose range holds the argument; the Moon's are interpolated in
// altitude and HP, the additional correction in altitude alone. Altitudes are in tenths of a
// minute too, 600 to the degree, so 90° is 54000. What lies outside a table is refused, except the
// Moon's HP, which is held to its range.
constexpr long long lastAltitudeTenths = 90 * 600;
// Ha runs in steps of 30.0' and HP from 54.0 to 61.5 by 0.3. The steps must match the rows of
// moonCorrectionTable, because the corners of a cell are looked up by exact key.
constexpr long long moonHaStep = 300, moonFirstHp = 540, moonLastHp = 615, moonHpStep = 3;

const std::vector<CriticalRow>& sunTable(SunSeason season)
{
    // The first call builds both seasons, whichever is asked for.
    static const std::vector<CriticalRow> winter = sunCorrectionTable(SunSeason::OctoberToMarch);
    static const std::vector<CriticalRow> summer = sunCorrectionTable(SunSeason::AprilToSeptember);
    return season == SunSeason::OctoberToMarch ? winter : summer;
}

const std::vector<CriticalRow>& starTable()
{
    static const std::vector<CriticalRow> table = starCorrectionTable();
    return table;
}

const std::vector<CriticalRow>& metreDipTable()
{
    static const std::vector<CriticalRow> table = dipTable(HeightUnit::Metres);
    return table;
}

// The Moon's table by (Ha, HP), both in tenths.
const std::map<std::pair<long long, long long>, MoonCorrection>& moonTable()
{
    static const auto table = [] {
        std::map<std::pair<long long, long long>, MoonCorrection> m;
        for (const MoonCorrection& c : moonCorrectionTable())
            m[{c.haTenths, c.hpTenths}] = c;
        return m;
    }();
    return table;
}

const std::vector<AdditionalRefraction>& airTable()
{
    static const std::vector<AdditionalRefraction> table = additionalRefractionTable();
    return table;
}

// A null row and a row without that column are refused alike; `what` ends the message.
Result fromRow(const CriticalRow* row, std::size_t column, const char* what)
{
    if (!row || row->tenths.size() <= column)
        return Result::refused(std::string("the apparent altitude lies outside the ") + what);
    return Result::ok(row->tenths[column]);
}

Result rounded(double tenths)
{
    // roundedTenths takes whole units, hence the division; its empty result becomes a refusal.
    const auto t = roundedTenths(tenths / 10.0);
    return t ? Result::ok(*t) : Result::refused("a correction is not a number");
}

bool haInTables(long long ha) { return ha >= 0 && ha <= lastAltitudeTenths; }

Result moonCorrection(Limb limb, long long ha, long long hp)
{
    // An HP beyond the table takes the edge figure: 620 is worked as 615.
    const double hpClamped = std::clamp(double(hp), double(moonFirstHp), double(moonLastHp));
    // The lower edge of the cell. At 90° the division gives 54000, which has no row above it, so
    // min steps back to 53700 and fa becomes 1.
    const long long ha0 = std::min(ha / moonHaStep * moonHaStep, lastAltitudeTenths - moonHaStep);
    // HP 575 gives 540 + 35 / 3 * 3 = 573, the division dropping its remainder. At 615 min holds
    // the edge to 612.
    const long long hp0 =
        std::min(moonFirstHp + (static_cast<long long>(hpClamped) - moonFirstHp) / moonHpStep * moonHpStep,
                 moonLastHp - moonHpStep);
    const double fa = double(ha - ha0) / double(moonHaStep), fp = (hpClamped - double(hp0)) / double(moonHpStep);
    const auto& table = moonTable();
    double sum = 0.0;
    // The weights of the four corners add up to 1. For Ha 18100 and HP 575, fa is 1/3 and fp is
    // 2/3, so the corners weigh 2/9, 4/9, 1/9 and 2/9.
    for (const auto& [dh, wh] : {std::pair{0LL, 1.0 - fa}, std::pair{moonHaStep, fa}}) {
        for (const auto& [dp, wp] : {std::pair{0LL, 1.0 - fp}, std::pair{moonHpStep, fp}}) {
            const auto at = table.find({ha0 + dh, hp0 + dp});
            // All four corners must exist, even one whose weight is 0.
            if (at == table.end())
                return Result::refused("the apparent altitude lies outside the Moon's table");
            const MoonCorrection& c = at->second;
            // The centre takes the mean of the limbs; dividing by 2.0 keeps the half, so rounding
            // happens once, at the end.
            const double figure = limb == Limb::Lower   ? double(c.lowerTenths)
                                  : limb == Limb::Upper ? double(c.upperTenths)
                                                        : (c.lowerTenths + c.upperTenths) / 2.0;
            sum += wh * wp * figure;
        }
    }
    return rounded(sum);
}

} // namespace

SunSeason sunSeason(const CivilDate& date)
{
    return date.month >= 4 && date.month <= 9 ? SunSeason::AprilToSeptember : SunSeason::OctoberToMarch;
}

bool standardAir(double temperatureC, double pressureHpa)
{
    // The match is exact: 10.1 is not taken for 10.
    return temperatureC == standardTemperatureC && pressureHpa == standardPressureHpa;
}

Outcome<long long> dipFromTable(double heightOfEyeMetres)
{
    if (heightOfEyeMetres == 0.0)
        return Result::ok(0);
    const double centimetres = heightOfEyeMetres * 100.0;
    const auto& table = metreDipTable();
    // Written with ! so that a height that is not a number is refused too. The test comes before
    // rounding, so a height just under the table's start is not rounded up into it.
    if (!(centimetres >= double(table.front().from)) || centimetres > double(table.back().to))
        return Result::refused("the dip table covers heights of eye from 0.5 m to 30 m");
    // 2.414 m is 241.4, looked up as 241.
    return fromRow(criticalRowFor(table, std::round(centimetres)), 0, "dip table");
}

Outcome<long long> mainCorrectionFromTable(BodyKind kind, Limb limb, SunSeason season, long long ha,
                                           long long hpTenths)
{
    if (!haInTables(ha))
        return Result::refused("the apparent altitude lies outside 0° to 90°, where the tables end");
    if (kind == BodyKind::Moon)
        return moonCorrection(limb, ha, hpTenths);
    // Planets share the stars' table; hpTenths matters for the Moon alone.
    if (kind != BodyKind::Sun)
        return fromRow(criticalRowFor(starTable(), double(ha)), 0, "stars' table");
    const CriticalRow* row = criticalRowFor(sunTable(season), double(ha));
    if (limb != Limb::Centre)
        return fromRow(row, limb == Limb::Lower ? 0 : 1, "Sun's table");
    // The table has no column for the centre, so both limbs are read: 150 and -170 give a mean of
    // -10.
    const auto lower = fromRow(row, 0, "Sun's table"), upper = fromRow(row, 1, "Sun's table");
    return lower && upper ? rounded((*lower + *upper) / 2.0) : lower;
}

Outcome<long long> additionalFromTable(double temperatureC, double pressureHpa, long long ha)
{
    if (!(temperatureC >= -30.0 && temperatureC <= 40.0 && pressureHpa >= 970.0 && pressureHpa <= 1050.0))
        return Result::refused("the additional correction's table covers -30 °C to +40 °C and 970 hPa to 1050 hPa");
    if (!haInTables(ha))
        return Result::refused("the apparent altitude lies outside 0° to 90°, where the tables end");
    // The nearest ten, halves going away from zero: 14.9 °C uses 10, 15 uses 20 and -15 uses -20;
    // 1013.25 hPa uses 1010.
    const int t = int(std::lround(temperatureC / 10.0)) * 10, p = int(std::lround(pressureHpa / 10.0)) * 10;
    const AdditionalRefraction* below = nullptr;
    // Relies on each column's rows rising in Ha: `below` is the last row at or under ha, and the
    // first row above it ends the search.
    for (const AdditionalRefraction& a : airTable()) {
        if (a.temperatureC != t || a.pressureHpa != p)
            continue;
        if (a.haTenths <= ha) {
            below = &a;
            continue;
        }
        if (!below)
            break;
        // a lies above ha and `below` does not, so the divisor is at least 1. Halfway between rows
        // of -20 and -10 the result is -15.
        const double f = double(ha - below->haTenths) / double(a.haTenths - below->haTenths);
        return rounded(double(below->tenths) + f * double(a.tenths - below->tenths));
    }
    // On or past the column's last row, that row's figure holds unchanged. `below` is null when no
    // row matched or ha lies under the first.
    return below ? Result::ok(below->tenths) : Result::refused("the additional correction's table has no such column");
}

} // namespace almanac
