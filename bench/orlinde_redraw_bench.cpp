// SPDX-License-Identifier: GPL-3.0-or-later
// One full redraw of each kind of diagram at the designed size (pic 4455 twips square),
// in the window as the user sees it: the meridian diagram with the start-up values and
// both construction lines, by compass arcs and by ellipses, and the time diagram with
// every hand (a star with its SHA, and the Sun from UT) and their symbols.
//
// Each <Name>_Floor draws the same figures, recorded from the window's own drawing
// routine (Form1::drawDiagramOn), through one bare QPainter with a clip on an image of
// the picture box's size (bench/support/floor.h): <Name> over <Name>_Floor is the
// redraw's overhead. Each runs at 100, 200 and 300 % (the argument), unchanged and after
// a typed change.
// Run pinned and repeated:
//   taskset -c 2 build/bench/orlinde_redraw_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <array>
#include <vector>
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QSignalBlocker>
#include "support/benchapp.h"
#include "support/floor.h"
#include "support/recordingsurface.h"
#include "orlinde/form1.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"

namespace {

enum class Kind { Arcs, Ellipses, Time };

// The window shown, with the diagram of this kind on it.
struct Window {
    Window(Kind kind, int zoomPercent)
    {
        form.show();
        QApplication::processEvents();
        form.zoom()->setZoomPercent(zoomPercent);
        QApplication::processEvents();
        const auto& ui = form.controls();
        ui.drawEllipse->setValue(kind == Kind::Ellipses ? platform::CheckValue::Checked
                                                        : platform::CheckValue::Unchecked);
        ui.drawHrConstruct->setValue(platform::CheckValue::Checked);
        ui.drawVertConstruct->setValue(platform::CheckValue::Checked);
        if (kind == Kind::Time) {
            ui.body->setText(QStringLiteral("Vega"));
            ui.SHA->setText(QStringLiteral("80"));
            ui.UT->setText(QStringLiteral("18:00:00"));
            ui.display->press();
        }
        form.redrawDiagram();
        QApplication::processEvents();
    }
    orlinde::Form1 form;
};

void redraw(benchmark::State& state, Kind kind)
{
    Window w(kind, int(state.range(0)));
    for (auto _ : state)
        w.form.redrawDiagram();
    QApplication::processEvents();
}

void floor(benchmark::State& state, Kind kind)
{
    Window w(kind, int(state.range(0)));
    platform::PictureBox& pic = *w.form.controls().pic;
    bench::RecordingSurface recording = bench::RecordingSurface::like(pic);
    recording.copySettings(pic.surface());
    w.form.redrawDiagram();
    QImage image = pic.image().copy();
    // The window's own drawing routine on the recording surface: the same figures, in
    // the same order, as the redraw puts on the picture box.
    w.form.drawDiagramOn(recording);
    if (const long long diff = bench::differingPixels(recording.image(), image)) {
        bench::fail(state, QStringLiteral("the recorded figures differ from the window's redraw in %1 pixels").arg(diff));
        return;
    }
    const bench::Floor figures(recording.steps(), image);
    const QImage program = image.copy();
    for (auto _ : state) {
        figures.draw(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["figures"] = figures.figures();
    state.counters["pixels_unlike_program"] = double(bench::differingPixels(image, program));
}

// A redraw after a typed change, two values in turn: the declination on the meridian
// diagrams, the star's SHA on the time diagram. The text goes into its box with the
// box's signals held back, so that the redraw alone follows; every figure that moves is
// drawn afresh, where an unchanged redraw may copy what it kept.
struct TypedChange {
    platform::TextBox* box;
    std::array<QString, 2> values;
};

TypedChange typedChange(Window& w, Kind kind)
{
    const auto& ui = w.form.controls();
    if (kind == Kind::Time)
        return {ui.SHA, {QStringLiteral("81"), QStringLiteral("80")}};
    return {ui.Dec, {QStringLiteral("21S"), QStringLiteral("20S")}};
}

void redrawTyped(benchmark::State& state, Kind kind)
{
    Window w(kind, int(state.range(0)));
    const TypedChange change = typedChange(w, kind);
    const QSignalBlocker quiet(change.box);
    std::size_t next = 0;
    for (auto _ : state) {
        change.box->setText(change.values[next]);
        w.form.redrawDiagram();
        next ^= 1;
    }
    QApplication::processEvents();
}

void floorTyped(benchmark::State& state, Kind kind)
{
    Window w(kind, int(state.range(0)));
    platform::PictureBox& pic = *w.form.controls().pic;
    const TypedChange change = typedChange(w, kind);
    const QSignalBlocker quiet(change.box);
    std::vector<bench::Floor> floors;
    for (const QString& value : change.values) {
        change.box->setText(value);
        w.form.redrawDiagram();
        bench::RecordingSurface recording = bench::RecordingSurface::like(pic);
        recording.copySettings(pic.surface());
        w.form.drawDiagramOn(recording);
        if (const long long diff = bench::differingPixels(recording.image(), pic.image())) {
            bench::fail(state, QStringLiteral("the recorded figures differ from the window's redraw in %1 pixels").arg(diff));
            return;
        }
        floors.emplace_back(recording.steps(), pic.image());
    }
    QImage image = pic.image().copy();
    std::size_t next = 0;
    for (auto _ : state) {
        change.box->setText(change.values[next]);
        floors[next].draw(image);
        benchmark::DoNotOptimize(image.constBits());
        next ^= 1;
    }
    state.counters["figures"] = floors[0].figures();
}

void RedrawArcsWithConstructions(benchmark::State& state) { redraw(state, Kind::Arcs); }
void RedrawArcsWithConstructions_Floor(benchmark::State& state) { floor(state, Kind::Arcs); }
void RedrawEllipseWithConstructions(benchmark::State& state) { redraw(state, Kind::Ellipses); }
void RedrawEllipseWithConstructions_Floor(benchmark::State& state) { floor(state, Kind::Ellipses); }
void RedrawTimeDiagramAllHands(benchmark::State& state) { redraw(state, Kind::Time); }
void RedrawTimeDiagramAllHands_Floor(benchmark::State& state) { floor(state, Kind::Time); }

// At the zooms 100, 200 and 300 %: a redraw at 200 % and 300 % may cost at most the
// ratio of the pixels (4 and 9 times) of the one at 100 %.
void RedrawArcsAfterTypedChange(benchmark::State& state) { redrawTyped(state, Kind::Arcs); }
void RedrawArcsAfterTypedChange_Floor(benchmark::State& state) { floorTyped(state, Kind::Arcs); }
void RedrawEllipseAfterTypedChange(benchmark::State& state) { redrawTyped(state, Kind::Ellipses); }
void RedrawEllipseAfterTypedChange_Floor(benchmark::State& state) { floorTyped(state, Kind::Ellipses); }
void RedrawTimeDiagramAfterTypedChange(benchmark::State& state) { redrawTyped(state, Kind::Time); }
void RedrawTimeDiagramAfterTypedChange_Floor(benchmark::State& state) { floorTyped(state, Kind::Time); }

BENCHMARK(RedrawArcsWithConstructions)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawArcsWithConstructions_Floor)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawEllipseWithConstructions)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawEllipseWithConstructions_Floor)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawTimeDiagramAllHands)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawTimeDiagramAllHands_Floor)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawArcsAfterTypedChange)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawArcsAfterTypedChange_Floor)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawEllipseAfterTypedChange)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawEllipseAfterTypedChange_Floor)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawTimeDiagramAfterTypedChange)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawTimeDiagramAfterTypedChange_Floor)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
