// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/correctionlines.h"
#include "almanac/latitudesight.h"
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace almanac {

// The option texts of a latitude sight as the command line gives them, unparsed.
struct LatitudeOptionTexts {
    std::optional<std::string> date, ut, lat, lon, bearing;
    CorrectionOptionTexts corrections;
};

// --noon needs --date and --lon; --lat (the DR) and --bearing N|S tell the Sun's
// bearing; the corrections' options count only with --hs. --ut has no place.
Outcome<NoonSightRequest> parseNoonSightRequest(const LatitudeOptionTexts& texts);
// --polaris needs --date, --ut, --lon and --hs; --lat (the DR, north) is optional.
// --bearing has no place.
Outcome<PolarisSightRequest> parsePolarisSightRequest(const LatitudeOptionTexts& texts);

// "Sun meridian passage 12:08" (UT to the minute), "Dec S 23 25.8" (at the passage),
// and with an Hs the corrections (correctionlines.h) and "Latitude N 38 00.2".
std::vector<std::string> noonSightLines(const NoonSightWork& work);
Outcome<std::vector<std::string>> noonSightLines(const NoonSightRequest& request);
// The almanac lines of Polaris as --almanac prints them, the corrections and
// "Latitude N 41 12.3".
Outcome<std::vector<std::string>> polarisSightLines(const PolarisSightRequest& request, const StarCatalogue& catalogue);

} // namespace almanac
