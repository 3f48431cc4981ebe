// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/moonage.h"

#include "almanac/skyframe.h"
#include "almanac/solarsystem.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace almanac {

namespace {

constexpr double degToRad = ERFA_DPI / 180.0;
// The mean rate at which the Moon gains on the Sun, about 0.508° an hour.
constexpr double synodicDegreesPerHour = 360.0 / (29.530589 * 24.0);

struct Place {
    double ra = 0.0, dec = 0.0, km = 0.0;   // radians, km
};

struct SunMoon {
    Place sun, moon;
};

double eclipticLongitude(const Place& p, double obliquity)
{
    return std::atan2(std::sin(p.ra) * std::cos(obliquity) + std::tan(p.dec) * std::sin(obliquity), std::cos(p.ra));
}

// Holds a reference to the day's tracks, so the DaySky must outlive it; hours count from jd0 and
// may be negative.
class PhaseSky {
public:
    PhaseSky(const DaySky& sky, double jd0) : sky_(sky), jd0_(jd0) {}

    SunMoon at(double hours) const
    {
        SunMoon s;
        // The tracks serve only within their hours. A search for the new moon can go back weeks,
        // and there the places are worked from the ephemeris.
        if (hours >= double(sky_.moon.firstHour) && hours <= double(sky_.sun.lastHour())) {
            const auto place = [&](const HourlyTrack& b) {
                // GHA Aries less the body's GHA may fall outside 0° to 360°; that does no harm, as
                // the right ascension is used only through sines and cosines.
                const double ra = sky_.aries.interpolate(sky_.aries.gha, hours) - b.interpolate(b.gha, hours);
                return Place{ra * degToRad, b.interpolate(b.dec, hours) * degToRad, b.interpolate(b.km, hours)};
            };
            s.sun = place(sky_.sun);
            s.moon = place(sky_.moon);
            return s;
        }
        const SkyFrame frame = skyFrameAt(jd0_, hours / 24.0);
        apparentPlace(BodyKind::Sun, frame, s.sun.ra, s.sun.dec, s.sun.km);
        apparentPlace(BodyKind::Moon, frame, s.moon.ra, s.moon.dec, s.moon.km);
        return s;
    }

    // The Moon's ecliptic longitude less the Sun's, degrees in (−180, 180].
    double elongation(double hours) const
    {
        const SunMoon s = at(hours);
        const double eps = eraObl06(jd0_, hours / 24.0);
        const double e = (eclipticLongitude(s.moon, eps) - eclipticLongitude(s.sun, eps)) / degToRad;
        // Wrapped about zero so that the elongation passes smoothly through 0 at new moon, as the
        // secants need; the jump of 360° falls at full moon.
        return std::remainder(e, 360.0);
    }

private:
    const DaySky& sky_;
    double jd0_;
};

// The new moon nearest `guess`, by secants on the elongation (it grows 10° to 15° a day).
double newMoonNear(const PhaseSky& sky, double guess)
{
    double t0 = guess, e0 = sky.elongation(t0);
    double t1 = t0 - e0 / synodicDegreesPerHour;
    for (int round = 0; round < 8; ++round) {
        const double e1 = sky.elongation(t1);
        // 1e-5° is about 0.07 s at the mean rate. Equal elongations would make the secant below
        // divide by zero.
        if (std::fabs(e1) < 1e-5 || e1 == e0)
            break;
        const double next = t1 - e1 * (t1 - t0) / (e1 - e0);
        t0 = t1;
        e0 = e1;
        t1 = next;
    }
    return t1;
}

} // namespace

MoonPhase moonPhaseAt(const DaySky& daySky, double jd0, double hours, NewMoonSearch& search)
{
    const PhaseSky sky(daySky, jd0);
    const SunMoon s = sky.at(hours);
    MoonPhase phase;
    // Meeus, Astronomical Algorithms, 48.2 and 48.3: the phase angle from the elongation.
    const double cosPsi = std::sin(s.sun.dec) * std::sin(s.moon.dec)
        + std::cos(s.sun.dec) * std::cos(s.moon.dec) * std::cos(s.sun.ra - s.moon.ra);
    const double psi = std::acos(cosPsi < -1.0 ? -1.0 : cosPsi > 1.0 ? 1.0 : cosPsi);
    // Near new moon psi is about 0, the second argument is negative, i nears 180° and the fraction
    // 0; near full moon i nears 0 and the fraction 1.
    const double i = std::atan2(s.sun.km * std::sin(psi), s.moon.km - s.sun.km * std::cos(psi));
    phase.illuminatedFraction = (1.0 + std::cos(i)) / 2.0;

    double elongation = sky.elongation(hours);
    // Counted forward from the last new moon: −90° becomes 270°, about 22.1 days at the mean rate.
    if (elongation < 0.0)
        elongation += 360.0;
    const double sinceGuess = elongation / synodicDegreesPerHour;
    // The new moon found for an earlier instant holds unless a later one came between:
    // within a month, an elongation that has not gone round since.
    std::optional<double> known;
    if (search.knownNewMoonJd)
        known = (*search.knownNewMoonJd - jd0) * 24.0;
    // The last test compares the mean-rate guess with the known new moon: more than five days
    // later means another one came between. The slack is there because the true motion strays from
    // the mean.
    if (!known || hours - *known > 30.0 * 24.0 || hours < *known || hours - sinceGuess > *known + 24.0 * 5.0) {
        known = newMoonNear(sky, hours - sinceGuess);
        search.knownNewMoonJd = jd0 + *known / 24.0;
    }
    phase.ageDays = (hours - *known) / 24.0;
    return phase;
}

} // namespace almanac
