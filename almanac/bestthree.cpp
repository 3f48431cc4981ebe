// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/bestthree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace almanac {

namespace {

// Chooses three bodies for a fix by how evenly their azimuths are spread, then by brightness.
// bestThree filters the candidates, tabulates pair differences and magnitudes, and visits every
// set of three twice: once to find the widest spread, once to choose among sets close to it.
double circularDifference(double a, double b)
{
    // 350° and 10° differ by 340, which is more than half a circle, so the result is 20.
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

struct Set {
    // Positions in the caller's span, not in the filtered list.
    std::array<std::size_t, 3> members{};
    double spread = 0.0;
    double faintest = 0.0;
};

} // namespace

double azimuthSpread(double zn1, double zn2, double zn3)
{
    // The closest pair decides: 0, 120, 240 gives 120, the most possible, while 10, 20, 200 gives
    // only 10.
    return std::min({circularDifference(zn1, zn2), circularDifference(zn1, zn3), circularDifference(zn2, zn3)});
}

std::optional<std::array<std::size_t, 3>> bestThree(std::span<const FixCandidate> candidates)
{
    std::vector<std::size_t> qualified;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const FixCandidate& c = candidates[i];
        if (c.starOrPlanet && std::isfinite(c.hcDegrees) && std::isfinite(c.znDegrees)
            && c.hcDegrees >= fixLowestHcDegrees && c.hcDegrees <= fixHighestHcDegrees)
            qualified.push_back(i);
    }
    if (qualified.size() < 3)
        return std::nullopt;
    // The pairs' azimuth differences and the magnitudes, worked once for the many sets.
    const std::size_t n = qualified.size();
    // Just the cells with a < b are filled; the others stay 0, so look-ups must put the smaller
    // index first.
    std::vector<double> difference(n * n), magnitude(n);
    for (std::size_t a = 0; a < n; ++a) {
        const auto& m = candidates[qualified[a]].magnitude;
        // An unknown magnitude counts as infinitely faint, so its set loses to any set near the
        // widest whose magnitudes are all known.
        magnitude[a] = m && std::isfinite(*m) ? *m : std::numeric_limits<double>::infinity();
        for (std::size_t b = a + 1; b < n; ++b)
            difference[a * n + b] =
                circularDifference(candidates[qualified[a]].znDegrees, candidates[qualified[b]].znDegrees);
    }
    // Every set of three, in order: the widest spread first, then the choice among those near it.
    const auto eachSet = [&](auto&& visit) {
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b)
                for (std::size_t c = b + 1; c < n; ++c) {
                    Set s;
                    s.members = {qualified[a], qualified[b], qualified[c]};
                    s.spread = std::min({difference[a * n + b], difference[a * n + c], difference[b * n + c]});
                    s.faintest = std::max({magnitude[a], magnitude[b], magnitude[c]});
                    visit(s);
                }
    };
    // Lies below any spread, so the first set replaces it.
    double widest = -1.0;
    eachSet([&](const Set& s) { widest = std::max(widest, s.spread); });
    std::optional<Set> best;
    eachSet([&](const Set& s) {
        if (s.spread < widest - fixSpreadToleranceDegrees)
            return;
        // A smaller magnitude is brighter. Strict comparisons leave the earliest set in place on a
        // full tie, which keeps the choice repeatable.
        if (!best || s.faintest < best->faintest || (s.faintest == best->faintest && s.spread > best->spread))
            best = s;
    });
    // With three or more qualified, the widest set itself passes the test above as long as the
    // tolerance is not negative, so best holds a value.
    return best->members;
}

} // namespace almanac
