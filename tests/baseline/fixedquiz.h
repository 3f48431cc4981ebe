// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quiz program whose questions come in the same order in every run: its random
// generator has a fixed seed and ignores the clock's. Its sounds are silent.

#include <memory>
#include <random>
#include "platform/files/datafiles.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"

namespace baseline {

class FixedSeedRandom : public tallowin::RandomSource {
public:
    // The top 24 bits of a draw, so that the value lies in [0, 1) exactly.
    float draw() override { return float(engine_() >> 8) * 0x1p-24f; }

private:
    std::mt19937 engine_{20261220u};
};

class Silence : public tallowin::SoundOutput {
public:
    void play(const QString&) override {}
};

struct FixedQuiz {
    FixedQuiz()
        : program(platform::programFolder(), std::make_unique<Silence>(), std::make_unique<FixedSeedRandom>())
    {
        program.hooks().quit = [] {};
    }
    tallowin::QuizProgram program;
};

} // namespace baseline
