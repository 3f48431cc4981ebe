// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sight reduction tables with whole degrees of latitude, LHA and declination: for one
// latitude and LHA, every declination 0°–89° of the same and of contrary name to the
// latitude. Hc and Z come from the reduction routine (almanac/reduction.h), rounded as
// the almanac's forms round (almanac/almanactext.h).
//
//   Hc  tenths of an arc-minute, negative below the horizon
//   d   the tabulated Hc at the next whole degree of declination of the same name, less
//       this one: what a navigator adds per degree, so Hc + d is the next line exactly
//   Z   the azimuth angle, tenths of a degree 0–180, from the latitude's own pole (north
//       for the equator) towards east or west: Zn = Z or 360 − Z in north latitudes,
//       180 − Z or 180 + Z in south, east of the meridian when LHA > 180
//   the double-second-difference mark where the second difference of Hc over declination
//       at the entry, Hc(d − 1°) − 2 Hc(d) + Hc(d + 1°) unrounded, exceeds 0.6′ either way:
//       there linear interpolation in declination may be out by more than 0.1′ or so

#include <array>
#include <string>
#include "almanac/outcome.h"

namespace almanac {

enum class DeclinationName { Same, Contrary };

struct ReductionEntry {
    long long hcTenths = 0;
    long long dTenths = 0;
    long long zTenths = 0;
    bool secondDifferenceMark = false;
};

inline constexpr int reductionTableDeclinations = 90;   // 0°–89°
inline constexpr int reductionTableLastLatitude = 89;   // 89° N to 89° S: at the pole Z means nothing

// One LHA's column: the entries by declination 0–89, for each name.
struct ReductionColumn {
    std::array<ReductionEntry, reductionTableDeclinations> same;
    std::array<ReductionEntry, reductionTableDeclinations> contrary;
    const ReductionEntry& at(DeclinationName name, int declination) const
    {
        return (name == DeclinationName::Same ? same : contrary)[std::size_t(declination)];
    }
};

// For a whole latitude (north positive, within 89°) and a whole LHA (0–359).
Outcome<ReductionColumn> reductionColumn(int latitude, int lha);

// "38N", "0N" (the equator counts as north), "12S".
std::string latitudeLabel(int latitude);

// A whole degree of latitude the tables hold, from its text as parseNorthSouth reads it
// ("38N", "12 S"), north positive; or why not, for the caller to put after the field's name.
Outcome<int> parseTableLatitude(const std::string& text);

} // namespace almanac
