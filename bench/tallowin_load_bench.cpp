// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a 10,000-record q.txt into the coordinates quiz, as the window's load does
// (the item file read, its four lists filled, the first question drawn), against its
// floor: the same file read by the same reader, then each of the window's four empty
// lists filled by one call of Qt's own QComboBox::addItems. QuizLoad over
// QuizLoad_Floor is the load's overhead.
// Run pinned and repeated:
//   taskset -c 2 build/bench/tallowin_load_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <memory>
#include <variant>
#include <benchmark/benchmark.h>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include "support/benchapp.h"
#include "platform/controls/combobox.h"
#include "tallowin/coordinatesquiz.h"
#include "terms/questionfiles.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"

namespace {

constexpr int kRecords = 10000;

class Silence : public tallowin::SoundOutput {
public:
    void play(const QString&) override {}
};

class FirstRow : public tallowin::RandomSource {
public:
    float draw() override { return 0.0f; }
};

// A q.txt of kRecords records of the three kinds the quiz knows: a coordinate, a
// coordinate without "Measure Along", and a definition.
struct ItemFile {
    ItemFile()
    {
        QByteArray text;
        for (int k = 0; k < kRecords; ++k) {
            const QByteArray n = QByteArray::number(k);
            switch (k % 3) {
            case 0:
                text += "\"Coordinate " + n + "\",\"The equator " + n + "\",\"The meridian " + n +
                        "\",\"The parallel of the place " + n + ", N or S\"\r\n";
                break;
            case 1:
                text += "\"Angle " + n + "\",\"The sensible horizon " + n + "\",\"\",\"The visible horizon\"\r\n";
                break;
            default:
                text += "\"Point " + n + "\",\"The point on the celestial sphere overhead, number " + n +
                        "\",\"\",\"\"\r\n";
                break;
            }
        }
        QFile file(path());
        ok = file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
    QString path() const { return dir.filePath(QStringLiteral("q.txt")); }
    QTemporaryDir dir;
    bool ok = false;
};

struct Quiz {
    explicit Quiz(const ItemFile& items)
        : program(items.dir.path(), std::make_unique<Silence>(), std::make_unique<FirstRow>()), form(program)
    {
    }
    tallowin::QuizProgram program;
    tallowin::CoordinatesQuiz form;
};

// Each iteration loads a window made afresh, as the menu opens one, so its lists start
// empty; making and closing the window are not timed.
template <class Load>
void freshWindows(benchmark::State& state, const ItemFile& items, Load&& load)
{
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto quiz = std::make_unique<Quiz>(items);
        state.ResumeTiming();
        if (!load(*quiz)) {
            bench::fail(state, QStringLiteral("the item file could not be loaded"));
            return;
        }
        state.PauseTiming();
        rows = quiz->form.controls().coordinate->count();
        quiz.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}

// The window's load: the item file into its four lists, then the drill and its first question.
void QuizLoad(benchmark::State& state)
{
    const ItemFile items;
    if (!items.ok) {
        bench::fail(state, QStringLiteral("the item file could not be written"));
        return;
    }
    freshWindows(state, items, [](Quiz& quiz) { return quiz.form.load(); });
}

// The same file read by the same reader, and the window's own four lists filled by Qt.
void QuizLoad_Floor(benchmark::State& state)
{
    const ItemFile items;
    freshWindows(state, items, [&items](Quiz& quiz) {
        auto read = terms::readItemTable(items.path());
        const auto* t = std::get_if<terms::ItemTable>(&read);
        if (!t)
            return false;
        const auto& ui = quiz.form.controls();
        ui.coordinate->QComboBox::addItems(t->coordinate);
        ui.measurefrom->QComboBox::addItems(t->measurefrom);
        ui.measureAlong->QComboBox::addItems(t->measureAlong);
        ui.measureTo->QComboBox::addItems(t->measureTo);
        return true;
    });
}

BENCHMARK(QuizLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(QuizLoad_Floor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
