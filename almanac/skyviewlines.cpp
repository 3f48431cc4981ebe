// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/skyviewlines.h"

#include "almanac/almanactext.h"
#include "almanac/angleinput.h"

namespace almanac {

// Stands at the text ends of a sky view: option texts go in as one request, and a finished view
// comes out as tab-separated lines. The date, UT, latitude and longitude are parsed in that order,
// and the first to fail ends the work with its own parser's message.
Outcome<SkyViewRequest> parseSkyViewRequest(const SkyViewOptionTexts& t)
{
    using Result = Outcome<SkyViewRequest>;
    if (!t.date || !t.ut || !t.lat || !t.lon)
        return Result::refused("the bodies to take need --date, --ut, --lat and --lon");
    const auto date = parseDate(*t.date);
    if (!date)
        return Result::refused(date.error);
    const auto ut = parseUt(*t.ut);
    if (!ut)
        return Result::refused(ut.error);
    const auto lat = parseNorthSouth(*t.lat, "latitude");
    if (!lat)
        return Result::refused(lat.error);
    const auto lon = parseEastWest(*t.lon, "longitude");
    if (!lon)
        return Result::refused(lon.error);
    SkyViewRequest r;
    r.instant = Instant{*date, *ut};
    r.latitudeDegrees = *lat;
    r.longitudeEastDegrees = *lon;
    return Result::ok(r);
}

std::vector<std::string> skyViewLines(const SkyView& view)
{
    std::vector<std::string> lines{"Body\tHc\tZn\tMag"};
    // A body without a magnitude still gets its last tab, so each line keeps four fields.
    for (const SkyBody& b : view.bodies)
        lines.push_back(b.name + '\t' + formatDegreesMinutes(b.hcDegrees) + '\t' + formatAzimuth(b.znDegrees) + '\t'
                        + (b.magnitude ? formatMinutes(*b.magnitude) : std::string()));
    std::string best = "none";
    if (view.bestThree) {
        best.clear();
        // The three are indices, so they hold only for the `bodies` of the same view in its
        // present order.
        for (std::size_t i : *view.bestThree)
            best += (best.empty() ? "" : ", ") + view.bodies[i].name;
    }
    lines.push_back("Best three\t" + best);
    return lines;
}

} // namespace almanac
