// SPDX-License-Identifier: GPL-3.0-or-later
// Speed of the drawing surfaces on one test page: a 1,000-segment polyline, 100
// circles and 100 lines of text, on a 300 x 300 pixel image, on the recording page
// and on a printer page written to PDF. Each <Name>_Floor draws the same figures
// straight through one QPainter with a clip on the same kind of image: the floor the
// image surface is measured against (<Name> over <Name>_Floor is its overhead).
// Run pinned and repeated:
//   taskset -c 2 build/bench/surface_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <cmath>
#include <numbers>
#include <vector>
#include <benchmark/benchmark.h>
#include <optional>
#include <QGlyphRun>
#include <QLineF>
#include <QTextLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include "support/benchapp.h"
#include "platform/surface/arcsteps.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printerpage.h"
#include "platform/surface/recordingpage.h"

namespace {

using platform::DrawingSurface;

// Everything in pixels of a 300 x 300 area, drawn in ScaleMode 3 on the image and in
// inches (at 96 to the inch) on paper, so that both pages hold the same figures.
double unit(const DrawingSurface& s) { return s.scaleMode() == platform::ScaleMode::Inches ? 1.0 / 96.0 : 1.0; }

void polyline(DrawingSurface& s)
{
    const double u = unit(s);
    s.setCurrentX(150 * u);
    s.setCurrentY(150 * u);
    for (int k = 1; k <= 1000; ++k) {
        const double a = k * 0.05;
        const double r = 10 + 130.0 * k / 1000;
        s.lineTo((150 + r * std::cos(a)) * u, (150 - r * std::sin(a)) * u);
    }
}

void circles(DrawingSurface& s)
{
    const double u = unit(s);
    for (int k = 0; k < 100; ++k) {
        if (k % 2)
            s.circle((30 + 2.4 * k) * u, 150 * u, (10 + k) * u);
        else
            s.circle(150 * u, 150 * u, (5 + k) * u, std::nullopt, 0.0, 55.0 * std::numbers::pi / 180);
    }
}

void texts(DrawingSurface& s)
{
    const double u = unit(s);
    for (int k = 0; k < 100; ++k) {
        s.setCurrentX((k % 10) * 30 * u);
        s.setCurrentY((k / 10) * 30 * u);
        s.print(QStringLiteral("Pn 38N"));
    }
}

void wholePage(DrawingSurface& s)
{
    polyline(s);
    circles(s);
    texts(s);
}

template <void (*Draw)(DrawingSurface&)>
void onImage(benchmark::State& state)
{
    platform::ImageSurface s(300, 300);
    s.setScaleMode(platform::ScaleMode::Pixels);
    for (auto _ : state) {
        s.cls();
        Draw(s);
        benchmark::DoNotOptimize(s.image().constBits());
    }
}

// The same figures as a program would draw them on a QPainter of its own: one painter
// clipped to the image, a pen set once, the segments in one drawLines call, the circles
// and arcs by the surface's own chords and the text from glyphs shaped once.
void directPolyline(QPainter& p)
{
    static thread_local std::vector<QLineF> segments;
    segments.clear();
    QPointF pen(150, 150);
    for (int k = 1; k <= 1000; ++k) {
        const double a = k * 0.05;
        const double r = 10 + 130.0 * k / 1000;
        const QPointF next(150 + r * std::cos(a), 150 - r * std::sin(a));
        segments.emplace_back(pen, next);
        pen = next;
    }
    p.drawLines(segments.data(), int(segments.size()));
}

// The chords the surface draws for each circle and arc (platform/surface/arcsteps.h),
// worked out once: the same pixels, with nothing but the drawing left.
struct Chords {
    std::vector<QPolygonF> circles;
    std::vector<QPolygonF> arcs;
};

const Chords& circleChords()
{
    static const Chords chords = [] {
        Chords c;
        std::optional<platform::surfaceimpl::ArcSteps> last;
        for (int k = 0; k < 100; ++k) {
            if (k % 2) {
                const double r = 10 + k;
                const auto& steps = platform::surfaceimpl::arcStepsFor(last, r, 0.0, 2 * std::numbers::pi, 32768);
                QPolygonF ring = platform::surfaceimpl::arcPoints(steps, QPointF(30 + 2.4 * k, 150), r, r);
                ring.removeLast();   // closed by the polygon
                c.circles.push_back(ring);
            } else {
                const double r = 5 + k;
                const auto& steps = platform::surfaceimpl::arcStepsFor(last, r, 0.0, 55.0 * std::numbers::pi / 180, 32768);
                c.arcs.push_back(platform::surfaceimpl::arcPoints(steps, QPointF(150, 150), r, r));
            }
        }
        return c;
    }();
    return chords;
}

void directCircles(QPainter& p)
{
    const Chords& chords = circleChords();
    for (std::size_t k = 0; k < chords.circles.size(); ++k) {
        p.drawPolygon(chords.circles[k]);
        p.drawPolyline(chords.arcs[k]);
    }
}

// "Pn 38N" shaped once, as the surface keeps its lines shaped, and drawn from its glyphs.
void directTexts(QPainter& p)
{
    static const QList<QGlyphRun> runs = [&p] {
        QTextLayout layout(QStringLiteral("Pn 38N"), p.font(), p.device());
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLeadingIncluded(false);
        layout.endLayout();
        return layout.glyphRuns();
    }();
    for (int k = 0; k < 100; ++k)
        for (const QGlyphRun& run : runs)
            p.drawGlyphRun(QPointF((k % 10) * 30, (k / 10) * 30), run);
}

void directWholePage(QPainter& p)
{
    directPolyline(p);
    directCircles(p);
    directTexts(p);
}

template <void (*Draw)(QPainter&)>
void direct(benchmark::State& state)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    for (auto _ : state) {
        QPainter p(&image);
        p.setClipRect(image.rect());
        p.fillRect(image.rect(), Qt::white);
        QPen pen(Qt::black);
        pen.setWidth(1);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        Draw(p);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void recordingPage(benchmark::State& state)
{
    platform::RecordingPage page(300.0 / 96, 300.0 / 96, 96, 96);
    page.setScaleMode(platform::ScaleMode::Inches);
    std::size_t figures = 0;
    for (auto _ : state) {
        wholePage(page);
        figures = page.primitives().size();
        page.endDoc();
    }
    state.counters["figures"] = double(figures);
}

void printerPage(benchmark::State& state)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("bench.pdf")));
    platform::PrinterPage page(printer);
    page.setScaleMode(platform::ScaleMode::Inches);
    for (auto _ : state) {
        wholePage(page);
        page.endDoc();
    }
}

BENCHMARK(onImage<polyline>)->Name("Polyline1000")->Unit(benchmark::kMicrosecond);
BENCHMARK(direct<directPolyline>)->Name("Polyline1000_Floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(onImage<circles>)->Name("Circles100")->Unit(benchmark::kMicrosecond);
BENCHMARK(direct<directCircles>)->Name("Circles100_Floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(onImage<texts>)->Name("Texts100")->Unit(benchmark::kMicrosecond);
BENCHMARK(direct<directTexts>)->Name("Texts100_Floor")->Unit(benchmark::kMicrosecond);
BENCHMARK(onImage<wholePage>)->Name("WholePage")->Unit(benchmark::kMicrosecond);
BENCHMARK(direct<directWholePage>)->Name("WholePage_Floor")->Unit(benchmark::kMicrosecond);
// The page realisations, against the image surface's WholePage.
BENCHMARK(recordingPage)->Name("RecordingPage/WholePage")->Unit(benchmark::kMicrosecond);
BENCHMARK(printerPage)->Name("PrinterPdf/WholePage")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::System);
}
