// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise sets' own random numbers: PCG32 (O'Neill's XSH RR output on a 64-bit
// LCG), with its own mapping to ranges, so that a seed gives the same figures with any
// standard library (the std:: distributions are free to differ between versions).

#include <cstdint>

namespace exercises {

class ExerciseRandom {
public:
    explicit ExerciseRandom(std::uint64_t seed);

    std::uint32_t next();
    // [0, 1), 53 bits from two draws.
    double unit();
    // [low, high).
    double between(double low, double high);
    // A whole number in [low, high], both ends included; high ≥ low.
    int wholeBetween(int low, int high);

private:
    std::uint64_t state_ = 0;
};

} // namespace exercises
