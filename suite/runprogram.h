// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How every program of the suite starts: the display its command line needs, the
// application with the design fonts, the program's own start, its window shown (and
// saved and closed for --screenshot), then the event loop. With the environment variable
// SUITE_QUIT_AFTER_FIRST_PAINT set, the run ends with 0 once the window has been painted
// (how the start-up benchmarks time a start).

#include <functional>
#include <memory>

class QTextStream;
class QWidget;

namespace suite {

class CommandLine;

struct Started {
    // Whatever the window relies on and must outlive it (the quiz's program record);
    // destroyed after the window, before the application.
    std::shared_ptr<void> context;
    // The program's main window; none when the run ends here with exitCode (help,
    // version, a refused command line, an export done without a window).
    std::unique_ptr<QWidget> window;
    int exitCode = 0;
};

// `start` runs once the application exists: it parses the command line (help and
// version to `out`, refusals to `err`) and makes the window or says why the run ends.
using StartProgram = std::function<Started(QTextStream& out, QTextStream& err)>;

// The status the program ends with. `commandLine` is the program's suite command line,
// whose display choice and screenshot option this applies.
int runProgram(int argc, char** argv, CommandLine& commandLine, const StartProgram& start);

} // namespace suite
