// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/latitudesight.h"

#include "almanac/body.h"
#include "almanac/reduction.h"
#include "almanac/sight.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace almanac {

namespace {

constexpr double degToRad = std::numbers::pi / 180.0;
constexpr double latitudeSolvedTo = 1e-7; // degrees

bool longitudeProblem(double lonE) { return !std::isfinite(lonE) || std::fabs(lonE) > 180.0; }

// Hc at a latitude for a fixed declination and LHA, degrees.
double hcAt(double latitude, double dec, double lha)
{
    const auto r = reduce(latitude, dec, lha);
    return r ? r->hcDegrees : -90.0;
}

// The latitude in [lo, hi] where Hc − Ho changes sign, the bracket halved; Hc rising
// from lo to hi when `rising`.
double halve(double lo, double hi, double dec, double lha, double ho, bool rising)
{
    while (hi - lo > latitudeSolvedTo) {
        const double mid = 0.5 * (lo + hi);
        ((hcAt(mid, dec, lha) < ho) == rising ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

} // namespace

Outcome<NoonSightWork> workNoonSight(const NoonSightRequest& request)
{
    using Result = Outcome<NoonSightWork>;
    if (longitudeProblem(request.longitudeEastDegrees))
        return Result::refused("the longitude lies beyond 180°");
    if (request.drLatitudeDegrees
        && (!std::isfinite(*request.drLatitudeDegrees) || std::fabs(*request.drLatitudeDegrees) > 90.0))
        return Result::refused("the latitude lies beyond 90°");
    // The passage does not depend on the latitude; the DR's, or the equator's.
    const auto day = dayEvents(request.drLatitudeDegrees.value_or(0.0), request.longitudeEastDegrees, request.date);
    if (!day)
        return Result::refused(day.error);
    if (day->sunMeridianPassage.state != EventState::At)
        return Result::refused("the Sun makes no meridian passage on that UT day at that longitude");
    NoonSightWork w;
    w.passage = day->sunMeridianPassage;
    // A passage that rounds into the day from its edge is worked at the day's first or last second.
    const double ut = std::clamp(w.passage.utSeconds, 0.0, 86399.0);
    const auto entry = almanacEntry(Body{BodyKind::Sun, -1}, Instant{request.date, ut}, StarCatalogue{});
    if (!entry)
        return Result::refused(entry.error);
    w.entry = *entry;
    if (request.drLatitudeDegrees) {
        if (*request.drLatitudeDegrees != w.entry.decDegrees)
            w.bearing = *request.drLatitudeDegrees > w.entry.decDegrees ? MeridianBearing::South
                                                                         : MeridianBearing::North;
    } else {
        w.bearing = request.bearing;
    }
    if (!request.sight)
        return Result::ok(w);
    if (!w.bearing)
        return Result::refused(request.drLatitudeDegrees
                                   ? "the DR latitude is the Sun's declination, where the Sun passes the zenith: "
                                     "give --bearing N or S instead"
                                   : "the noon latitude needs the Sun's bearing: give --lat (the DR) or --bearing N or S");
    const auto c = correctAltitude(*request.sight, bodyDisc(BodyKind::Sun, w.entry));
    if (!c)
        return Result::refused(c.error);
    w.corrections = *c;
    const double zenithDistance = 90.0 - c->hoDegrees;
    const double latitude =
        *w.bearing == MeridianBearing::South ? w.entry.decDegrees + zenithDistance : w.entry.decDegrees - zenithDistance;
    if (std::fabs(latitude) > 90.0)
        return Result::refused("no latitude gives that meridian altitude with the Sun bearing "
                               + std::string(*w.bearing == MeridianBearing::South ? "south" : "north"));
    w.latitudeDegrees = latitude;
    return Result::ok(w);
}

Outcome<PolarisSightWork> workPolarisSight(const PolarisSightRequest& request, const StarCatalogue& catalogue)
{
    using Result = Outcome<PolarisSightWork>;
    if (longitudeProblem(request.longitudeEastDegrees))
        return Result::refused("the longitude lies beyond 180°");
    if (const auto& dr = request.drLatitudeDegrees) {
        if (!std::isfinite(*dr) || std::fabs(*dr) > 90.0)
            return Result::refused("the latitude lies beyond 90°");
        if (*dr < 0.0)
            return Result::refused("the latitude by Polaris is for the northern hemisphere: the DR latitude is south");
    }
    const Outcome<Body> polaris = findBody("Polaris", catalogue, AriesUse::Refused);
    if (!polaris)
        return Result::refused("the star catalogue lacks Polaris");
    const auto entry = almanacEntry(*polaris, request.instant, catalogue);
    if (!entry)
        return Result::refused(entry.error);
    PolarisSightWork w;
    w.entry = *entry;
    const auto c = correctAltitude(request.sight, bodyDisc(BodyKind::Star, w.entry));
    if (!c)
        return Result::refused(c.error);
    w.corrections = *c;

    const double dec = w.entry.decDegrees;
    const double lha = localHourAngle(w.entry.ghaDegrees, request.longitudeEastDegrees);
    // sin Hc = R cos(L − λ) with λ = atan2(sin d, cos d cos LHA): Hc rises with the
    // latitude from the south pole up to λ (where Polaris culminates on this hour circle)
    // and falls beyond it.
    const double d = dec * degToRad, t = lha * degToRad;
    const double peak = std::min(std::atan2(std::sin(d), std::cos(d) * std::cos(t)) / degToRad, 90.0);
    const double ho = c->hoDegrees;
    const double highest = hcAt(peak, dec, lha);
    if (ho > highest + latitudeSolvedTo || ho < hcAt(-90.0, dec, lha))
        return Result::refused("Polaris reaches that altitude at no latitude at that longitude and instant");
    double latitude = ho >= highest ? peak : halve(-90.0, peak, dec, lha, ho, true);
    // Beyond the peak a second latitude may give the same altitude; the DR chooses.
    if (request.drLatitudeDegrees && peak < 90.0 && ho >= hcAt(90.0, dec, lha) && ho < highest) {
        const double other = halve(peak, 90.0, dec, lha, ho, false);
        if (std::fabs(other - *request.drLatitudeDegrees) < std::fabs(latitude - *request.drLatitudeDegrees))
            latitude = other;
    }
    w.latitudeDegrees = latitude;
    return Result::ok(w);
}

} // namespace almanac
