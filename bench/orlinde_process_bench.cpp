// SPDX-License-Identifier: GPL-3.0-or-later
// orlinde --almanac as a whole process, started as a user starts it, against the
// same program's --version, which parses its command line and quits: the pair
// (OrlindeAlmanacProcess over OrlindeAlmanacProcess_Floor) is the cost of the almanac's
// own start (the star catalogue read, the body found, its place computed and printed).
// Target: within 1.2 times --version. --events and --stars have pairs of their own
// against the same --version. Wall-clock time: the work is in the child.
// Run pinned and repeated, the pairs run one after the other:
//   taskset -c 2 build/bench/orlinde_process_bench --benchmark_filter='Events|Stars' --benchmark_repetitions=5

#include <benchmark/benchmark.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/benchapp.h"

namespace {

void runProgram(benchmark::State& state, const QString& program, const QStringList& args,
                const QByteArray& expectedStart)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, args);
        if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            bench::fail(state, QStringLiteral("%1 %2 did not end with 0").arg(program, args.join(QLatin1Char(' '))));
            return;
        }
        const QByteArray out = process.readAllStandardOutput();
        if (!out.startsWith(expectedStart)) {
            bench::fail(state, QStringLiteral("orlinde printed %1").arg(QString::fromLocal8Bit(out)));
            return;
        }
        benchmark::DoNotOptimize(out);
    }
}

void runProcess(benchmark::State& state, const QStringList& args, const QByteArray& expectedStart)
{
    runProgram(state, QStringLiteral(ORLINDE_PATH), args, expectedStart);
}

void OrlindeAlmanacProcess(benchmark::State& state)
{
    runProcess(state, {"--almanac", "--body", "Sirius", "--date", "2026-12-20", "--ut", "12:00:00"}, "Body Sirius\n");
}

// The events of a day (twilights, Sun, Moon) printed by a process, against the same
// --version floor (OrlindeEventsProcess_Floor): the almanac's 15 evaluations and the
// search. Target: within 2 times --version.
void OrlindeEventsProcess(benchmark::State& state)
{
    runProcess(state, {"--events", "--date", "2027-03-20", "--lat", "50N", "--lon", "0E"}, "Date 2027-03-20\n");
}

// The bodies to take (every navigational body placed, reduced and given its magnitude,
// and the best three chosen) printed by a process, against the same --version floor
// (OrlindeStarsProcess_Floor). Target: within 2 times --version.
void OrlindeStarsProcess(benchmark::State& state)
{
    runProcess(state, {"--stars", "--date", "2027-03-20", "--ut", "19:00", "--lat", "50N", "--lon", "0E"},
               "Body\tHc\tZn\tMag\n");
}

// A year of the daily pages (122 openings) drawn and written as a PDF, against
// tools/almanac_pages.py working the same figures the efficient way with PyEphem (the
// seven bodies once an hour, each event refined by two more places; the system Python's
// python3-ephem). Target: within 0.5 times the script. Seconds a run: one iteration each.
void OrlindeDailyPagesYear(benchmark::State& state)
{
    QTemporaryDir dir;
    runProcess(state,
               {"--pages", "--from", "2027-01-01", "--days", "366", "--export", dir.filePath(QStringLiteral("year.pdf"))},
               "");
}

void OrlindeDailyPagesYear_Floor(benchmark::State& state)
{
    runProgram(state, QStringLiteral("/usr/bin/python3"),
               {QStringLiteral(PAGES_SCRIPT_PATH), "timing", "--from", "2027-01-01", "--days", "366"},
               "2027-01-01\t00\tAries\tGHA\t");
}

void versionProcess(benchmark::State& state) { runProcess(state, {"--version"}, "orlinde "); }

// Each pair's floor, the same --version process under the pair's own name.
void OrlindeAlmanacProcess_Floor(benchmark::State& state) { versionProcess(state); }
void OrlindeEventsProcess_Floor(benchmark::State& state) { versionProcess(state); }
void OrlindeStarsProcess_Floor(benchmark::State& state) { versionProcess(state); }

} // namespace

BENCHMARK(OrlindeAlmanacProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrlindeAlmanacProcess_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrlindeEventsProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrlindeEventsProcess_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrlindeStarsProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrlindeStarsProcess_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OrlindeDailyPagesYear)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
BENCHMARK(OrlindeDailyPagesYear_Floor)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::System);
}
