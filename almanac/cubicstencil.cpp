// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/cubicstencil.h"

#include <algorithm>
#include <cmath>

namespace almanac {

// Picks the four samples around x and works out their Lagrange weights, so that a caller has only
// to sum weight times sample.
CubicStencil cubicStencil(double x, std::size_t sampleCount)
{
    const double last = sampleCount >= 4 ? double(sampleCount - 4) : 0.0;
    // Away from the ends x falls in the middle interval: 5.25 starts at 4, so u is 1.25.
    const double start = std::isfinite(x) ? std::clamp(std::floor(x) - 1.0, 0.0, last) : 0.0;
    CubicStencil s;
    s.first = std::size_t(start);   // within [0, count − 4]
    const double u = x - start;     // from the stencil's first sample
    s.weights[0] = -(u - 1.0) * (u - 2.0) * (u - 3.0) / 6.0;
    s.weights[1] = u * (u - 2.0) * (u - 3.0) / 2.0;
    s.weights[2] = -u * (u - 1.0) * (u - 3.0) / 2.0;
    s.weights[3] = u * (u - 1.0) * (u - 2.0) / 6.0;
    return s;
}

} // namespace almanac
