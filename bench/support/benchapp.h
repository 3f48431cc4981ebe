#pragma once
// The main of every benchmark program: one QApplication (offscreen unless a platform
// is set) for the whole run, then Google Benchmark's own start, run and shutdown.

namespace bench {

enum class Fonts { System, Design };

// Design installs the programs' design fonts first, so text is timed as the programs draw it.
int runBenchmarks(int argc, char** argv, Fonts fonts);

} // namespace bench
