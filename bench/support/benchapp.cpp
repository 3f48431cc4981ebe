#include "support/benchapp.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include "suite/fonts.h"

namespace bench {

int runBenchmarks(int argc, char** argv, Fonts fonts)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (fonts == Fonts::Design)
        suite::installDesignFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
