// Loading a 10,000-record q.txt into the coordinates quiz, as the window's load does
// (the item file read, then its four lists filled), against its floor: the same file
// read by the same reader, then each of the window's four lists filled by one call of
// Qt's own QComboBox::addItems. QuizLoad over QuizLoad_Floor is the fill's overhead.
// Run pinned and repeated:
//   taskset -c 2 build/bench/tallowin_load_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <memory>
#include <variant>
#include <benchmark/benchmark.h>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include "bench/support/benchapp.h"
#include "platform/combobox.h"
#include "tallowin/form1.h"
#include "tallowin/questionfiles.h"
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
    tallowin::Form1 form;
};

void QuizLoad(benchmark::State& state)
{
    const ItemFile items;
    Quiz quiz(items);
    if (!items.ok || !quiz.form.loadItemFile(items.path())) {
        bench::fail(state, QStringLiteral("the item file could not be written or loaded"));
        return;
    }
    for (auto _ : state)
        quiz.form.loadItemFile(items.path());
    state.counters["rows"] = quiz.form.controls().coordinate->count();
}

void QuizLoad_Floor(benchmark::State& state)
{
    const ItemFile items;
    Quiz quiz(items);
    const auto& ui = quiz.form.controls();
    // The window's own four lists, filled by Qt directly.
    QComboBox* const lists[] = {ui.coordinate, ui.measurefrom, ui.measureAlong, ui.measureTo};
    for (auto _ : state) {
        auto read = tallowin::readItemTable(items.path());
        const auto* t = std::get_if<tallowin::ItemTable>(&read);
        if (!t) {
            bench::fail(state, std::get<tallowin::FileError>(read).message);
            return;
        }
        const QStringList* columns[] = {&t->coordinate, &t->measurefrom, &t->measureAlong, &t->measureTo};
        for (int k = 0; k < 4; ++k) {
            lists[k]->QComboBox::clear();
            lists[k]->QComboBox::addItems(*columns[k]);
        }
    }
    state.counters["rows"] = ui.coordinate->count();
}

BENCHMARK(QuizLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(QuizLoad_Floor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runBenchmarks(argc, argv, bench::Fonts::Design);
}
