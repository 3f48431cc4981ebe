// SPDX-License-Identifier: GPL-3.0-or-later
// drawSheet of the plotting window with 0 to 100,000 plot items of mixed kinds, each
// against its floor, and one printed page to PDF against the same page drawn on an image.
//
// DrawSheet_Floor draws the same figures, recorded from the sheet's own figure routines,
// through one bare QPainter with a clip on an image of the picture box's size
// (bench/support/floor.h): DrawSheet/n over DrawSheet_Floor/n is the redraw's overhead.
// Run pinned and repeated:
//   taskset -c 2 build/bench/varnaby_sheet_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <array>
#include <vector>
#include <benchmark/benchmark.h>
#include <QPrinter>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include "support/benchapp.h"
#include "support/floor.h"
#include "support/recordingsurface.h"
#include "suite/formzoom.h"
#include "varnaby/form1.h"
#include "varnaby/sheetfigures.h"
#include "platform/surface/color.h"
#include "platform/surface/drawingsurface.h"
#include "platform/surface/imagesurface.h"
#include "platform/controls/textbox.h"
#include "platform/picturebox.h"
#include "platform/surface/printerpage.h"

namespace {

// Positions of every symbol, intercepts and vectors, spread over the start-up sheet
// (38 N, 122 W) by a fixed sequence.
void fillItems(varnaby::Form1& form, int n)
{
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(range));
    };
    QStringList lines;
    for (int k = 0; k < n; ++k) {
        const QString lat = QStringLiteral("37 %1 N").arg(10 + next(49));
        const QString lon = QStringLiteral("122 %1 W").arg(next(59));
        switch (k % 3) {
        case 0:
            lines << QStringLiteral("L %1, Lo %2 , %3").arg(lat, lon).arg(next(6));
            break;
        case 1:
            lines << QStringLiteral("a %1 T, z %2, L %3, Lo %4").arg(next(10) + 1).arg(next(360)).arg(lat, lon);
            break;
        default:
            lines << QStringLiteral("V %1 A, z %2, L %3, Lo %4").arg(next(20) + 1).arg(next(360)).arg(lat, lon);
            break;
        }
    }
    // One edit of the document, as a paste or a load brings them.
    form.document().append(varnaby::itemRows(lines));
}

// The figures of one drawSheet, drawn by the sheet's figure routines in the order the
// window draws them (Form1::drawSheet). The window offers no way to draw the sheet on
// another surface, so the order is repeated here; the floor checks it against the
// window's own pixels before it is timed.
void drawSheetFigures(const varnaby::Form1& form, platform::DrawingSurface& s)
{
    const varnaby::Form1State& st = form.state();
    s.cls();
    s.setForeColor(platform::qbColor(0));
    s.setDrawStyle(platform::DrawStyle::Solid);
    s.setDrawMode(platform::DrawMode::CopyPen);
    const varnaby::SheetMedium screen = form.screenMedium();
    varnaby::drawSheetFigure(s, st.sheet, st.mid, screen, QStringLiteral("Version: ") + varnaby::programVersion());
    varnaby::drawPlotItems(s, st.sheet, st.mid, screen, form.items(), [](const QString&) {});
}

// The window with n items, at a zoom in percent.
void prepare(varnaby::Form1& form, int n, int zoomPercent)
{
    form.hooks().message = [](QWidget*, const QString&) {};
    form.zoom()->setZoomPercent(zoomPercent);
    fillItems(form, n);
}

int zoomOf(const benchmark::State& state) { return int(state.range(1)); }

void DrawSheet(benchmark::State& state)
{
    varnaby::Form1 form;
    prepare(form, int(state.range(0)), zoomOf(state));
    // The first drawing reads every new item line; the timed ones are the redraws after it.
    form.drawSheet();
    for (auto _ : state)
        form.drawSheet();
    state.SetComplexityN(state.range(0));
}

void DrawSheet_Floor(benchmark::State& state)
{
    varnaby::Form1 form;
    prepare(form, int(state.range(0)), zoomOf(state));
    // The window drew its sheet at start-up; the next drawing starts from what it left.
    platform::PictureBox& pic = *form.controls().pic;
    bench::RecordingSurface recording = bench::RecordingSurface::like(pic);
    recording.copySettings(pic.surface());
    form.drawSheet();
    QImage image = pic.image().copy();
    drawSheetFigures(form, recording);
    if (const long long diff = bench::differingPixels(recording.image(), image)) {
        bench::fail(state, QStringLiteral("the recorded figures differ from the window's sheet in %1 pixels").arg(diff));
        return;
    }
    const bench::Floor figures(recording.steps(), image);
    recording.forget();
    const QImage program = image.copy();
    for (auto _ : state) {
        figures.draw(image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetComplexityN(state.range(0));
    state.counters["figures"] = figures.figures();
    state.counters["pixels_unlike_program"] = double(bench::differingPixels(image, program));
}

// The sheet after a typed change of the mid latitude (38 and 39 degrees in turn, typed
// into the degrees box with its signals held back and applied as leaving the box
// applies it): every item is placed and drawn afresh. The floor draws the figures of
// each latitude in turn after the same text is set. (items, zoom in percent)
constexpr std::array<const char*, 2> kMidLatitudes{"39", "38"};

void DrawSheetAfterTypedChange(benchmark::State& state)
{
    varnaby::Form1 form;
    prepare(form, int(state.range(0)), zoomOf(state));
    form.drawSheet();
    platform::TextBox& degrees = *form.controls().Lat[0];
    const QSignalBlocker quiet(&degrees);
    std::size_t next = 0;
    for (auto _ : state) {
        degrees.setText(QLatin1String(kMidLatitudes[next]));
        form.applyMidLat();
        next ^= 1;
    }
}

void DrawSheetAfterTypedChange_Floor(benchmark::State& state)
{
    varnaby::Form1 form;
    prepare(form, int(state.range(0)), zoomOf(state));
    platform::PictureBox& pic = *form.controls().pic;
    platform::TextBox& degrees = *form.controls().Lat[0];
    const QSignalBlocker quiet(&degrees);
    std::vector<bench::Floor> floors;
    for (const char* lat : kMidLatitudes) {
        degrees.setText(QLatin1String(lat));
        form.applyMidLat();
        bench::RecordingSurface recording = bench::RecordingSurface::like(pic);
        recording.copySettings(pic.surface());
        drawSheetFigures(form, recording);
        if (const long long diff = bench::differingPixels(recording.image(), pic.image())) {
            bench::fail(state, QStringLiteral("the recorded figures differ from the window's sheet in %1 pixels").arg(diff));
            return;
        }
        floors.emplace_back(recording.steps(), pic.image());
    }
    QImage image = pic.image().copy();
    std::size_t next = 0;
    for (auto _ : state) {
        degrees.setText(QLatin1String(kMidLatitudes[next]));
        floors[next].draw(image);
        benchmark::DoNotOptimize(image.constBits());
        next ^= 1;
    }
    state.counters["figures"] = floors[0].figures();
}

void typedChangeArguments(benchmark::internal::Benchmark* b)
{
    for (const int zoom : {100, 200, 300})
        b->Args({10000, zoom});
}
BENCHMARK(DrawSheetAfterTypedChange)->Apply(typedChangeArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawSheetAfterTypedChange_Floor)->Apply(typedChangeArguments)->Unit(benchmark::kMillisecond);

// (items, zoom in percent): 0 to 10,000 items at 100 % for the ratio at 10,000, and
// 10,000 at 200 % and 300 %, where a redraw may cost at most the ratio of the pixels (4
// and 9 times) of the one at 100 %; 100,000 on its own, to show the growth is linear,
// with few iterations so that a short run stays short.
void sheetArguments(benchmark::internal::Benchmark* b)
{
    for (const int items : {0, 100, 1000, 10000})
        b->Args({items, 100});
    b->Args({10000, 200})->Args({10000, 300});
}
BENCHMARK(DrawSheet)->Apply(sheetArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawSheet_Floor)->Apply(sheetArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawSheet)->Args({100000, 100})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawSheet_Floor)->Args({100000, 100})->Iterations(1)->Unit(benchmark::kMillisecond);

// The printed page with 100 items: on an image of a Letter page, and to a PDF file.
constexpr int kPageItems = 100;

void preparePage(varnaby::Form1& form, platform::DrawingSurface& page)
{
    form.layoutSheet(1);
    page.setScaleMode(platform::ScaleMode::Inches);
    page.setFontSize(8);
}

void PrintedPageOnImage(benchmark::State& state)
{
    varnaby::Form1 form;
    fillItems(form, kPageItems);
    platform::ImageSurface image(816, 1056);
    preparePage(form, image);
    for (auto _ : state) {
        image.cls();
        form.printSheet(image);
    }
}
BENCHMARK(PrintedPageOnImage)->Unit(benchmark::kMillisecond);

void PrintedPageToPdf(benchmark::State& state)
{
    varnaby::Form1 form;
    fillItems(form, kPageItems);
    QTemporaryDir dir;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
    platform::PrinterPage page(pdf);
    preparePage(form, page);
    for (auto _ : state) {
        form.printSheet(page);
        page.endDoc();
    }
}
BENCHMARK(PrintedPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
