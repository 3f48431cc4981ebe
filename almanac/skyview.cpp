// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/skyview.h"

#include "almanac/bestthree.h"
#include "almanac/daysamples.h"
#include "almanac/ephemeris.h"
#include "almanac/ephemerisframe.h"
#include "almanac/magnitude.h"
#include "almanac/reduction.h"
#include "almanac/solarsystem.h"
#include "bodies/textcase.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace almanac {

namespace {

// ERFA works in radians, the almanac's entries and the reduction in degrees.
constexpr double radToDeg = 180.0 / ERFA_DPI;

// A body's GHA and declination in the frame, degrees, and its magnitude.
struct Placed {
    double ghaDegrees = 0.0;
    double decDegrees = 0.0;
    std::optional<double> magnitude;
};

Placed placed(const Body& body, const SkyFrame& frame, const StarCatalogue& catalogue, const DaySamples* samples)
{
    if (body.kind == BodyKind::Star) {
        const AlmanacEntry e = almanacEntryInFrame(body, frame, catalogue);
        return {e.ghaDegrees, e.decDegrees, catalogue.stars[std::size_t(body.star)].visualMagnitude};
    }
    // The Sun, the Moon and the planets: one astrometric place serves the position and
    // the magnitude.
    double astrometric[3], ra = 0.0, dec = 0.0, km = 0.0;
    astrometricGeocentric(body.kind, frame, astrometric, samples ? samples->theory(body.kind) : nullptr);
    apparentFromAstrometric(frame, astrometric, ra, dec, km);
    // GHA is sidereal time less right ascension, and eraAnp wraps it into [0, 2π): GAST 30° and RA
    // 50° give 340°.
    return {eraAnp(frame.gast - ra) * radToDeg, dec * radToDeg, planetMagnitude(body.kind, frame, astrometric)};
}

} // namespace

Outcome<SkyView> skyView(double latitudeDegrees, double longitudeEastDegrees, const Instant& instant,
                         const StarCatalogue& catalogue, DaySamples* samples)
{
    using Result = Outcome<SkyView>;
    // The finite test is needed because a NaN compares false with 90 and would pass the range
    // check alone.
    if (!std::isfinite(latitudeDegrees) || std::fabs(latitudeDegrees) > 90.0)
        return Result::refused("the latitude lies beyond 90°");
    if (!std::isfinite(longitudeEastDegrees) || std::fabs(longitudeEastDegrees) > 180.0)
        return Result::refused("the longitude lies beyond 180°");
    // The almanac refuses an instant it does not cover (the Sun's entry says why); the
    // bodies share one frame of the instant.
    if (!dateProblem(instant.date).empty() || !std::isfinite(instant.utSeconds) || instant.utSeconds < 0.0
        || instant.utSeconds >= 86400.0) {
        // Asked for its refusal text only. Should the Sun's entry succeed all the same, the
        // instant is still refused, with the general message.
        const Outcome<AlmanacEntry> sun = almanacEntry(Body{BodyKind::Sun, -1}, instant, catalogue);
        return Result::refused(sun ? std::string("the instant lies outside the almanac") : sun.error);
    }
    // Must come before frameAt, which is given only the seconds of the day and so relies on the
    // date set here.
    if (samples)
        samples->cover(instant.date);
    const SkyFrame frame = samples ? samples->frameAt(instant.utSeconds) : skyFrameAt(instant);
    SkyView view;
    // The catalogue lists its stars in the body table's order as shipped: the next one
    // is tried before a search.
    std::size_t nextStar = 0;
    for (const bodies::BodyRow& row : bodies::bodyTable()) {
        if (row.kind == BodyKind::Aries)
            continue;
        Body body{row.kind, -1};
        if (row.kind == BodyKind::Star) {
            const bool next = nextStar < catalogue.stars.size()
                && bodies::equalIgnoringCase(catalogue.stars[nextStar].name, row.boxName);
            body.star = next ? int(nextStar) : catalogue.find(std::string(row.boxName));
            // Continues after the star just found, so one star out of order costs a search without
            // spoiling the guess for those that follow it.
            nextStar = std::size_t(body.star + 1);
            if (body.star < 0)
                return Result::refused("the star catalogue lacks " + std::string(row.boxName));
        }
        const Placed p = placed(body, frame, catalogue, samples);
        const Outcome<Reduction> r =
            reduce(latitudeDegrees, p.decDegrees, localHourAngle(p.ghaDegrees, longitudeEastDegrees));
        if (!r)
            return Result::refused(r.error);
        // A body exactly at the limit is kept; lower ones never reach the list or the choice of
        // three.
        if (r->hcDegrees < listedLowestHcDegrees)
            continue;
        view.bodies.push_back(SkyBody{body, std::string(row.boxName), r->hcDegrees, r->znDegrees, p.magnitude});
    }
    // Stable, so bodies of equal azimuth stay in the body table's order and the result is
    // repeatable.
    std::stable_sort(view.bodies.begin(), view.bodies.end(),
                     [](const SkyBody& a, const SkyBody& b) { return a.znDegrees < b.znDegrees; });
    std::vector<FixCandidate> candidates;
    candidates.reserve(view.bodies.size());
    // Built after the sort and one for one, so a candidate's position is also its body's position
    // in view.bodies; reordering either list alone would break that match. The last field is false
    // for the Sun and Moon, true for stars and planets.
    for (const SkyBody& b : view.bodies)
        candidates.push_back(FixCandidate{b.hcDegrees, b.znDegrees, b.magnitude,
                                          b.body.kind != BodyKind::Sun && b.body.kind != BodyKind::Moon});
    view.bestThree = bestThree(candidates);
    return Result::ok(view);
}

} // namespace almanac
