// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: cubic Lagrange interpolation in samples taken at equal steps.

#include <cstddef>

namespace almanac {

// The four samples about x, in steps from the first sample (x may lie a little beyond
// either end): the first of them (the four nearest at the ends) and their weights.
// Needs at least four samples.
struct CubicStencil {
    std::size_t first = 0;
    double weights[4] = {0, 0, 0, 0};
};
CubicStencil cubicStencil(double x, std::size_t sampleCount);

} // namespace almanac
