// One full redraw of the meridian diagram at the designed size (pic 4455 twips square),
// with the start-up values and both construction lines, in the window as the user sees it.
#include <benchmark/benchmark.h>
#include <QApplication>
#include "orlinde/form1.h"
#include "platform/checkbox.h"
#include "platform/fonts.h"

namespace {

void redraw(benchmark::State& state, bool ellipse)
{
    orlinde::Form1 form;
    form.show();
    QApplication::processEvents();
    const auto& ui = form.controls();
    ui.drawEllipse->setValue(ellipse ? platform::CheckValue::Checked : platform::CheckValue::Unchecked);
    ui.drawHrConstruct->setValue(platform::CheckValue::Checked);
    ui.drawVertConstruct->setValue(platform::CheckValue::Checked);
    for (auto _ : state)
        form.redrawDiagram();
    QApplication::processEvents();
}

void BM_RedrawArcsWithConstructions(benchmark::State& state) { redraw(state, false); }
void BM_RedrawEllipseWithConstructions(benchmark::State& state) { redraw(state, true); }

BENCHMARK(BM_RedrawArcsWithConstructions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawEllipseWithConstructions)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installDesignFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
