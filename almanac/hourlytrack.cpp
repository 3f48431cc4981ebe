// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/hourlytrack.h"

#include "almanac/cubicstencil.h"

#include <algorithm>
#include <cmath>

namespace almanac {

double HourlyTrack::interpolate(const std::vector<double>& v, double hours) const
{
    const CubicStencil s = cubicStencil(hours - double(firstHour), v.size());
    double sum = 0.0;
    for (std::size_t k = 0; k < 4; ++k)
        sum += s.weights[k] * v[s.first + k];
    return sum;
}

void HourlyTrack::append(double ghaDegrees, double decDegrees, double distanceKm)
{
    double g = ghaDegrees;
    if (!gha.empty()) {
        // Some 14° to 15° on in an hour: the next turn when the figure falls back.
        const double previous = gha.back();
        g = previous + std::fmod(ghaDegrees - std::fmod(previous, 360.0) + 720.0, 360.0);
    }
    gha.push_back(g);
    dec.push_back(decDegrees);
    km.push_back(distanceKm);
}

namespace {

// A root of f between a (f ≤ 0 side) and b, f(a) and f(b) of opposite sides: a chord,
// one step of false position, then a secant through the two values found.
double refineRoot(const std::function<double(double)>& f, double a, double fa, double b, double fb)
{
    const auto chord = [](double x0, double f0, double x1, double f1) {
        return f1 == f0 ? 0.5 * (x0 + x1) : x0 - f0 * (x1 - x0) / (f1 - f0);
    };
    const double t1 = chord(a, fa, b, fb);
    const double f1 = f(t1);
    // Keep the side of t1 that still holds the crossing.
    const bool lowerHalf = (f1 > 0.0) == (fb > 0.0);
    const double c = lowerHalf ? a : b, fc = lowerHalf ? fa : fb;
    const double t2 = chord(c, fc, t1, f1);
    const double f2 = f(t2);
    const double lo = std::min(c, t1), hi = std::max(c, t1);
    const double t3 = chord(t1, f1, t2, f2);
    return std::isfinite(t3) ? std::clamp(t3, lo, hi) : t2;
}

} // namespace

HourlyCrossing firstHourlyCrossing(const std::function<double(double)>& f, double from, double to, bool rising)
{
    HourlyCrossing c;
    double t0 = from, f0 = f(t0);
    bool done = false;
    const auto note = [&c](double v) {
        if (v > 0.0)
            c.alwaysBelow = false;
        else
            c.alwaysAbove = false;
    };
    note(f0);
    while (t0 < to) {
        const double next = std::floor(t0) + 1.0;
        const double t1 = next < to ? next : to;
        const double f1 = f(t1);
        note(f1);
        const bool crossed = rising ? (f0 <= 0.0 && f1 > 0.0) : (f0 > 0.0 && f1 <= 0.0);
        if (crossed && !done) {
            c.at = refineRoot(f, t0, f0, t1, f1);
            done = true;
        }
        t0 = t1;
        f0 = f1;
    }
    return c;
}

std::optional<double> meridianPassageHours(const HourlyTrack& track, double meridianDegrees, double from, double to)
{
    const double first = track.interpolate(track.gha, from);
    const double turn = std::ceil((first - meridianDegrees) / 360.0) * 360.0 + meridianDegrees;
    const auto f = [&](double t) { return track.interpolate(track.gha, t) - turn; };
    return firstHourlyCrossing(f, from, to, true).at;
}

} // namespace almanac
