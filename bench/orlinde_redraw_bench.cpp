// One full redraw of each kind of diagram at the designed size (pic 4455 twips square),
// in the window as the user sees it: the meridian diagram with the start-up values and
// both construction lines, by compass arcs and by ellipses, and the time diagram with
// every hand (a star with its SHA, and the Sun from UT) and their symbols.
#include <benchmark/benchmark.h>
#include <QApplication>
#include "support/benchapp.h"
#include "orlinde/form1.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/textbox.h"

namespace {

enum class Kind { Arcs, Ellipses, Time };

void redraw(benchmark::State& state, Kind kind)
{
    orlinde::Form1 form;
    form.show();
    QApplication::processEvents();
    const auto& ui = form.controls();
    ui.drawEllipse->setValue(kind == Kind::Ellipses ? platform::CheckValue::Checked : platform::CheckValue::Unchecked);
    ui.drawHrConstruct->setValue(platform::CheckValue::Checked);
    ui.drawVertConstruct->setValue(platform::CheckValue::Checked);
    if (kind == Kind::Time) {
        ui.body->setText(QStringLiteral("Vega"));
        ui.SHA->setText(QStringLiteral("80"));
        ui.UT->setText(QStringLiteral("18:00:00"));
        ui.display->press();
    }
    for (auto _ : state)
        form.redrawDiagram();
    QApplication::processEvents();
}

void BM_RedrawArcsWithConstructions(benchmark::State& state) { redraw(state, Kind::Arcs); }
void BM_RedrawEllipseWithConstructions(benchmark::State& state) { redraw(state, Kind::Ellipses); }
void BM_RedrawTimeDiagramAllHands(benchmark::State& state) { redraw(state, Kind::Time); }

BENCHMARK(BM_RedrawArcsWithConstructions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawEllipseWithConstructions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedrawTimeDiagramAllHands)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
