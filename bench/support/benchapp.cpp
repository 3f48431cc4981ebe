// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/benchapp.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTemporaryDir>
#include "platform/programenv.h"
#include "platform/settings.h"
#include "suite/fonts.h"

namespace bench {

namespace {
// Runs a benchmark program inside one QApplication and turns a failure reported by any benchmark
// into exit status 1.
bool failed = false;
}

void fail(benchmark::State& state, const QString& why)
{
    failed = true;
    const QByteArray text = why.toUtf8();
    state.SkipWithError(text.constData());
}

int runBenchmarks(int argc, char** argv, Fonts fonts)
{
    // The offscreen platform's screen is 800 x 800 unless told, and no window grows past
    // its screen: a benchmark run gets a large desktop's screen, so that the windows reach
    // the zooms they are timed at.
    QTemporaryDir settings;
    if (!platform::useLargeOffscreenScreen(settings.path()))
        return 1;
    QApplication app(argc, argv);
    // Settings of the run's own: a zoom that one benchmark sets is not kept for the next
    // run, nor written to the user's settings.
    platform::useSettingsFile(settings.filePath(QStringLiteral("bench.ini")));
    if (fonts == Fonts::Design)
        suite::installDesignFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::useSettingsFile({});
    return failed ? 1 : 0;
}

} // namespace bench
