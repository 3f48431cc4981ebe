// SPDX-License-Identifier: GPL-3.0-or-later
// ΔT from the Espenak-Meeus expressions against the measured ΔT of the twentieth
// century, and the pieces joined without a jump.
#include "almanac/deltat.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace almanac;

// Measured ΔT, seconds, at the start of the year: J. Meeus, "Astronomical Algorithms",
// 2nd ed. (1998), table 10.A, which the polynomials were fitted to.
TEST(AlmanacDeltaT, NearTheMeasuredValues)
{
    struct Row {
        double year, measured;
    };
    const Row rows[] = {{1900.0, -2.7}, {1920.0, 21.2}, {1950.0, 29.1}, {1975.0, 45.5}, {1990.0, 56.9}, {1998.0, 63.0}};
    for (const Row& r : rows)
        EXPECT_NEAR(deltaTSeconds(r.year), r.measured, 0.5) << r.year;
}

TEST(AlmanacDeltaT, PiecesJoinWithoutAJump)
{
    for (double boundary : {1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0}) {
        const double before = deltaTSeconds(boundary - 1e-9), after = deltaTSeconds(boundary);
        EXPECT_NEAR(before, after, 1.0) << boundary;
    }
    // The decimal year runs from J2000's midnight: 2000-01-01 0 h is 2000.0.
    EXPECT_DOUBLE_EQ(decimalYear(2451544.5), 2000.0);
    EXPECT_NEAR(decimalYear(2451544.5 + 365.2425 * 26.97), 2026.97, 1e-9);
}

} // namespace
