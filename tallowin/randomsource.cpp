// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/randomsource.h"

#include <chrono>

namespace tallowin {

float ProgramRandom::draw()
{
    // 24 random bits scaled by 2^-24 are exact in a float and stay below 1; a float
    // rounded from a double draw could come out as 1.0.
    const std::uint32_t bits = engine_() >> 8;
    return float(bits) * (1.0f / 16777216.0f);
}

void ProgramRandom::seedFromClock()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
                       ^ std::chrono::system_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

} // namespace tallowin
