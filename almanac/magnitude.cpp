// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/magnitude.h"

#include "almanac/skyframe.h"
#include "almanac/solarsystem.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace almanac {

namespace {

// Meeus's expressions for the globe: m = V0 + 5 log10(r Δ) + a i + b i² + c i³, r and Δ
// the distances from the Sun and the Earth in au, i the phase angle in degrees.
struct GlobeModel {
    BodyKind kind;
    double v0, a, b, c;
};
constexpr GlobeModel globeModels[] = {
    {BodyKind::Venus, -4.40, 0.0009, 0.000239, -0.00000065},
    {BodyKind::Mars, -1.52, 0.016, 0.0, 0.0},
    {BodyKind::Jupiter, -9.40, 0.005, 0.0, 0.0},
    {BodyKind::Saturn, -8.88, 0.0, 0.0, 0.0},
};

// The rings add Meeus's terms: -2.60 sin|B| + 1.25 sin^2 B, B the rings' tilt to the line
// of sight, from the north pole of Saturn (IAU Working Group on Cartographic Coordinates,
// 2009: RA 40.589°, Dec 83.537°, J2000; its drift of 0.04° a century is left out).
double saturnRingsMagnitude(const double astrometric[3])
{
    double pole[3];
    eraS2c(40.589 * ERFA_DD2R, 83.537 * ERFA_DD2R, pole);
    const double sinB = std::fabs(eraPdp(pole, const_cast<double*>(astrometric)) / eraPm(const_cast<double*>(astrometric)));
    return -2.60 * sinB + 1.25 * sinB * sinB;
}

bool outsideTheAlmanac(const Instant& instant)
{
    return !dateProblem(instant.date).empty() || !std::isfinite(instant.utSeconds) || instant.utSeconds < 0.0
        || instant.utSeconds >= 86400.0;
}

// The frame is made only for a planet, and only when asked.
template <typename Frame>
std::optional<double> magnitudeOf(const Body& body, const Instant& instant, const StarCatalogue& catalogue,
                                  const Frame& frame)
{
    if (outsideTheAlmanac(instant))
        return std::nullopt;
    if (body.kind == BodyKind::Star) {
        if (body.star < 0 || static_cast<std::size_t>(body.star) >= catalogue.stars.size())
            return std::nullopt;
        return catalogue.stars[static_cast<std::size_t>(body.star)].visualMagnitude;
    }
    const bodies::BodyRow* row = bodies::bodyRowOfKind(body.kind);
    if (!row || row->magnitude != bodies::MagnitudeSource::PlanetModel)
        return std::nullopt;
    const SkyFrame& f = frame();
    double place[3];
    astrometricGeocentric(body.kind, f, place);
    return planetMagnitude(body.kind, f, place);
}

} // namespace

std::optional<double> planetMagnitude(BodyKind kind, const SkyFrame& frame, const double astrometric[3])
{
    const auto model = std::find_if(std::begin(globeModels), std::end(globeModels),
                                    [kind](const GlobeModel& m) { return m.kind == kind; });
    if (model == std::end(globeModels))
        return std::nullopt;
    // The planet's place is its heliocentric one when the light left less the Earth's now.
    double helio[3];
    for (int i = 0; i < 3; ++i)
        helio[i] = astrometric[i] + frame.earthHelio[0][i];
    const double r = eraPm(helio);
    const double delta = eraPm(const_cast<double*>(astrometric));
    const double sunEarth = eraPm(const_cast<double*>(frame.earthHelio[0]));
    const double cosPhase = std::clamp((r * r + delta * delta - sunEarth * sunEarth) / (2.0 * r * delta), -1.0, 1.0);
    const double i = std::acos(cosPhase) * ERFA_DR2D;
    double m = model->v0 + 5.0 * std::log10(r * delta) + i * (model->a + i * (model->b + i * model->c));
    if (kind == BodyKind::Saturn)
        m += saturnRingsMagnitude(astrometric);
    return m;
}

std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue)
{
    std::optional<SkyFrame> frame;
    return magnitudeOf(body, instant, catalogue, [&]() -> const SkyFrame& {
        if (!frame)
            frame = skyFrameAt(instant);
        return *frame;
    });
}

std::optional<double> visualMagnitude(const Body& body, const Instant& instant, const StarCatalogue& catalogue,
                                      const SkyFrame& frame)
{
    return magnitudeOf(body, instant, catalogue, [&]() -> const SkyFrame& { return frame; });
}

} // namespace almanac
