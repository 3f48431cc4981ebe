// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/reductiontable.h"

#include <cmath>
#include <cstdlib>
#include "almanac/almanactext.h"
#include "almanac/angleinput.h"
#include "almanac/reduction.h"

namespace almanac {

namespace {

// Hc and Zn at every whole declination from 90° of contrary name to 90° of the same name,
// index 0 for −90 of the latitude's own sign: the same-name and contrary columns are one
// run through the equator, so the second difference at 0° has its neighbours.
constexpr int runLength = 181;

// Arc-minutes. Linear interpolation errs most midway between two entries, by about an eighth of
// the second difference, so 0.6′ stands for roughly 0.075′ before the rounding of the tabulated
// figures is added.
constexpr double secondDifferenceLimitMinutes = 0.6;

// Folds Zn, given in [0, 360), into 0–180 from the latitude's own pole: Zn 200° becomes 160 in
// north latitudes and 20 in south. The fold loses the side, east or west, which the reader
// recovers from the LHA.
double azimuthAngle(double znDegrees, bool southLatitude)
{
    if (!southLatitude)
        return znDegrees <= 180.0 ? znDegrees : 360.0 - znDegrees;
    return znDegrees <= 180.0 ? 180.0 - znDegrees : znDegrees - 180.0;
}

} // namespace

Outcome<ReductionColumn> reductionColumn(int latitude, int lha)
{
    if (std::abs(latitude) > reductionTableLastLatitude)
        return Outcome<ReductionColumn>::refused("the latitude is beyond 89° (the tables end there)");
    if (lha < 0 || lha > 359)
        return Outcome<ReductionColumn>::refused("the LHA is not a whole degree from 0 to 359");
    const bool south = latitude < 0;
    // The equator takes the north branch, so same name means north there. At latitude −30, index
    // 100 is 10° of the same name and goes to reduce as declination −10.
    const int sameSign = south ? -1 : 1;

    std::array<Reduction, runLength> run;
    std::array<long long, runLength> hcTenths{};
    for (int k = 0; k < runLength; ++k) {
        const int signedToSame = k - 90;   // degrees of declination of the latitude's name
        const auto r = reduce(double(latitude), double(sameSign * signedToSame), double(lha));
        if (!r)
            return Outcome<ReductionColumn>::refused(r.error);
        const auto tenths = roundedTenths(r->hcDegrees * 60.0);
        if (!tenths)
            return Outcome<ReductionColumn>::refused("the altitude is not a number");
        run[std::size_t(k)] = *r;
        hcTenths[std::size_t(k)] = *tenths;
    }

    // Needs k from 1 to 179, because the second difference reads both neighbours. The caller
    // passes as next the neighbour one degree farther from the equator on its own side.
    const auto entryAt = [&](int k, int next) {
        ReductionEntry e;
        e.hcTenths = hcTenths[std::size_t(k)];
        // Taken between the rounded altitudes; rounding the exact difference instead could leave
        // Hc + d a tenth off the next line.
        e.dTenths = hcTenths[std::size_t(next)] - e.hcTenths;
        e.zTenths = roundedTenths(azimuthAngle(run[std::size_t(k)].znDegrees, south)).value_or(0);
        // Rounded altitudes would not do here: errors of up to 0.05′ weighted 1, 2, 1 could shift
        // the result by 0.2′, a third of the limit.
        const double secondDifference = (run[std::size_t(k - 1)].hcDegrees - 2.0 * run[std::size_t(k)].hcDegrees
                                         + run[std::size_t(k + 1)].hcDegrees)
                                        * 60.0;
        e.secondDifferenceMark = std::fabs(secondDifference) > secondDifferenceLimitMinutes;
        return e;
    };
    ReductionColumn column;
    for (int dec = 0; dec < reductionTableDeclinations; ++dec) {
        // Both columns start at index 90 for declination 0 but take d in opposite directions. At
        // 89 they stand at 179 and 1, so the ends 180 and 0 serve only as neighbours.
        const int same = 90 + dec, contrary = 90 - dec;
        column.same[std::size_t(dec)] = entryAt(same, same + 1);
        column.contrary[std::size_t(dec)] = entryAt(contrary, contrary - 1);
    }
    return Outcome<ReductionColumn>::ok(column);
}

std::string latitudeLabel(int latitude)
{
    return std::to_string(std::abs(latitude)) + (latitude < 0 ? "S" : "N");
}

Outcome<int> parseTableLatitude(const std::string& text)
{
    const auto lat = parseNorthSouth(text, "latitude");
    if (!lat)
        return Outcome<int>::refused(lat.error);
    const double whole = std::round(*lat);
    // The tolerance absorbs floating-point error in the parsed angle, while 38.5 rounds to 39,
    // differs by 0.5 and is refused.
    if (std::fabs(*lat - whole) > 1e-9)
        return Outcome<int>::refused("the tables are by whole degrees of latitude, not \"" + text + "\"");
    if (std::fabs(whole) > reductionTableLastLatitude)
        return Outcome<int>::refused("the tables end at 89\u00b0, not \"" + text + "\"");
    return Outcome<int>::ok(int(whole));   // within ±89: the conversion is safe
}

} // namespace almanac
