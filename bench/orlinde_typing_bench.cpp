// SPDX-License-Identifier: GPL-3.0-or-later
// A typed change of the latitude (38N to 39N and back, as in the Lat box) in the window
// as the user sees it, with both construction lines: the inputs take the text, the bar
// follows, the diagram is drawn again and one update is posted for it. The event loop
// that shows it (the picture, and the Lat box and its bar, which changed too) runs
// after each change with the clock stopped: it is the window system's copy, once per
// frame however many changes came, not the redraw's. The counter posted_updates is the
// updates the picture box asked for per change.
//
// TypedLatitudeChange_Floor draws the same figures for each of the two latitudes,
// recorded from the window's own drawing routine, through one bare QPainter with a clip
// (bench/support/floor.h), alternating as the typing does, after the same text is set
// in the Lat box with its signals blocked (the box's own work, which any program pays
// for the keystroke): the typed change over the floor is what the inputs, the pair's
// guard and bar, the redraw and its posted update add to the drawing itself.
// Run pinned and repeated:
//   taskset -c 2 build/bench/orlinde_typing_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <array>
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QSignalBlocker>
#include "support/benchapp.h"
#include "support/floor.h"
#include "support/recordingsurface.h"
#include "orlinde/form1.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/scrollbar.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"

namespace {

const std::array<QString, 2> latitudes{QStringLiteral("39N"), QStringLiteral("38N")};

struct Window {
    Window()
    {
        form.show();
        QApplication::processEvents();
        form.controls().drawHrConstruct->setValue(platform::CheckValue::Checked);
        form.controls().drawVertConstruct->setValue(platform::CheckValue::Checked);
        QApplication::processEvents();
    }
    orlinde::Form1 form;
};

void TypedLatitudeChange(benchmark::State& state)
{
    Window w;
    platform::TextBox& lat = *w.form.controls().Lat;
    platform::PictureBox& pic = *w.form.controls().pic;
    long long updates = 0;
    pic.setUpdateWatcher([&](const QRect&) { ++updates; });
    const int redrawsBefore = w.form.redrawCount();
    std::size_t next = 0;
    for (auto _ : state) {
        lat.setText(latitudes[next]);
        state.PauseTiming();
        QApplication::processEvents();
        next ^= 1;
        state.ResumeTiming();
    }
    pic.setUpdateWatcher({});
    if (w.form.redrawCount() - redrawsBefore != int(state.iterations()))
        bench::fail(state, QStringLiteral("a typed latitude did not redraw once"));
    state.counters["posted_updates"] = double(updates) / double(state.iterations());
}

void TypedLatitudeChange_Floor(benchmark::State& state)
{
    Window w;
    platform::PictureBox& pic = *w.form.controls().pic;
    std::vector<bench::Floor> floors;
    for (const QString& text : latitudes) {
        w.form.controls().Lat->setText(text);
        QApplication::processEvents();
        bench::RecordingSurface recording(pic.image().width(), pic.image().height());
        recording.copySettings(pic.surface());
        w.form.drawDiagramOn(recording);
        if (const long long diff = bench::differingPixels(recording.image(), pic.image())) {
            bench::fail(state, QStringLiteral("the recorded figures differ from the window's redraw in %1 pixels").arg(diff));
            return;
        }
        floors.emplace_back(recording.steps(), pic.image());
    }
    const auto& ui = w.form.controls();
    QWidget* const screenWork[] = {ui.pic, ui.Lat, ui.latScroll};
    QImage image = pic.image().copy();
    std::size_t next = 0;
    // The keystroke's own work in the box (its text and its layout), with its signals held
    // back so that nothing of the program runs.
    platform::TextBox& lat = *ui.Lat;
    const QSignalBlocker quiet(&lat);
    for (auto _ : state) {
        lat.setText(latitudes[next]);
        floors[next].draw(image);
        benchmark::DoNotOptimize(image.constBits());
        // The same screen work as after a typed change, with the clock stopped as there,
        // so that both draw on caches the event loop has been through.
        state.PauseTiming();
        for (QWidget* shown : screenWork)
            shown->update();
        QApplication::processEvents();
        next ^= 1;
        state.ResumeTiming();
    }
    state.counters["figures"] = floors[0].figures();
}

BENCHMARK(TypedLatitudeChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(TypedLatitudeChange_Floor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
