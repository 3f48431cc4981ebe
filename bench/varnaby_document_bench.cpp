// SPDX-License-Identifier: GPL-3.0-or-later
// The plot document: adding one item to a long plot, and the undo and redo of a Load.
//
// AddPlot, AddFix and AddAdvance run the window's Plot, Fix and Advance (each adds one
// item: the edit of the document, the history's step, the item drawn on the sheet, the
// list view told) on a plot of 10,000 items (AddPlot/10000), their floors of the same
// argument on a plot of 10: the ratio is what the plot's length costs an added item. The plot holds two crossing lines
// of position (the Fix's lines, the Advance's line) among positions and vectors; every
// 10 items added are taken out again, untimed, so the plot stays at its length.
//
// UndoLoad and RedoLoad take back and do again a Load of 10,000 items on the document
// with a list view on it; their floors swap a vector of the same items and reset a
// plain list model with a view on it. The other half of each pair runs untimed.
// Run pinned and repeated:
//   taskset -c 2 build/bench/varnaby_document_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <QListView>
#include "support/benchapp.h"
#include "platform/controls/button.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"
#include "varnaby/form1.h"
#include "varnaby/plotdocument.h"
#include "varnaby/plothistory.h"

namespace {

// Positions and vectors about 38 N 122 W by a fixed sequence, after two intercepts
// from the sheet centre crossing at right angles.
QStringList plotLines(int n)
{
    unsigned seed = 12345;
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(range));
    };
    QStringList lines = {QStringLiteral("a 5 T, z 0, L 38 0 N, Lo 122 0 W"),
                         QStringLiteral("a 10 T, z 90, L 38 0 N, Lo 122 0 W")};
    for (int k = 2; k < n; ++k) {
        const QString lat = QStringLiteral("37 %1.%2 N").arg(10 + next(49)).arg(next(10));
        const QString lon = QStringLiteral("122 %1.%2 W").arg(next(59)).arg(next(10));
        if (k % 2 == 0)
            lines << QStringLiteral("L %1, Lo %2 , %3").arg(lat, lon).arg(next(6));
        else
            lines << QStringLiteral("V %1 A, z %2, L %3, Lo %4").arg(next(20) + 1).arg(next(360)).arg(lat, lon);
    }
    return lines;
}

enum class Add { Plot, Fix, Advance };

// The floor of an added item on a plot of any length: the same on a plot this short.
constexpr int kFloorPlotLength = 10;

void addItems(benchmark::State& state, Add what, int n)
{
    varnaby::Form1 form;
    form.hooks().message = [](QWidget*, const QString&) {};
    form.hooks().beep = [] {};
    form.document().append(varnaby::itemRows(plotLines(n)));
    const varnaby::Form1Controls& ui = form.controls();
    ui.posLat[0]->setText(QStringLiteral("38"));
    ui.posLat[1]->setText(QStringLiteral("10"));
    ui.posLon[0]->setText(QStringLiteral("122"));
    ui.posLon[1]->setText(QStringLiteral("10"));
    ui.intercept->setText(QStringLiteral("10"));
    ui.intDirection->setCaption(QStringLiteral("T"));
    ui.azimuth->setText(QStringLiteral("90"));
    ui.plotList->setListIndex(0);
    constexpr int kBatch = 10;
    int added = 0;
    for (auto _ : state) {
        switch (what) {
        case Add::Plot:
            form.plotPositionEntry();
            break;
        case Add::Fix:
            form.fixClick();
            break;
        case Add::Advance:
            form.advanceClick();
            break;
        }
        if (++added == kBatch) {
            state.PauseTiming();
            if (form.document().size() != n + kBatch) {
                bench::fail(state, QStringLiteral("the plot has %1 items, not %2").arg(form.document().size()).arg(n + kBatch));
                break;
            }
            form.document().remove(n, kBatch);
            added = 0;
            state.ResumeTiming();
        }
    }
}

// Each <Name>/n on the plot of n items, its <Name>_Floor/n on the short one.
void AddPlot(benchmark::State& state) { addItems(state, Add::Plot, int(state.range(0))); }
void AddPlot_Floor(benchmark::State& state) { addItems(state, Add::Plot, kFloorPlotLength); }
void AddFix(benchmark::State& state) { addItems(state, Add::Fix, int(state.range(0))); }
void AddFix_Floor(benchmark::State& state) { addItems(state, Add::Fix, kFloorPlotLength); }
void AddAdvance(benchmark::State& state) { addItems(state, Add::Advance, int(state.range(0))); }
void AddAdvance_Floor(benchmark::State& state) { addItems(state, Add::Advance, kFloorPlotLength); }

// A list model of the same rows with nothing but the swap.
class PlainModel : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(rows[std::size_t(index.row())].text) : QVariant();
    }
    void swapRows(std::vector<varnaby::TypedItem>& other)
    {
        beginResetModel();
        rows.swap(other);
        endResetModel();
    }
    std::vector<varnaby::TypedItem> rows;
};

enum class Direction { Undo, Redo };

void loadUndone(benchmark::State& state, Direction timed)
{
    varnaby::PlotDocument document;
    platform::ListView view(nullptr, QStringLiteral("List1"));
    view.setModel(&document);
    document.append(varnaby::itemRows(plotLines(10)));
    varnaby::PlotHistory history;
    history.clear({});
    history.push(document.replaceAll(varnaby::itemRows(plotLines(int(state.range(0))))), {});
    for (auto _ : state) {
        if (timed == Direction::Undo) {
            history.undo(document);
            state.PauseTiming();
            history.redo(document);
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            history.undo(document);
            state.ResumeTiming();
            history.redo(document);
        }
    }
    if (document.size() != state.range(0))
        bench::fail(state, QStringLiteral("the load was not redone"));
}

void UndoLoad(benchmark::State& state) { loadUndone(state, Direction::Undo); }
void RedoLoad(benchmark::State& state) { loadUndone(state, Direction::Redo); }

void swapFloor(benchmark::State& state)
{
    PlainModel model;
    QListView view;
    view.setModel(&model);
    model.rows = varnaby::itemRows(plotLines(int(state.range(0)))).items;
    std::vector<varnaby::TypedItem> other = varnaby::itemRows(plotLines(10)).items;
    for (auto _ : state) {
        model.swapRows(other);
        state.PauseTiming();
        model.swapRows(other);
        state.ResumeTiming();
    }
}

void UndoLoad_Floor(benchmark::State& state) { swapFloor(state); }
void RedoLoad_Floor(benchmark::State& state) { swapFloor(state); }

// Taking the added items out again draws the long plot's sheet afresh (untimed, but not
// quick): a fixed count keeps a run short.
constexpr int kAddIterations = 20000;

BENCHMARK(AddPlot)->Arg(10000)->Iterations(kAddIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddPlot_Floor)->Arg(10000)->Iterations(kAddIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddFix)->Arg(10000)->Iterations(kAddIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddFix_Floor)->Arg(10000)->Iterations(kAddIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddAdvance)->Arg(10000)->Iterations(kAddIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(AddAdvance_Floor)->Arg(10000)->Iterations(kAddIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoLoad)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(UndoLoad_Floor)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedoLoad)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RedoLoad_Floor)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::System);
}
