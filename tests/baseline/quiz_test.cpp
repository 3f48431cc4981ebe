// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz's three windows as they come up, and with the answer shown, on a random
// generator with a fixed seed so that the question is always the same one.
#include <algorithm>
#include <ostream>
#include <functional>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "baseline.h"
#include "fixedquiz.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"

namespace {

// One quiz window to picture. The name is both the baseline's file name and, with its dashes
// replaced, the test's name.
struct QuizShot {
    const char* name;
    std::function<std::unique_ptr<tallowin::QuizWindow>(tallowin::QuizProgram&)> make;
    std::function<void(tallowin::QuizWindow&)> showAnswer;   // Show Answer or Show Me
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of its raw bytes.
void PrintTo(const QuizShot& shot, std::ostream* os)
{
    *os << shot.name;
}

const std::vector<QuizShot>& quizzes()
{
    // Each row's static_cast is valid only for the window its own make function builds, so the two
    // must name the same class.
    static const std::vector<QuizShot> table{
        {"tallowin-coordinates",
         [](tallowin::QuizProgram& p) { return std::make_unique<tallowin::CoordinatesQuiz>(p); },
         [](tallowin::QuizWindow& w) { static_cast<tallowin::CoordinatesQuiz&>(w).showAnswerClick(); }},
        {"tallowin-horizons",
         [](tallowin::QuizProgram& p) { return std::make_unique<tallowin::HorizonsQuiz>(p); },
         [](tallowin::QuizWindow& w) { static_cast<tallowin::HorizonsQuiz&>(w).showMeClick(); }},
        {"tallowin-meridian-diagram",
         [](tallowin::QuizProgram& p) { return std::make_unique<tallowin::MeridianDiagramQuiz>(p); },
         [](tallowin::QuizWindow& w) { static_cast<tallowin::MeridianDiagramQuiz&>(w).showMeClick(); }},
    };
    return table;
}

class QuizScreen : public ::testing::TestWithParam<QuizShot> {};

TEST_P(QuizScreen, QuestionAndAnswerMatchTheirBaselines)
{
    // A new program for each case restarts the seeded generator, so the question does not depend
    // on which cases ran before. Declared before the window, it also outlives it.
    baseline::FixedQuiz quiz;
    const std::unique_ptr<tallowin::QuizWindow> window = GetParam().make(quiz.program);
    ASSERT_TRUE(window->load());
    const QString name = QString::fromLatin1(GetParam().name);
    // EXPECT, so the answer is still compared when the question's picture differs.
    EXPECT_TRUE(baseline::matchesBaseline(name, baseline::grabWindow(*window)));
    GetParam().showAnswer(*window);
    // The same window grabbed again: tallowin-horizons is compared first, then
    // tallowin-horizons-answer.
    EXPECT_TRUE(baseline::matchesBaseline(name + QStringLiteral("-answer"), baseline::grabWindow(*window)));
    window->hide();
}

INSTANTIATE_TEST_SUITE_P(Tallowin, QuizScreen, ::testing::ValuesIn(quizzes()),
                         [](const ::testing::TestParamInfo<QuizShot>& info) {
                             // Test names may not contain dashes: tallowin-meridian-diagram
                             // becomes tallowin_meridian_diagram.
                             std::string n = info.param.name;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace
