// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/corrections.h"

#include <cmath>
#include <numbers>

namespace almanac {

namespace {

// Carries a sextant altitude through to the observed altitude, keeping every step for display. The
// inputs are checked first, then index correction and dip give the apparent altitude, from which
// refraction and parallax are both computed. The corrections are stored with their signs, so they
// are simply added.
constexpr double degToRad = std::numbers::pi / 180.0;

double limbSign(Limb limb)
{
    switch (limb) {
    case Limb::Lower: return 1.0;
    case Limb::Upper: return -1.0;
    case Limb::Centre: return 0.0;
    }
    return 0.0;
}

} // namespace

Outcome<AltitudeCorrections> correctAltitude(const SightConditions& s, const BodyDisc& disc)
{
    using Result = Outcome<AltitudeCorrections>;
    const double inputs[] = {s.hsDegrees, s.indexCorrectionMinutes, s.heightOfEyeMetres, s.temperatureC,
                             s.pressureHpa, disc.sdMinutes, disc.hpMinutes};
    for (double v : inputs) {
        // This comes before the range tests because comparisons with NaN are false and would let
        // it through.
        if (!std::isfinite(v))
            return Result::refused("a figure of the sight is not a number");
    }
    if (s.heightOfEyeMetres < 0.0)
        return Result::refused("the height of eye is below 0");
    // Keeps the divisor 273 + T in the refraction above zero.
    if (s.temperatureC <= -273.0 || s.pressureHpa <= 0.0)
        return Result::refused("the temperature or pressure is not a possible one");

    AltitudeCorrections c;
    c.hsDegrees = s.hsDegrees;
    c.indexCorrectionMinutes = s.indexCorrectionMinutes;
    // A height of 9 m gives -1.76 × 3 = -5.28 minutes.
    c.dipMinutes = -1.76 * std::sqrt(s.heightOfEyeMetres);
    c.haDegrees = s.hsDegrees + (c.indexCorrectionMinutes + c.dipMinutes) / 60.0;
    if (c.haDegrees < 0.0)
        return Result::refused("the apparent altitude is below 0°");
    if (c.haDegrees > 90.0)
        return Result::refused("the apparent altitude is above 90°");
    // The added term keeps the tangent away from zero at the horizon: at Ha 0 the argument is
    // 7.31/4.4, about 1.66°, and the result about 34.5 minutes.
    const double bennett = 1.0 / std::tan((c.haDegrees + 7.31 / (c.haDegrees + 4.4)) * degToRad);
    c.refractionMinutes = -bennett * (s.pressureHpa / 1010.0) * (283.0 / (273.0 + s.temperatureC));
    c.sdMinutes = limbSign(s.limb) * disc.sdMinutes;
    c.parallaxMinutes = disc.hpMinutes * std::cos(c.haDegrees * degToRad);
    c.hoDegrees = c.haDegrees + (c.refractionMinutes + c.sdMinutes + c.parallaxMinutes) / 60.0;
    return Result::ok(c);
}

} // namespace almanac
