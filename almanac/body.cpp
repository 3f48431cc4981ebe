// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/body.h"

#include "bodies/textcase.h"

namespace almanac {

// Turns typed names into bodies and back, and answers questions about a kind from the body table.
// The table is asked first; the star catalogue is searched only for a star or for a name the table
// does not know. A Body carries just a catalogue index, so it has to be read with the same
// catalogue that findBody searched.
Outcome<Body> findBody(const std::string& name, const StarCatalogue& catalogue, AriesUse aries)
{
    const bodies::BodyRow* row = bodies::findBodyRow(name);
    const auto unknown = [&] { return Outcome<Body>::refused("unknown body \"" + name + "\""); };
    if (row && row->kind != BodyKind::Star) {
        if (row->kind == BodyKind::Aries && aries == AriesUse::Refused)
            return unknown();
        // The star index -1 goes with a kind that has no catalogue entry.
        return Outcome<Body>::ok(Body{row->kind, -1});
    }
    // The catalogue lists its stars under their box names.
    const std::string starName = row ? std::string(row->boxName) : bodies::trimmed(name);
    if (const int star = catalogue.find(starName); star >= 0)
        return Outcome<Body>::ok(Body{BodyKind::Star, star});
    return unknown();
}

std::string bodyName(const Body& body, const StarCatalogue& catalogue)
{
    // An index outside the catalogue, the default -1 included, gives "?" instead of a read out of
    // bounds.
    if (body.kind == BodyKind::Star)
        return body.star >= 0 && static_cast<std::size_t>(body.star) < catalogue.stars.size()
            ? catalogue.stars[static_cast<std::size_t>(body.star)].name
            : std::string("?");
    const bodies::BodyRow* row = bodies::bodyRowOfKind(body.kind);
    return row ? std::string(row->boxName) : std::string("?");
}

bodies::Theory bodyTheory(BodyKind kind)
{
    const bodies::BodyRow* row = bodies::bodyRowOfKind(kind);
    // A kind without a row is placed as a star would be.
    return row ? row->theory : bodies::Theory::StarCatalogue;
}

bool hasSemiDiameter(BodyKind kind)
{
    const bodies::BodyRow* row = bodies::bodyRowOfKind(kind);
    return row && row->radiusKm > 0.0;
}

bool hasHorizontalParallax(BodyKind kind)
{
    const bodies::BodyRow* row = bodies::bodyRowOfKind(kind);
    return row && row->horizontalParallax;
}

} // namespace almanac
