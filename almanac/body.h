// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"
#include "bodies/bodytable.h"

#include <string>

namespace almanac {

using BodyKind = bodies::BodyKind;

// A body of the almanac; a star is named by its index in the star catalogue.
struct Body {
    BodyKind kind = BodyKind::Sun;
    int star = -1;
};

enum class AriesUse { Refused, Allowed };

// The body of that name (its Body box spelling or another the body table accepts), in
// any letter case, blanks at either end ignored: the six of the solar system, a star of
// the catalogue, or (when allowed) Aries. A star of the catalogue that the table does
// not know is found by its catalogue name. Names are given back as the Body box lists them.
Outcome<Body> findBody(const std::string& name, const StarCatalogue& catalogue, AriesUse aries);
std::string bodyName(const Body& body, const StarCatalogue& catalogue);

// What places a body of that kind, from the body table: the star catalogue for a star.
bodies::Theory bodyTheory(BodyKind kind);

bool hasSemiDiameter(BodyKind kind);       // Sun, Moon
bool hasHorizontalParallax(BodyKind kind); // Moon, Venus, Mars

} // namespace almanac
