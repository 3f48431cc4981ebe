// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

#include <string>

namespace almanac {

enum class BodyKind { Sun, Moon, Venus, Mars, Jupiter, Saturn, Star, Aries };

// A body of the almanac; a star is named by its index in the star catalogue.
struct Body {
    BodyKind kind = BodyKind::Sun;
    int star = -1;
};

enum class AriesUse { Refused, Allowed };

// The body of that name, in any letter case: the six of the solar system, a star of the
// catalogue, or (when allowed) Aries. Names are given back as the Body box lists them.
Outcome<Body> findBody(const std::string& name, const StarCatalogue& catalogue, AriesUse aries);
std::string bodyName(const Body& body, const StarCatalogue& catalogue);

bool hasSemiDiameter(BodyKind kind);       // Sun, Moon
bool hasHorizontalParallax(BodyKind kind); // Moon, Venus, Mars

} // namespace almanac
