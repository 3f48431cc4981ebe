// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/corrections.h"
#include "almanac/outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace almanac {

// The sextant altitude and its conditions as the command line gives them, unparsed;
// absent when not given (then IC 0, height 0, the lower limb, 10 °C, 1010 hPa).
struct CorrectionOptionTexts {
    std::optional<std::string> hs, ic, height, limb, temp, pressure;
};

// The sight's conditions; refuses a missing Hs and what the readers refuse.
Outcome<SightConditions> parseSightConditions(const CorrectionOptionTexts& texts);

// The lines of Hs → Ho, one a line, label, blank, value: Hs, IC, Dip, Ha, Refraction,
// SD (where the body has a semi-diameter), Parallax, Ho.
void addCorrectionLines(std::vector<std::string>& lines, const AltitudeCorrections& c, bool semiDiameter);

} // namespace almanac
