// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: a planet's or the Moon's series (theoryPlace, solarsystem.h)
// worked at TT instants a few hours apart and interpolated between, for the many places
// of a run of hours such as the daily pages'. The series is the slow part of a place
// (VSOP87 some 150 us a planet, ELP 90 us) and its vector is smooth: cubic Lagrange
// through nodes a day apart for a planet's heliocentric place and 6 h apart for the
// Moon's geocentric one stays within 0.001′ of the series (almanac_dailypages_test),
// against the series' own 0.005′ or more.

#include "almanac/body.h"

#include <array>
#include <vector>

namespace almanac {

class TheorySamples {
public:
    // Nodes from before `firstTt` to after `lastTt` (TT Julian dates), the body's step apart.
    TheorySamples(BodyKind kind, double firstTt, double lastTt);
    // The place at a TT within the span asked for, au (the axes of theoryPlace).
    void at(double jdTt, double place[3]) const;

    static double stepDays(BodyKind kind);

private:
    double firstNode_ = 0.0, step_ = 1.0;
    std::vector<std::array<double, 3>> nodes_;
};

} // namespace almanac
