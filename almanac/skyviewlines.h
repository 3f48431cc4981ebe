// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/civiltime.h"
#include "almanac/outcome.h"
#include "almanac/skyview.h"
#include "almanac/starcatalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace almanac {

// The sky asked for at a place and instant.
struct SkyViewRequest {
    Instant instant;
    double latitudeDegrees = 0.0;       // north positive
    double longitudeEastDegrees = 0.0;  // east positive
};

// The option texts as the command line gives them, unparsed; absent when not given.
struct SkyViewOptionTexts {
    std::optional<std::string> date, ut, lat, lon;
};

// Needs all four: --date YYYY-MM-DD, --ut H:MM[:SS], --lat (N or S), --lon (E or W).
Outcome<SkyViewRequest> parseSkyViewRequest(const SkyViewOptionTexts& texts);

// Tab-separated lines: the header "Body\tHc\tZn\tMag", one line a body in order of Zn
// ("Kochab\t34 12.5\t12.3\t2.1": Hc as the reduction prints it, Zn and the magnitude
// with one decimal, the magnitude empty where there is none), then "Best three\t" and
// the three names in order of Zn joined by ", ", or "none".
std::vector<std::string> skyViewLines(const SkyView& view);

} // namespace almanac
