// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one pseudo-random generator: uniform single-precision draws in [0, 1).
// The quizzes take it by reference, so a test can hand them a scripted source.

#include <cstdint>
#include <random>

namespace tallowin {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A value u with 0 <= u < 1.
    virtual float draw() = 0;
    // Starts a new sequence from the clock; sources that replay a script ignore it.
    virtual void seedFromClock() {}
};

// Starts from a fixed seed; the coordinates quiz seeds it from the clock when it loads,
// and nothing else does.
class ProgramRandom : public RandomSource {
public:
    float draw() override;
    void seedFromClock() override;

private:
    std::mt19937 engine_;
};

} // namespace tallowin
