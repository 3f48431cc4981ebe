// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's full refresh after a change of its UT, in the window as the user sees it:
// the fields read, the sky worked out (every body's Hc, Zn and magnitude, the best
// three), the bodies' lines and the best three shaped, the lists and read-outs filled and
// the sky disc drawn into the picture's image (PlannerRefresh).
//
// PlannerRefresh_Floor does what is left when the sky and its texts are known: it fills
// the same list and read-outs from lines worked out in advance and draws the same disc
// with the same routine on the same picture. The texts are the program's own QStrings,
// so the surface's kept shaping serves both alike. Each run alternates two UTs a minute
// apart, so that every change is a change.
// Run pinned and repeated:
//   taskset -c 2 build/bench/orlinde_planner_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <array>
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QStringListModel>
#include "support/benchapp.h"
#include "orlinde/form1.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/skydisc.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"
#include "platform/picturebox.h"

namespace {

const std::array<QString, 2> times{QStringLiteral("19:04"), QStringLiteral("19:05")};

// The diagram window and its planner, shown, at 50N 0E on the evening of 2027-03-20.
struct Window {
    Window()
    {
        form.show();
        form.openPlanner();
        planner = form.plannerWindow();
        planner->controls().plannerDate->setText(QStringLiteral("2027-03-20"));
        QApplication::processEvents();
    }
    const orlinde::PlannerControls& p() const { return planner->controls(); }
    orlinde::Form1 form;
    orlinde::PlannerWindow* planner = nullptr;
};

void PlannerRefresh(benchmark::State& state)
{
    Window w;
    std::size_t k = 0;
    for (auto _ : state)
        w.p().plannerTime->setText(times[k++ % times.size()]);
    benchmark::DoNotOptimize(w.p().plannerSky->image().constBits());
    state.counters["bodies"] = double(w.planner->state().disc.size());
    QApplication::processEvents();
}

void PlannerRefresh_Floor(benchmark::State& state)
{
    Window w;
    // What the program worked out at each of the two times.
    struct Known {
        QStringList lines;
        QString best;
        QString description;
        std::vector<orlinde::SkyDiscBody> disc;
    };
    std::array<Known, 2> known;
    for (std::size_t k = 0; k < known.size(); ++k) {
        w.p().plannerTime->setText(times[k]);
        const orlinde::PlannerState& st = w.planner->state();
        known[k] = {st.bodyLines, st.bestLine, w.p().plannerSky->accessibleDescription(), st.disc};
    }
    auto* model = qobject_cast<QStringListModel*>(w.p().plannerBodies->model());
    if (!model) {
        bench::fail(state, QStringLiteral("the bodies' list has no string model"));
        return;
    }
    platform::PictureBox& sky = *w.p().plannerSky;
    const sphere::DiagramCircle disc = w.planner->skyCircle();
    const sphere::SymbolSource symbols = sphere::builtInSymbols();
    std::size_t k = 0;
    for (auto _ : state) {
        const Known& now = known[k++ % known.size()];
        model->setStringList(now.lines);
        w.p().plannerBodies->setListIndex(-1);
        w.p().plannerBest->setCaption(now.best);
        orlinde::drawSkyDisc(sky.surface(), disc, now.disc, symbols, sphere::screenTimeMedium());
        sky.setAccessibleDescription(now.description);
    }
    benchmark::DoNotOptimize(sky.image().constBits());
    state.counters["bodies"] = double(known[0].disc.size());
    QApplication::processEvents();
}

BENCHMARK(PlannerRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlannerRefresh_Floor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
