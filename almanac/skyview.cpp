// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/skyview.h"

#include "almanac/bestthree.h"
#include "almanac/ephemeris.h"
#include "almanac/ephemerisframe.h"
#include "almanac/magnitude.h"
#include "almanac/reduction.h"

#include <algorithm>
#include <cmath>

namespace almanac {

Outcome<SkyView> skyView(double latitudeDegrees, double longitudeEastDegrees, const Instant& instant,
                         const StarCatalogue& catalogue)
{
    using Result = Outcome<SkyView>;
    if (!std::isfinite(latitudeDegrees) || std::fabs(latitudeDegrees) > 90.0)
        return Result::refused("the latitude lies beyond 90°");
    if (!std::isfinite(longitudeEastDegrees) || std::fabs(longitudeEastDegrees) > 180.0)
        return Result::refused("the longitude lies beyond 180°");
    // The almanac refuses an instant it does not cover (the Sun's entry says why); the
    // bodies share one frame of the instant.
    if (!dateProblem(instant.date).empty() || !std::isfinite(instant.utSeconds) || instant.utSeconds < 0.0
        || instant.utSeconds >= 86400.0) {
        const Outcome<AlmanacEntry> sun = almanacEntry(Body{BodyKind::Sun, -1}, instant, catalogue);
        return Result::refused(sun ? std::string("the instant lies outside the almanac") : sun.error);
    }
    const SkyFrame frame = skyFrameAt(instant);
    SkyView view;
    for (const bodies::BodyRow& row : bodies::bodyTable()) {
        if (row.kind == BodyKind::Aries)
            continue;
        Body body{row.kind, -1};
        if (row.kind == BodyKind::Star) {
            body.star = catalogue.find(std::string(row.boxName));
            if (body.star < 0)
                return Result::refused("the star catalogue lacks " + std::string(row.boxName));
        }
        const AlmanacEntry entry = almanacEntryInFrame(body, frame, catalogue);
        const Outcome<Reduction> r =
            reduce(latitudeDegrees, entry.decDegrees, localHourAngle(entry.ghaDegrees, longitudeEastDegrees));
        if (!r)
            return Result::refused(r.error);
        if (r->hcDegrees < listedLowestHcDegrees)
            continue;
        view.bodies.push_back(
            SkyBody{body, std::string(row.boxName), r->hcDegrees, r->znDegrees, visualMagnitude(body, instant, catalogue, frame)});
    }
    std::stable_sort(view.bodies.begin(), view.bodies.end(),
                     [](const SkyBody& a, const SkyBody& b) { return a.znDegrees < b.znDegrees; });
    std::vector<FixCandidate> candidates;
    candidates.reserve(view.bodies.size());
    for (const SkyBody& b : view.bodies)
        candidates.push_back(FixCandidate{b.hcDegrees, b.znDegrees, b.magnitude,
                                          b.body.kind != BodyKind::Sun && b.body.kind != BodyKind::Moon});
    view.bestThree = bestThree(candidates);
    return Result::ok(view);
}

} // namespace almanac
