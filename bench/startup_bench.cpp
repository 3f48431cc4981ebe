// SPDX-License-Identifier: GPL-3.0-or-later
// Each program's start as a whole process, from its start to its first painted window
// (SUITE_QUIT_AFTER_FIRST_PAINT), against a bare Qt Widgets window of the same size
// that quits after its first paint (bare_window.cpp): <Program>StartUp over
// <Program>StartUp_Floor is the cost of the program's own start. The counter
// peak_rss_kib is the process's peak resident memory (the kernel's accounting of the
// finished child). Goals: time and memory within 1.1 times the floor's.
//
// The window is shown on the platform the environment names (QT_QPA_PLATFORM; offscreen
// when there is no display); each process gets an empty configuration folder of its
// own, so no kept zoom or folder changes what is timed. Run pinned, interleaved:
//   taskset -c 5 build/bench/startup_bench --benchmark_repetitions=21
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include <cerrno>
#include <string>
#include <vector>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <QTemporaryDir>

#include "support/benchapp.h"

extern char** environ;

namespace {

struct Program {
    const char* path;
    int width;    // its first window's size in pixels at 100 %, frame excluded
    int height;
};

// The first windows: orlinde's meridian diagram, varnaby's plotting sheet, tallowin's menu.
constexpr Program orlinde{ORLINDE_PATH, 634, 437};
constexpr Program varnaby{VARNABY_PATH, 625, 457};
constexpr Program tallowin{TALLOWIN_PATH, 217, 169};

// The environment every started process gets: this one's, with the quitting switch and a
// configuration folder of the run's own.
std::vector<std::string> childEnvironment(const QString& configFolder)
{
    std::vector<std::string> env;
    bool platform = false;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("XDG_CONFIG_HOME=", 0) == 0 || entry.rfind("SUITE_QUIT_AFTER_FIRST_PAINT=", 0) == 0)
            continue;
        platform = platform || entry.rfind("QT_QPA_PLATFORM=", 0) == 0;
        env.push_back(entry);
    }
    if (!platform && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("SUITE_QUIT_AFTER_FIRST_PAINT=1");
    env.push_back("XDG_CONFIG_HOME=" + configFolder.toStdString());
    return env;
}

// Runs the command to its end; its peak resident memory in KiB, or -1 when it could not
// be started or did not end with 0.
long runOnce(const std::vector<std::string>& command, const std::vector<std::string>& env)
{
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    pid_t ended = 0;
    do
        ended = wait4(pid, &status, 0, &usage);
    while (ended < 0 && errno == EINTR);
    if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void startUp(benchmark::State& state, const std::vector<std::string>& command)
{
    QTemporaryDir config;
    const std::vector<std::string> env = childEnvironment(config.path());
    double peak = 0;
    for (auto _ : state) {
        const long kib = runOnce(command, env);
        if (kib < 0) {
            bench::fail(state, QStringLiteral("%1 did not start and end with 0").arg(QString::fromStdString(command[0])));
            return;
        }
        peak += double(kib);
    }
    state.counters["peak_rss_kib"] = benchmark::Counter(peak, benchmark::Counter::kAvgIterations);
}

void program(benchmark::State& state, const Program& p) { startUp(state, {p.path}); }

void bare(benchmark::State& state, const Program& p)
{
    startUp(state, {BARE_WINDOW_PATH, std::to_string(p.width), std::to_string(p.height)});
}

void OrlindeStartUp(benchmark::State& state) { program(state, orlinde); }
void OrlindeStartUp_Floor(benchmark::State& state) { bare(state, orlinde); }
void VarnabyStartUp(benchmark::State& state) { program(state, varnaby); }
void VarnabyStartUp_Floor(benchmark::State& state) { bare(state, varnaby); }
void TallowinStartUp(benchmark::State& state) { program(state, tallowin); }
void TallowinStartUp_Floor(benchmark::State& state) { bare(state, tallowin); }

} // namespace

BENCHMARK(OrlindeStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrlindeStartUp_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VarnabyStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VarnabyStartUp_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TallowinStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(TallowinStartUp_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::System);
}
