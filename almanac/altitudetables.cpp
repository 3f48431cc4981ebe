// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/altitudetables.h"

#include <cmath>
#include <numbers>
#include <optional>
#include "almanac/almanactext.h"
#include "almanac/corrections.h"
#include "almanac/ephemeris.h"

namespace almanac {

namespace {

// Builds the correction tables by running the sight correction at each argument and rounding what
// comes out. Each table function hands a figure in whole units to stepsAt, picks the steps it
// needs from the result and rounds them through roundedTenths. The Sun, star and dip tables pass
// this as a callback to criticalTable, while the Moon and additional refraction tables loop over a
// fixed grid. A refused correction travels as an empty optional and ends as an empty column list
// or a skipped row.
constexpr double degToRad = std::numbers::pi / 180.0;
constexpr long long tenthsPerDegree = 600;
constexpr long long lastAltitude = 90 * tenthsPerDegree;

// The Sight window's steps for an altitude observed from the sea's level with no index
// error: Hs is the apparent altitude.
std::optional<AltitudeCorrections> stepsAt(double haDegrees, Limb limb, const BodyDisc& disc,
                                           double temperatureC = standardTemperatureC,
                                           double pressureHpa = standardPressureHpa, double heightMetres = 0.0)
{
    SightConditions s;
    s.hsDegrees = haDegrees;
    s.heightOfEyeMetres = heightMetres;
    s.limb = limb;
    s.temperatureC = temperatureC;
    s.pressureHpa = pressureHpa;
    auto c = correctAltitude(s, disc);
    // The result is reduced to a value or nothing, the form in which the callers below test for a
    // refusal.
    return c ? std::optional<AltitudeCorrections>(*c) : std::nullopt;
}

double degreesOfTenths(long long tenthsOfMinute) { return double(tenthsOfMinute) / double(tenthsPerDegree); }

// Refraction + SD + parallax of the steps, rounded; nothing where the steps refuse.
std::optional<long long> totalTenths(const std::optional<AltitudeCorrections>& c)
{
    if (!c)
        return std::nullopt;
    // The sum is rounded once. Three steps of 0.04′ make 0.12′ and print 0.1, where rounding each
    // first would give 0.0.
    return roundedTenths(c->refractionMinutes + c->sdMinutes + c->parallaxMinutes);
}

// The columns' figures, or an empty vector when any of them is missing.
std::vector<long long> allOrNone(std::initializer_list<std::optional<long long>> figures)
{
    std::vector<long long> out;
    for (const auto& f : figures) {
        // A row is whole or absent: returning the figures gathered so far would shift a later
        // column into an earlier one's place.
        if (!f)
            return {};
        out.push_back(*f);
    }
    return out;
}

constexpr double moonRadiusInEarthRadii = moonRadiusKm / earthEquatorialRadiusKm;

double moonSemiDiameterMinutes(double hpMinutes)
{
    // Minutes go to radians for the sine and back again after the arcsine. At HP 57.0′ the ratio
    // of about 0.2724 gives an SD near 15.5′.
    return std::asin(moonRadiusInEarthRadii * std::sin(hpMinutes / 60.0 * degToRad)) / degToRad * 60.0;
}

} // namespace

double sunTableSemiDiameterMinutes(SunSeason season)
{
    return season == SunSeason::OctoberToMarch ? 16.1 : 15.9;
}

std::vector<CriticalRow> sunCorrectionTable(SunSeason season)
{
    const BodyDisc disc{sunTableSemiDiameterMinutes(season), sunHorizontalParallaxMinutes};
    // The argument stays an integer count of tenths and becomes degrees only for the calculation,
    // so 5750 is 9° 35.0′ exactly in the table. Lower limb must come before upper, since the
    // columns are known by position.
    return criticalTable(0, lastAltitude, [&](long long ha) {
        const double h = degreesOfTenths(ha);
        return allOrNone({totalTenths(stepsAt(h, Limb::Lower, disc)), totalTenths(stepsAt(h, Limb::Upper, disc))});
    });
}

std::vector<CriticalRow> starCorrectionTable()
{
    return criticalTable(0, lastAltitude, [](long long ha) {
        // Only the refraction step is read, so no semi-diameter or parallax enters this column.
        const auto c = stepsAt(degreesOfTenths(ha), Limb::Centre, BodyDisc{});
        return allOrNone({c ? roundedTenths(c->refractionMinutes) : std::nullopt});
    });
}

std::vector<CriticalRow> dipTable(HeightUnit unit)
{
    // Hundredths of a metre, or tenths of a foot.
    const bool metres = unit == HeightUnit::Metres;
    // Bounds are in the unit's own steps: 50 to 3000 hundredths is 0.50 to 30.00 m, and 20 to 1000
    // tenths is 2.0 to 100.0 ft. They must change together with metresPerUnit.
    const long long first = metres ? 50 : 20, last = metres ? 3000 : 1000;
    const double metresPerUnit = metres ? 0.01 : 0.1 * feetToMetres;
    return criticalTable(first, last, [=](long long height) {
        // Any altitude well clear of the horizon: the dip does not depend on it.
        const auto c = stepsAt(45.0, Limb::Centre, BodyDisc{}, standardTemperatureC, standardPressureHpa,
                               double(height) * metresPerUnit);
        return allOrNone({c ? roundedTenths(c->dipMinutes) : std::nullopt});
    });
}

std::vector<MoonCorrection> moonCorrectionTable()
{
    // All in tenths of a minute, as integers so that the steps do not drift and the last value is
    // reached: 181 altitudes by 26 parallaxes, at most 4706 rows, ordered by altitude and then by
    // HP.
    constexpr long long haStep = 300, firstHp = 540, lastHp = 615, hpStep = 3;
    std::vector<MoonCorrection> out;
    for (long long ha = 0; ha <= lastAltitude; ha += haStep) {
        for (long long hp = firstHp; hp <= lastHp; hp += hpStep) {
            const double hpMinutes = double(hp) / 10.0;
            const BodyDisc disc{moonSemiDiameterMinutes(hpMinutes), hpMinutes};
            const auto lower = totalTenths(stepsAt(degreesOfTenths(ha), Limb::Lower, disc));
            const auto upper = totalTenths(stepsAt(degreesOfTenths(ha), Limb::Upper, disc));
            // A row needs both limbs; if either is refused the pair is left out, so a reader
            // cannot count on a full grid.
            if (lower && upper)
                out.push_back({ha, hp, *lower, *upper});
        }
    }
    return out;
}

std::vector<AdditionalRefraction> additionalRefractionTable()
{
    // Arc-minutes of apparent altitude: where the air matters: every half degree to 2°, every degree to 10°, then sparser.
    static constexpr long long altitudeMinutes[] = {0,    30,   60,   90,   120,  180,  240,  300,  360,  420,
                                              480,  540,  600,  720,  900,  1200, 1800, 2400, 3000, 3600};
    std::vector<AdditionalRefraction> out;
    for (int t = -30; t <= 40; t += 10) {
        for (int p = 970; p <= 1050; p += 10) {
            for (long long minutes : altitudeMinutes) {
                const double ha = degreesOfTenths(minutes * 10);
                const auto standard = stepsAt(ha, Limb::Centre, BodyDisc{});
                const auto other = stepsAt(ha, Limb::Centre, BodyDisc{}, double(t), double(p));
                if (!standard || !other)
                    continue;
                // The difference is taken before rounding: 5.04′ less 4.96′ is 0.08′ and gives
                // 0.1, while two rounded figures would cancel to 0.0.
                if (const auto d = roundedTenths(other->refractionMinutes - standard->refractionMinutes))
                    out.push_back({t, p, minutes * 10, *d});
            }
        }
    }
    return out;
}

} // namespace almanac
