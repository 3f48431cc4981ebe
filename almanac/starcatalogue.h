// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/outcome.h"

#include <optional>
#include <string>
#include <vector>

namespace almanac {

// One star as the catalogue file gives it: ICRS place at epoch J2000.0 and its motion.
struct CatalogueStar {
    std::string name;             // as the Body box lists it
    double raHours = 0.0;
    double decDegrees = 0.0;
    double pmRaCosDecMasPerYear = 0.0;  // proper motion in RA times cos Dec
    double pmDecMasPerYear = 0.0;
    double parallaxMas = 0.0;
    double radialVelocityKmS = 0.0;
    std::optional<double> visualMagnitude;  // V; absent when the line gives none
};

// The stars of stars.txt: read once, then handed to every computation.
struct StarCatalogue {
    std::vector<CatalogueStar> stars;
    // The index of the star of that name, in any letter case; -1 when there is none.
    int find(const std::string& name) const;
};

// The file's text: '#' lines are comments; each other line holds seven tab-separated
// fields (name, RA h, Dec °, pm RA·cos Dec mas/yr, pm Dec mas/yr, parallax mas, RV km/s)
// and an eighth, the visual magnitude, where the file gives it.
// A malformed line refuses the whole text, naming the line.
Outcome<StarCatalogue> parseStarCatalogue(const std::string& text);
// Reads and parses the file; a file that cannot be read is refused with its path.
Outcome<StarCatalogue> loadStarCatalogue(const std::string& path);

} // namespace almanac
