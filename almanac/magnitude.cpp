// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/magnitude.h"

#include "almanac/deltat.h"
#include "almanac/skyframe.h"
#include "almanac/solarsystem.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/libnova.h>

#include <cmath>

namespace almanac {

namespace {

// libnova's Saturn is the globe alone. The rings add Meeus's terms (Astronomical
// Algorithms, 2nd ed., ch. 41): -2.60 sin|B| + 1.25 sin^2 B, B the rings' tilt to the line
// of sight, from the north pole of Saturn (IAU Working Group on Cartographic Coordinates,
// 2009: RA 40.589°, Dec 83.537°, J2000; its drift of 0.04° a century is left out).
double saturnRingsMagnitude(const SkyFrame& frame)
{
    double place[3], pole[3];
    astrometricGeocentric(BodyKind::Saturn, frame, place);
    eraS2c(40.589 * ERFA_DD2R, 83.537 * ERFA_DD2R, pole);
    const double sinB = std::fabs(eraPdp(pole, place) / eraPm(place));
    return -2.60 * sinB + 1.25 * sinB * sinB;
}

// The frame is made only for Saturn's rings, and only when asked.
template <typename Frame>
std::optional<double> magnitudeOf(const Body& body, const Instant& instant, const StarCatalogue& catalogue,
                                  const Frame& frame)
{
    if (!dateProblem(instant.date).empty() || !std::isfinite(instant.utSeconds) || instant.utSeconds < 0.0
        || instant.utSeconds >= 86400.0)
        return std::nullopt;
    if (body.kind == BodyKind::Star) {
        if (body.star < 0 || static_cast<std::size_t>(body.star) >= catalogue.stars.size())
            return std::nullopt;
        return catalogue.stars[static_cast<std::size_t>(body.star)].visualMagnitude;
    }
    const bodies::BodyRow* row = bodies::bodyRowOfKind(body.kind);
    if (!row || row->magnitude != bodies::MagnitudeSource::PlanetModel)
        return std::nullopt;
    const double jdUt = julianDayAt0h(instant.date) + instant.utSeconds / 86400.0;
    const double jdTt = jdUt + deltaTSeconds(decimalYear(jdUt)) / 86400.0;
    switch (body.kind) {
    case BodyKind::Venus: return ln_get_venus_magnitude(jdTt);
    case BodyKind::Mars: return ln_get_mars_magnitude(jdTt);
    case BodyKind::Jupiter: return ln_get_jupiter_magnitude(jdTt);
    case BodyKind::Saturn: return ln_get_saturn_magnitude(jdTt) + saturnRingsMagnitude(frame());
    default: return std::nullopt;
    }
}

} // namespace

std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue)
{
    return magnitudeOf(body, instant, catalogue, [&] { return skyFrameAt(instant); });
}

std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue,
                                      const SkyFrame& frame)
{
    return magnitudeOf(body, instant, catalogue, [&]() -> const SkyFrame& { return frame; });
}

} // namespace almanac
