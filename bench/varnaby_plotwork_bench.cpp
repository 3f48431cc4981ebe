// SPDX-License-Identifier: GPL-3.0-or-later
// Paste and Fix on long plots, each against its floor.
//
// Paste/10000 takes a clipboard text of 10,000 item lines of every kind into the plot
// document (the split into lines, the strict reading and the sheet's checks of each,
// the rows added to the document with a list view on it, the history's step; not the
// drawing on the sheet, which is the redraw's, measured in varnaby_sheet_bench);
// Paste_Floor reads the same lines with the same checks into a plain vector. Fix/1000 works the fix from 1,000 lines of
// position; Fix_Floor reads the same lines as a redraw does, without the fix.
// Run pinned and repeated:
//   taskset -c 2 build/bench/varnaby_plotwork_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include "support/benchapp.h"
#include "platform/controls/listview.h"
#include "varnaby/pastelines.h"
#include "varnaby/plotdocument.h"
#include "varnaby/plothistory.h"
#include "varnaby/plotitem.h"
#include "varnaby/plotfix.h"
#include "varnaby/sheetfigures.h"
#include "varnaby/sheetgeometry.h"

namespace {

// A fixed sequence of item lines about 38 N 122 W; kinds: 0 positions, 1 intercepts,
// 2 vectors, taken in turn from those allowed.
QStringList itemLines(int n, bool interceptsOnly)
{
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(range));
    };
    QStringList lines;
    lines.reserve(n);
    for (int k = 0; k < n; ++k) {
        const QString lat = QStringLiteral("37 %1.%2 N").arg(10 + next(49)).arg(next(10));
        const QString lon = QStringLiteral("122 %1.%2 W").arg(next(59)).arg(next(10));
        switch (interceptsOnly ? 1 : k % 3) {
        case 0:
            lines << QStringLiteral("L %1, Lo %2 , %3").arg(lat, lon).arg(next(6));
            break;
        case 1:
            lines << QStringLiteral("a %1.%2 T, z %3, L %4, Lo %5").arg(next(10)).arg(next(10)).arg(next(360)).arg(lat, lon);
            break;
        default:
            lines << QStringLiteral("V %1 A, z %2, L %3, Lo %4").arg(next(20) + 1).arg(next(360)).arg(lat, lon);
            break;
        }
    }
    return lines;
}

void Paste(benchmark::State& state)
{
    const QString text = itemLines(int(state.range(0)), false).join(QStringLiteral("\r\n"));
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A fresh plot with its list view and history each time, made and let go untimed.
            varnaby::PlotDocument document;
            platform::ListView view(nullptr, QStringLiteral("List1"));
            view.setModel(&document);
            varnaby::PlotHistory history;
            history.clear({});
            state.ResumeTiming();
            varnaby::PasteReading r = varnaby::readPastedText(text);
            if (r.items.size() != state.range(0) || !document.fits(r.rows.bytes)) {
                bench::fail(state, QStringLiteral("paste refused lines: %1").arg(r.refused.size() + r.undrawable.size()));
                break;
            }
            history.push(document.append(std::move(r.rows)), {});
            benchmark::DoNotOptimize(document.size());
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The same lines with the same checks, each read into a plain vector: well formed, drawn
// by the sheet, the plot's size with them against what an empty plot takes, and all taken.
void Paste_Floor(benchmark::State& state)
{
    const QString text = itemLines(int(state.range(0)), false).join(QStringLiteral("\r\n"));
    const varnaby::PlotDocument empty;
    for (auto _ : state) {
        std::vector<varnaby::TypedItem> items;
        std::int64_t bytes = 0;
        for (const QString& raw : varnaby::clipboardLines(text)) {
            const QString line = raw.trimmed();
            if (line.isEmpty() || !varnaby::isWellFormedItem(line))
                continue;
            varnaby::TypedItem item = varnaby::typedItem(line);
            if (item.reading.kind != varnaby::ItemKind::Position
                && (varnaby::lineStartProblem(item.reading.lat, item.reading.lon)
                    || varnaby::longerThanOnceRound(item.reading.course)))
                continue;
            bytes += varnaby::fileLineBytes(line);
            items.push_back(std::move(item));
        }
        if (qsizetype(items.size()) != state.range(0) || !empty.fits(bytes)) {
            bench::fail(state, QStringLiteral("the floor refused lines"));
            break;
        }
        benchmark::DoNotOptimize(items.data());
    }
}

void Fix(benchmark::State& state)
{
    const QStringList items = itemLines(int(state.range(0)), true);
    const varnaby::SheetGeometry g = varnaby::layoutSheet(2.3f);
    const varnaby::SheetMid m{38, QStringLiteral("N"), 122, QStringLiteral("W")};
    for (auto _ : state) {
        const auto r = varnaby::fixFromItems(g, m, items);
        if (!std::holds_alternative<varnaby::Fix>(r)) {
            bench::fail(state, std::get<varnaby::FixRefusal>(r).message);
            break;
        }
        benchmark::DoNotOptimize(r);
    }
}

void Fix_Floor(benchmark::State& state)
{
    const QStringList items = itemLines(int(state.range(0)), true);
    for (auto _ : state) {
        for (const QString& line : items) {
            const varnaby::ItemReading r = varnaby::readPlotItem(line);
            benchmark::DoNotOptimize(r);
        }
    }
}

BENCHMARK(Paste)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Paste_Floor)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Fix)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(Fix_Floor)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::System);
}
