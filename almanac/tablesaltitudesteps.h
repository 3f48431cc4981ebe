// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Internal to the tables method (almanac/tablesmethod.h): its steps from Hs to the
// intercept, each from the figures of the steps it takes.

#include "almanac/tablesmethod.h"

namespace almanac {

// For Hs, IC, Dip, Ha, Main corr, Parallax, Additional, Ho and Intercept; the inputs
// are present (workStep has checked them).
Outcome<WorkedStep> workAltitudeStep(const TablesSituation& situation, StepId id, const StepValues& values);

} // namespace almanac
