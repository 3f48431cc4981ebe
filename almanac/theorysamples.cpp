// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/theorysamples.h"

#include "almanac/cubicstencil.h"
#include "almanac/solarsystem.h"

#include <algorithm>
#include <cmath>

namespace almanac {

// The constructor spaces its nodes by this value and at() divides by the stored copy, so both work
// on the same grid.
double TheorySamples::stepDays(BodyKind kind)
{
    return bodyTheory(kind) == bodies::Theory::LunarTheory ? 0.25 : 1.0;
}

TheorySamples::TheorySamples(BodyKind kind, double firstTt, double lastTt)
    : step_(stepDays(kind))
{
    // Two nodes beyond each end keep every instant inside the middle of its four.
    firstNode_ = std::floor(firstTt / step_) * step_ - step_;
    // For a step of 1, instants 10.3 to 12.6 give a first node of 9, a span of 3.6 and 4 + 3 = 7
    // nodes, 9 to 15.
    const double span = (lastTt - firstNode_) / step_;
    // The clamp comes before the cast, since converting a negative or oversized double to an
    // unsigned integer is undefined.
    const std::size_t count = std::size_t(std::clamp(std::ceil(span), 0.0, 1e6)) + 3;
    nodes_.resize(count);
    for (std::size_t k = 0; k < count; ++k)
        theoryPlace(kind, firstNode_ + double(k) * step_, nodes_[k].data());
}

void TheorySamples::at(double jdTt, double place[3]) const
{
    // The stencil works in node units counted from the first node, and one set of weights serves
    // all three axes.
    const CubicStencil s = cubicStencil((jdTt - firstNode_) / step_, nodes_.size());
    for (std::size_t i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (std::size_t k = 0; k < 4; ++k)
            sum += s.weights[k] * nodes_[s.first + k][i];
        place[i] = sum;
    }
}

} // namespace almanac
