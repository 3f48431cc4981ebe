// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace almanac {

// How many places of a body the almanac has worked out on this thread (a star's, the
// Sun's, the Moon's or a planet's at one instant; Aries is only the Earth's turn and does
// not count). A probe for tests and benchmarks that count a routine's work: read it
// before and after.
std::uint64_t almanacEvaluations();

// Counts one place. Called by the almanac's own place routines only.
void countAlmanacEvaluation();

} // namespace almanac
