// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exerciserandom.h"

namespace exercises {

namespace {
// Steps a 64-bit state and scrambles it into 32-bit draws, from which the fractions and ranges are
// made; a change to the number or order of draws changes what a seed gives.
constexpr std::uint64_t multiplier = 6364136223846793005ULL;
constexpr std::uint64_t increment = 1442695040888963407ULL;   // any odd number: one stream
}

ExerciseRandom::ExerciseRandom(std::uint64_t seed)
{
    // Moves the state from 0 to the increment before the seed is added; the second step mixes the
    // seed in before the first draw.
    next();
    state_ += seed;
    next();
}

std::uint32_t ExerciseRandom::next()
{
    const std::uint64_t old = state_;
    state_ = old * multiplier + increment;
    const auto xorShifted = std::uint32_t(((old >> 18U) ^ old) >> 27U);
    const auto rotation = std::uint32_t(old >> 59U);
    // The mask turns a shift of 32, undefined for this type, into 0 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
}

double ExerciseRandom::unit()
{
    const std::uint64_t high = next() >> 5U;   // 27 bits
    const std::uint64_t low = next() >> 6U;    // 26 bits
    return double((high << 26U) | low) * 0x1.0p-53;
}

double ExerciseRandom::between(double low, double high) { return low + (high - low) * unit(); }

int ExerciseRandom::wholeBetween(int low, int high)
{
    // The span is below 2^32 for any two ints; rejection keeps every value equally likely.
    const std::uint64_t span = std::uint64_t(std::int64_t(high) - std::int64_t(low)) + 1U;
    // The largest multiple of span within 2^32: for span 10 it is 4294967290, and the top six
    // values are drawn again.
    const std::uint64_t limit = (std::uint64_t(1) << 32U) - ((std::uint64_t(1) << 32U) % span);
    std::uint64_t draw = next();
    while (draw >= limit)
        draw = next();
    return int(std::int64_t(low) + std::int64_t(draw % span));
}

} // namespace exercises
