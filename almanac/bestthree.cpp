// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/bestthree.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace almanac {

namespace {

double circularDifference(double a, double b)
{
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

struct Set {
    std::array<std::size_t, 3> members{};
    double spread = 0.0;
    double faintest = 0.0;
};

} // namespace

double azimuthSpread(double zn1, double zn2, double zn3)
{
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
    const auto magnitude = [&](std::size_t i) {
        const auto& m = candidates[i].magnitude;
        return m && std::isfinite(*m) ? *m : std::numeric_limits<double>::infinity();
    };
    // Every set of three, in order: the widest spread first, then the choice among those near it.
    const auto eachSet = [&](auto&& visit) {
        for (std::size_t a = 0; a < qualified.size(); ++a)
            for (std::size_t b = a + 1; b < qualified.size(); ++b)
                for (std::size_t c = b + 1; c < qualified.size(); ++c) {
                    Set s;
                    s.members = {qualified[a], qualified[b], qualified[c]};
                    s.spread = azimuthSpread(candidates[s.members[0]].znDegrees, candidates[s.members[1]].znDegrees,
                                             candidates[s.members[2]].znDegrees);
                    s.faintest =
                        std::max({magnitude(s.members[0]), magnitude(s.members[1]), magnitude(s.members[2])});
                    visit(s);
                }
    };
    double widest = -1.0;
    eachSet([&](const Set& s) { widest = std::max(widest, s.spread); });
    std::optional<Set> best;
    eachSet([&](const Set& s) {
        if (s.spread < widest - fixSpreadToleranceDegrees)
            return;
        if (!best || s.faintest < best->faintest || (s.faintest == best->faintest && s.spread > best->spread))
            best = s;
    });
    return best->members;
}

} // namespace almanac
