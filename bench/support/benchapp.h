// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main of every benchmark program: one QApplication (offscreen unless a platform
// is set) for the whole run, then Google Benchmark's own start, run and shutdown.

#include <QString>

namespace benchmark {
class State;
}

namespace bench {

enum class Fonts { System, Design };

// Design installs the programs' design fonts first, so text is timed as the programs draw it.
// Returns non-zero when a benchmark called fail().
int runBenchmarks(int argc, char** argv, Fonts fonts);

// Stops this benchmark with the reason, and makes the program's exit status say so, so
// that a smoke run notices a floor that no longer draws what the program draws.
void fail(benchmark::State& state, const QString& why);

} // namespace bench
