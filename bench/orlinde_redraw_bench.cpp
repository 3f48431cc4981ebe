// SPDX-License-Identifier: GPL-3.0-or-later
// One full redraw of each kind of diagram at the designed size (pic 4455 twips square),
// in the window as the user sees it: the meridian diagram with the start-up values and
// both construction lines, by compass arcs and by ellipses, and the time diagram with
// every hand (a star with its SHA, and the Sun from UT) and their symbols.
//
// Each <Name>_Floor draws the same figures, recorded from the diagram's own figure
// routines, through one bare QPainter with a clip on an image of the picture box's
// size (bench/support/floor.h): <Name> over <Name>_Floor is the redraw's overhead.
// Run pinned and repeated:
//   taskset -c 2 build/bench/orlinde_redraw_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <QApplication>
#include "support/benchapp.h"
#include "support/floor.h"
#include "support/recordingsurface.h"
#include "orlinde/displaymodes.h"
#include "orlinde/form1.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/surface/color.h"
#include "platform/controls/combobox.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"
#include "sphere/angletext.h"
#include "sphere/meridianfigures.h"
#include "sphere/timefigures.h"

namespace {

enum class Kind { Arcs, Ellipses, Time };

// The window shown, with the diagram of this kind on it.
struct Window {
    explicit Window(Kind kind)
    {
        form.show();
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

// The figures of one redraw, drawn by the diagram's figure routines in the order the
// window draws them (Form1::redrawDiagram), without the window's repaints. The window
// offers no way to redraw on another surface, so the order is repeated here; the floor
// checks it against the window's own pixels before it is timed.
void drawDiagramFigures(const orlinde::Form1& form, platform::DrawingSurface& s)
{
    const auto& ui = form.controls();
    const sphere::DiagramCircle c = form.diagramCircle();
    if (ui.display->caption() == orlinde::timeCaption) {
        sphere::drawTimeDiagram(s, c, form.timeInputs(), form.symbolBoxes());
        return;
    }
    const sphere::MeridianOptions o = form.meridianOptions();
    const float dec = sphere::signedLatitude(ui.Dec->text());
    const float lhaW = form.westwardHourAngle();
    s.setForeColor(platform::qbColor(0));
    sphere::drawFrame(s, c, o);
    if (!ui.hideHorizon->isTicked()) {
        sphere::drawVerticalCircle(s, c, sphere::angleValue(ui.Z->text()), o);
        sphere::drawParallel(s, c, sphere::angleValue(ui.Ho->text()), 90.0f);
    }
    if (ui.hideEquator->isTicked())
        return;
    s.setDrawWidth(1);
    const float lat = sphere::signedLatitude(ui.Lat->text());
    sphere::drawEquatorAndPoles(s, c, lat);
    s.setForeColor(platform::qbColor(0));
    sphere::drawHourCircle(s, c, lhaW, lat, o);
    sphere::drawParallel(s, c, dec, lat);
    s.setDrawWidth(1);
}

void redraw(benchmark::State& state, Kind kind)
{
    Window w(kind);
    for (auto _ : state)
        w.form.redrawDiagram();
    QApplication::processEvents();
}

void floor(benchmark::State& state, Kind kind)
{
    Window w(kind);
    platform::PictureBox& pic = *w.form.controls().pic;
    bench::RecordingSurface recording(pic.image().width(), pic.image().height());
    recording.copySettings(pic.surface());
    w.form.redrawDiagram();
    QImage image = pic.image().copy();
    drawDiagramFigures(w.form, recording);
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

void RedrawArcsWithConstructions(benchmark::State& state) { redraw(state, Kind::Arcs); }
void RedrawArcsWithConstructions_Floor(benchmark::State& state) { floor(state, Kind::Arcs); }
void RedrawEllipseWithConstructions(benchmark::State& state) { redraw(state, Kind::Ellipses); }
void RedrawEllipseWithConstructions_Floor(benchmark::State& state) { floor(state, Kind::Ellipses); }
void RedrawTimeDiagramAllHands(benchmark::State& state) { redraw(state, Kind::Time); }
void RedrawTimeDiagramAllHands_Floor(benchmark::State& state) { floor(state, Kind::Time); }

BENCHMARK(RedrawArcsWithConstructions)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawArcsWithConstructions_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawEllipseWithConstructions)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawEllipseWithConstructions_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawTimeDiagramAllHands)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedrawTimeDiagramAllHands_Floor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
