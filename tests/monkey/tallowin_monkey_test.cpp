// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz menu and each quiz under the monkey. After every settled event in a quiz its
// drill is consistent: one count per question, each and both totals within 0 .. 32767,
// the open questions exactly those below the threshold, and the tally showing the
// totals. Sounds are counted, not played; now and then the window is closed while one
// "plays", as its close box may be. The program's random draws follow the seed.
#include <memory>
#include <random>
#include <QApplication>
#include <QMessageBox>
#include <gtest/gtest.h>
#include "monkey/monkey.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "tallowin/quizdrill.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/files/datafiles.h"

namespace {

using tallowin::Quiz;
using tallowin::QuizDrill;
using tallowin::QuizWindow;

// Takes the place of the program's own random source. All state is in the engine, so the questions
// drawn depend on the seed and the number of draws alone, and a failing run can be repeated.
class SeededRandom : public tallowin::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    float draw() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

private:
    std::mt19937_64 engine_;
};

// Plays nothing. About 3 calls in 100 close the quiz window instead, from inside the program's own
// call to play(), so the code after that call must cope with a window already closed.
class CountedSound : public tallowin::SoundOutput {
public:
    explicit CountedSound(monkey::Monkey& m) : monkey_(m) {}
    void play(const QString&) override
    {
        // Drawn from the monkey's generator before looking at the windows, so each sound uses one
        // draw whether or not a quiz is open.
        if (!monkey_.rng().chance(0.03))
            return;
        // Only a quiz that is itself the active modal window is closed; with a message box on top,
        // nothing happens.
        if (QWidget* quiz = QApplication::activeModalWidget(); quiz && dynamic_cast<QuizWindow*>(quiz)) {
            // Noted before the close, so the line is in the log if closing fails or hangs.
            monkey_.note(monkey_.eventsSent(), QStringLiteral("close box pressed while a sound plays"));
            quiz->close();
        }
    }

private:
    monkey::Monkey& monkey_;
};

// The question list and tally of each quiz window.
struct DrillView {
    const platform::ComboBox* questions;
    const platform::Label* tally;
};

// Each quiz names its question list differently, so the kinds are tried in turn. A new kind of
// quiz needs a branch here, or every check of it fails as unknown.
std::optional<DrillView> drillView(const QuizWindow* w)
{
    if (auto* f = dynamic_cast<const tallowin::CoordinatesQuiz*>(w))
        return DrillView{f->controls().coordinate, f->controls().tally};
    if (auto* f = dynamic_cast<const tallowin::HorizonsQuiz*>(w))
        return DrillView{f->controls().component, f->controls().tally};
    if (auto* f = dynamic_cast<const tallowin::MeridianDiagramQuiz*>(w))
        return DrillView{f->controls().question, f->controls().tally};
    return std::nullopt;
}

// Returns the first rule broken, or an empty string.
QString drillProblem(const QuizWindow& w)
{
    const std::optional<DrillView> view = drillView(&w);
    if (!view)
        return QStringLiteral("a quiz window of an unknown kind");
    const QuizDrill& d = w.drill();
    const int rows = view->questions->listCount();
    if (int(d.rightCounts.size()) != rows)
        return QStringLiteral("%1 counts for %2 questions").arg(d.rightCounts.size()).arg(rows);
    if (d.threshold < 1)
        return QStringLiteral("threshold %1").arg(d.threshold);
    if (d.correctTotal < 0 || d.incorrectTotal < 0)
        return QStringLiteral("totals %1 and %2").arg(d.correctTotal).arg(d.incorrectTotal);
    int open = 0;
    for (std::int16_t c : d.rightCounts) {
        // The counts are 16 bits wide, so one pushed past 32767 would wrap round to a negative
        // number and be caught here too.
        if (c < 0)
            return QStringLiteral("a negative count %1").arg(c);
        // Counted afresh to compare with the drill's running figure: with threshold 2, counts of
        // 0, 2 and 1 leave two questions open.
        open += c < d.threshold ? 1 : 0;
    }
    if (open != d.openCount)
        return QStringLiteral("%1 questions open but the drill counts %2").arg(open).arg(d.openCount);
    const QString tally = view->tally->caption();
    // Before the first answer the tally may still be blank or show the ready text; once either
    // total leaves 0 it must show the totals.
    const bool fresh = d.correctTotal == 0 && d.incorrectTotal == 0
        && (tally == tallowin::readyText() || tally.isEmpty());
    if (!fresh && tally != tallowin::tallyText(d))
        return QStringLiteral("the tally says \"%1\", the drill \"%2\"").arg(tally, tallowin::tallyText(d));
    return {};
}

class QuizTarget : public monkey::Target {
public:
    // No quiz: the menu, from which every quiz opens.
    explicit QuizTarget(std::optional<Quiz> quiz) : quiz_(quiz) {}

    void begin(monkey::Monkey& m) override
    {
        monkey_ = &m;
        startProgram();
    }

    QWidget* window() override
    {
        if (!quiz_ && menu_ && !program_->ended() && menu_->isVisible())
            return menu_.get();
        return nullptr;   // a quiz shows as a modal window of its own
    }

    bool restart(monkey::Monkey&) override
    {
        // With the menu under test, no window means that it closed, so the program is built anew.
        // With a quiz, a program still running is kept and the quiz opened in it again.
        if (program_->ended() || !quiz_)
            startProgram();
        if (quiz_)
            program_->openQuiz(*quiz_, nullptr);
        return true;
    }

    // Quizzes get the monkey's clicks and keys like a main window; other modal windows are
    // answered as dialogs.
    bool drives(QWidget* w) const override { return dynamic_cast<QuizWindow*>(w) != nullptr; }

    // Nothing can be reported from here, so the message is remembered until the next check. It is
    // known by its exact text, which has to match the program's.
    void sawDialog(QWidget* w) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->text() == QLatin1String("Can't find last question!"))
            lostQuestion_ = true;
    }

    QString check(QWidget* top) override
    {
        // Ahead of the window tests, because the quiz may have closed by now and the failure must
        // still be reported.
        if (lostQuestion_)
            return QStringLiteral("the drill found no open question (\"Can't find last question!\")");
        const auto* quiz = dynamic_cast<const QuizWindow*>(top);
        if (!quiz || quiz->isClosed() || !quiz->isVisible())
            return {};
        return drillProblem(*quiz);
    }

private:
    void startProgram()
    {
        // The menu holds a reference to the program, so it has to go before the program is
        // replaced.
        menu_.reset();
        // The random source starts from the same seed each time, so every restart repeats the same
        // sequence of draws.
        program_ = std::make_unique<tallowin::QuizProgram>(platform::programFolder(),
                                                           std::make_unique<CountedSound>(*monkey_),
                                                           std::make_unique<SeededRandom>(monkey_->settings().seed));
        program_->hooks().quit = [] {};
        if (!quiz_) {
            menu_ = std::make_unique<tallowin::QuizMenu>(*program_);
            menu_->show();
        }
    }

    std::optional<Quiz> quiz_;
    monkey::Monkey* monkey_ = nullptr;
    std::unique_ptr<tallowin::QuizProgram> program_;
    std::unique_ptr<tallowin::QuizMenu> menu_;   // made after program_, gone before it
    bool lostQuestion_ = false;
};

// The target is declared before the monkey, which keeps a reference to it, and so outlives it.
// 2000 events unless the settings say otherwise.
void runQuiz(const char* name, std::optional<Quiz> quiz)
{
    QuizTarget target(quiz);
    monkey::Monkey m(QString::fromLatin1(name), monkey::Settings::fromEnvironment(2000), target);
    const QString failure = m.run();
    EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
}

TEST(Monkey, TallowinMenu)
{
    runQuiz("tallowin-menu", std::nullopt);
}

TEST(Monkey, TallowinCoordinates)
{
    runQuiz("tallowin-coordinates", Quiz::Coordinates);
}

TEST(Monkey, TallowinHorizons)
{
    runQuiz("tallowin-horizons", Quiz::Horizons);
}

TEST(Monkey, TallowinMeridianDiagram)
{
    runQuiz("tallowin-meridian-diagram", Quiz::MeridianDiagram);
}

} // namespace
