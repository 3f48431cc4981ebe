// drawSheet of the plotting window with 0 to 10,000 plot items of mixed kinds, and one
// printed page to PDF against the same page drawn on an image. Run pinned and repeated:
//   taskset -c 2 build/bench/varnaby_sheet_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <QPrinter>
#include <QTemporaryDir>
#include "support/benchapp.h"
#include "varnaby/form1.h"
#include "platform/surface/drawingsurface.h"
#include "platform/surface/imagesurface.h"
#include "platform/controls/listbox.h"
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
    for (int k = 0; k < n; ++k) {
        const QString lat = QStringLiteral("37 %1 N").arg(10 + next(49));
        const QString lon = QStringLiteral("122 %1 W").arg(next(59));
        switch (k % 3) {
        case 0:
            form.controls().List1->addItem(QStringLiteral("L %1, Lo %2 , %3").arg(lat, lon).arg(next(6)));
            break;
        case 1:
            form.controls().List1->addItem(
                QStringLiteral("a %1 T, z %2, L %3, Lo %4").arg(next(10) + 1).arg(next(360)).arg(lat, lon));
            break;
        default:
            form.controls().List1->addItem(
                QStringLiteral("V %1 A, z %2, L %3, Lo %4").arg(next(20) + 1).arg(next(360)).arg(lat, lon));
            break;
        }
    }
}

void BM_DrawSheet(benchmark::State& state)
{
    varnaby::Form1 form;
    form.setMessageSink([](const QString&) {});
    fillItems(form, int(state.range(0)));
    for (auto _ : state)
        form.drawSheet();
}
BENCHMARK(BM_DrawSheet)->Arg(0)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The printed page with 100 items: on an image of a Letter page, and to a PDF file.
constexpr int kPageItems = 100;

void preparePage(varnaby::Form1& form, platform::DrawingSurface& page)
{
    form.layoutSheet(1);
    page.setScaleMode(platform::ScaleMode::Inches);
    page.setFontSize(8);
}

void BM_PrintedPageOnImage(benchmark::State& state)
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
BENCHMARK(BM_PrintedPageOnImage)->Unit(benchmark::kMillisecond);

void BM_PrintedPageToPdf(benchmark::State& state)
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
BENCHMARK(BM_PrintedPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
