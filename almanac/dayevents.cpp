// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/dayevents.h"

#include "almanac/body.h"
#include "almanac/ephemeris.h"
#include "almanac/reduction.h"
#include "almanac/skyframe.h"
#include "almanac/solarsystem.h"

#include <erfa.h>
#include <erfam.h>

#include <array>
#include <cmath>
#include <functional>

namespace almanac {

namespace {

constexpr double degToRad = ERFA_DPI / 180.0;
constexpr double radToDeg = 180.0 / ERFA_DPI;

constexpr double nodeStepSeconds = 6.0 * 3600.0;
constexpr int nodeCount = 7;                 // −6 h to 30 h
constexpr double firstNodeSeconds = -nodeStepSeconds;
// The day's minutes run from −30 s (rounding to 00:00) to 86370 s (rounding to 24:00).
constexpr double dayStart = -30.0;
constexpr double dayEnd = 86400.0 - 30.0;
constexpr double sampleStep = 120.0;          // seconds: finer than any grazing worth a minute
constexpr double refinedTo = 0.5;             // seconds

// A body's almanac figures at the nodes: GHA unwrapped (increasing through the day),
// declination, distance.
struct Track {
    std::array<double, nodeCount> gha{}, dec{}, km{};
    std::array<double, nodeCount> ra{}; // for the phase at the middle node, radians
};

// Cubic Lagrange interpolation through the four nodes about t.
double interpolate(const std::array<double, nodeCount>& v, double t)
{
    const double x = (t - firstNodeSeconds) / nodeStepSeconds;
    int first = static_cast<int>(std::floor(x)) - 1;
    first = first < 0 ? 0 : first > nodeCount - 4 ? nodeCount - 4 : first;
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        double term = v[std::size_t(first + i)];
        for (int j = 0; j < 4; ++j) {
            if (j != i)
                term *= (x - (first + j)) / double(i - j);
        }
        sum += term;
    }
    return sum;
}

struct Sky {
    Track sun, moon;
    double latitude = 0.0, longitude = 0.0; // degrees

    double lha(const Track& b, double t) const { return interpolate(b.gha, t) + longitude; }
    double altitude(const Track& b, double t) const
    {
        const double d = interpolate(b.dec, t) * degToRad, phi = latitude * degToRad;
        const double s = std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(lha(b, t) * degToRad);
        return std::asin(s < -1.0 ? -1.0 : s > 1.0 ? 1.0 : s) * radToDeg;
    }
    // The Moon's centre when its upper limb is on the horizon: −34′ − SD + HP.
    double moonHorizon(double t) const
    {
        const double km = interpolate(moon.km, t);
        const double sd = std::asin(bodies::moonRadiusKm / km) * radToDeg;
        const double hp = std::asin(earthEquatorialRadiusKm / km) * radToDeg;
        return -34.0 / 60.0 - sd + hp;
    }
};

Track track(BodyKind kind, const std::array<SkyFrame, nodeCount>& frames)
{
    Track b;
    for (std::size_t k = 0; k < nodeCount; ++k) {
        double ra = 0.0, dec = 0.0, km = 0.0;
        apparentPlace(kind, frames[k], ra, dec, km);
        double gha = eraAnp(frames[k].gast - ra) * radToDeg;
        if (k > 0) // the next turn: some 90° on in 6 h
            gha = b.gha[k - 1] + std::fmod(gha - std::fmod(b.gha[k - 1], 360.0) + 720.0, 360.0);
        b.gha[k] = gha;
        b.dec[k] = dec * radToDeg;
        b.km[k] = km;
        b.ra[k] = ra;
    }
    return b;
}

// The first time in the day that f goes up through zero (rising) or down (setting),
// sampled and then halved down to a second; and whether f stays above or below zero.
struct Crossing {
    std::optional<double> at;
    bool alwaysAbove = true, alwaysBelow = true;
};

Crossing firstCrossing(const std::function<double(double)>& f, bool rising)
{
    Crossing c;
    double t0 = dayStart, f0 = f(t0);
    c.alwaysAbove = f0 > 0.0;
    c.alwaysBelow = f0 <= 0.0;
    while (t0 < dayEnd) {
        const double t1 = std::fmin(t0 + sampleStep, dayEnd);
        const double f1 = f(t1);
        if (f1 > 0.0)
            c.alwaysBelow = false;
        else
            c.alwaysAbove = false;
        const bool crossed = rising ? (f0 <= 0.0 && f1 > 0.0) : (f0 > 0.0 && f1 <= 0.0);
        if (crossed && !c.at) {
            double lo = t0, hi = t1;
            while (hi - lo > refinedTo) {
                const double mid = 0.5 * (lo + hi);
                ((f(mid) > 0.0) == rising ? hi : lo) = mid;
            }
            c.at = 0.5 * (lo + hi);
        }
        t0 = t1;
        f0 = f1;
    }
    return c;
}

DayEvent eventAt(double seconds)
{
    DayEvent e;
    e.state = EventState::At;
    e.utSeconds = seconds;
    const long minute = std::lround(seconds / 60.0);
    e.minute = static_cast<int>(minute < 0 ? 0 : minute > 1439 ? 1439 : minute);
    return e;
}

// An event of an altitude: the time, or the word for a day without it.
DayEvent altitudeEvent(const Crossing& c, EventState above, EventState below)
{
    if (c.at)
        return eventAt(*c.at);
    DayEvent e;
    e.state = c.alwaysAbove ? above : c.alwaysBelow ? below : EventState::None;
    return e;
}

// The upper transit: LHA (unwrapped) passing a whole number of turns.
DayEvent meridianPassage(const Sky& sky, const Track& b)
{
    const double first = sky.lha(b, dayStart), last = sky.lha(b, dayEnd);
    const double turn = std::ceil(first / 360.0) * 360.0;
    if (turn > last)
        return DayEvent{};
    double lo = dayStart, hi = dayEnd;
    while (hi - lo > refinedTo) {
        const double mid = 0.5 * (lo + hi);
        (sky.lha(b, mid) >= turn ? hi : lo) = mid;
    }
    return eventAt(0.5 * (lo + hi));
}

// The Moon's illuminated fraction from the geocentric places of the Sun and Moon
// (Meeus, Astronomical Algorithms, 48.2 and 48.3, from the elongation).
double illuminatedFraction(const Track& sun, const Track& moon, std::size_t node)
{
    const double ds = sun.dec[node] * degToRad, dm = moon.dec[node] * degToRad;
    const double cosElongation = std::sin(ds) * std::sin(dm)
        + std::cos(ds) * std::cos(dm) * std::cos(sun.ra[node] - moon.ra[node]);
    const double psi = std::acos(cosElongation < -1.0 ? -1.0 : cosElongation > 1.0 ? 1.0 : cosElongation);
    const double phase = std::atan2(sun.km[node] * std::sin(psi), moon.km[node] - sun.km[node] * std::cos(psi));
    return (1.0 + std::cos(phase)) / 2.0;
}

} // namespace

Outcome<DayEvents> dayEvents(double latitudeDegrees, double longitudeEastDegrees, const CivilDate& date)
{
    using Result = Outcome<DayEvents>;
    if (std::string problem = dateProblem(date); !problem.empty())
        return Result::refused(problem);
    if (!std::isfinite(latitudeDegrees) || std::fabs(latitudeDegrees) > 90.0)
        return Result::refused("the latitude lies beyond 90°");
    if (!std::isfinite(longitudeEastDegrees) || std::fabs(longitudeEastDegrees) > 180.0)
        return Result::refused("the longitude lies beyond 180°");

    const double jd0 = julianDayAt0h(date);
    std::array<SkyFrame, nodeCount> frames;
    for (std::size_t k = 0; k < nodeCount; ++k)
        frames[k] = skyFrameAt(jd0, (firstNodeSeconds + double(k) * nodeStepSeconds) / 86400.0);
    Sky sky;
    sky.latitude = latitudeDegrees;
    sky.longitude = longitudeEastDegrees;
    sky.sun = track(BodyKind::Sun, frames);
    sky.moon = track(BodyKind::Moon, frames);

    const auto sunBelow = [&](double depression) {
        return [&sky, depression](double t) { return sky.altitude(sky.sun, t) - depression; };
    };
    const auto sunEvents = [&](double altitude, EventState above, EventState below, DayEvent& up, DayEvent& down) {
        const auto f = sunBelow(altitude);
        up = altitudeEvent(firstCrossing(f, true), above, below);
        down = altitudeEvent(firstCrossing(f, false), above, below);
    };
    DayEvents e;
    sunEvents(-12.0, EventState::AllNight, EventState::None, e.nauticalTwilightBegins, e.nauticalTwilightEnds);
    sunEvents(-6.0, EventState::AllNight, EventState::None, e.civilTwilightBegins, e.civilTwilightEnds);
    sunEvents(-50.0 / 60.0, EventState::AlwaysUp, EventState::NeverUp, e.sunrise, e.sunset);

    const auto moonUp = [&sky](double t) { return sky.altitude(sky.moon, t) - sky.moonHorizon(t); };
    e.moonrise = altitudeEvent(firstCrossing(moonUp, true), EventState::AlwaysUp, EventState::NeverUp);
    e.moonset = altitudeEvent(firstCrossing(moonUp, false), EventState::AlwaysUp, EventState::NeverUp);

    e.sunMeridianPassage = meridianPassage(sky, sky.sun);
    e.moonMeridianPassage = meridianPassage(sky, sky.moon);
    if (e.sunMeridianPassage.state == EventState::At) {
        // The Hc as the reduction gives it, from the almanac at that instant.
        const double ut = std::fmin(std::fmax(e.sunMeridianPassage.utSeconds, 0.0), 86399.0);
        const auto entry = almanacEntry(Body{BodyKind::Sun, -1}, Instant{date, ut}, StarCatalogue{});
        if (entry) {
            const auto r = reduce(latitudeDegrees, entry->decDegrees,
                                  localHourAngle(entry->ghaDegrees, longitudeEastDegrees));
            if (r)
                e.sunAltitudeAtMeridianPassage = r->hcDegrees;
        }
    }
    // 12:00 UT is the middle node.
    e.moonIlluminatedFraction = illuminatedFraction(sky.sun, sky.moon, 3);
    return Result::ok(e);
}

} // namespace almanac
