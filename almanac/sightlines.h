// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/outcome.h"
#include "almanac/sight.h"

#include <optional>
#include <string>
#include <vector>

namespace almanac {

// The lines the command line prints: one quantity a line, its label, a blank, its value.
//   almanac: Body, Date, UT, GHA, Dec, SHA (stars), GHA Aries, SD (Sun, Moon),
//            HP (Moon, Venus, Mars); for Aries only Body, Date, UT, GHA Aries.
//   reduce:  the almanac lines (with a body), LHA, Hc, Zn, and with an Hs: Hs, IC, Dip,
//            Ha, Refraction, SD (Sun, Moon), Parallax, Ho, Intercept.
Outcome<std::vector<std::string>> almanacLines(const AlmanacRequest& request, const StarCatalogue& catalogue);
Outcome<std::vector<std::string>> reduceLines(const SightRequest& request, const StarCatalogue& catalogue);

// The option texts as the command line gives them, unparsed; absent when not given.
struct SightOptionTexts {
    std::optional<std::string> body, date, ut;
    std::optional<std::string> lat, lon, dec, lha, gha;
    std::optional<std::string> hs, ic, height, limb, temp, pressure;
};

// The requests the texts ask for, or the first refusal. --almanac needs --body, --date
// and --ut. --reduce needs --lat, and either --body, --date, --ut and --lon, or --dec
// with --lha (or --gha and --lon); the corrections' options count only with --hs.
Outcome<AlmanacRequest> parseAlmanacRequest(const SightOptionTexts& texts, const StarCatalogue& catalogue);
Outcome<SightRequest> parseSightRequest(const SightOptionTexts& texts, const StarCatalogue& catalogue);

} // namespace almanac
