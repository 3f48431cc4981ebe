// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing the Polaris tables' a1 and a2 figures so that the navigator's reading of all
// three tables, rounded as they are, comes nearest the exact latitude.
//
// Each figure rounded on its own leaves up to 0.05′ in each of a0, a1 and a2, and the
// three can add up. Here a0 stays as rounded, and each column's a1 and a2 move by whole
// tenths, one at a time, while a move lowers the largest error of the reading over the
// column: its whole degrees of LHA Aries (and the next column's first, where the
// navigator interpolates to), the tabulated latitudes and those halfway between, and the
// sampled instants of the year. Where no single move helps, two figures move at once, one
// of them a figure the largest error is read with. A greedy search, not an exhaustive
// one: it starts from the figures rounded on their own, takes only moves that lower the
// column's largest error, and so never leaves a column worse than it found it.

#include <vector>
#include "almanac/polaristables.h"

namespace almanac {

// Polaris's place at a sampled instant of the year, and the day of the month the
// navigator reads a2 for (polarisA2 in polaristables.h).
struct PolarisSample {
    int month = 1;   // 1–12
    int day = 1;
    double shaDegrees = 0.0;
    double decDegrees = 0.0;
};

// Latitude less Polaris's altitude there plus 1°, arc-minutes: what a0 + a1 + a2 must
// make, for LHA Aries `lhaAries` degrees and the star at `place`.
double polarisTablesSum(double latitude, double lhaAries, double shaDegrees, double decDegrees);

void fitPolarisColumns(PolarisTables& tables, const std::vector<PolarisSample>& samples);

} // namespace almanac
