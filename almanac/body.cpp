// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/body.h"

#include "almanac/textcase.h"

namespace almanac {

namespace {

// Turns a typed name into a Body and a Body back into its printed name. One table serves both
// directions for the solar system and Aries, while stars are looked up in the catalogue passed in
// and held by index, so a Body must be used with the catalogue that produced it. The table is
// searched first and wins over a star of the same name.
struct NamedKind {
    BodyKind kind;
    const char* name;
};

const NamedKind namedKinds[] = {
    {BodyKind::Sun, "Sun"},         {BodyKind::Moon, "Moon"},       {BodyKind::Venus, "Venus"},
    {BodyKind::Mars, "Mars"},       {BodyKind::Jupiter, "Jupiter"}, {BodyKind::Saturn, "Saturn"},
    {BodyKind::Aries, "Aries"},
};

} // namespace

Outcome<Body> findBody(const std::string& name, const StarCatalogue& catalogue, AriesUse aries)
{
    const std::string wanted = trimmed(name);
    for (const NamedKind& k : namedKinds) {
        if (!equalIgnoringCase(wanted, k.name))
            continue;
        // Leaving the loop instead of refusing at once still gives the catalogue a chance at the
        // name; without a match there it ends as an unknown body.
        if (k.kind == BodyKind::Aries && aries == AriesUse::Refused)
            break;
        return Outcome<Body>::ok(Body{k.kind, -1});
    }
    if (const int star = catalogue.find(wanted); star >= 0)
        return Outcome<Body>::ok(Body{BodyKind::Star, star});
    return Outcome<Body>::refused("unknown body \"" + name + "\"");
}

std::string bodyName(const Body& body, const StarCatalogue& catalogue)
{
    // An index outside the catalogue prints "?" and is not used to read the vector.
    if (body.kind == BodyKind::Star)
        return body.star >= 0 && static_cast<std::size_t>(body.star) < catalogue.stars.size()
            ? catalogue.stars[static_cast<std::size_t>(body.star)].name
            : std::string("?");
    for (const NamedKind& k : namedKinds) {
        if (k.kind == body.kind)
            return k.name;
    }
    return "?";
}

bool hasSemiDiameter(BodyKind kind) { return kind == BodyKind::Sun || kind == BodyKind::Moon; }

bool hasHorizontalParallax(BodyKind kind)
{
    return kind == BodyKind::Moon || kind == BodyKind::Venus || kind == BodyKind::Mars;
}

} // namespace almanac
