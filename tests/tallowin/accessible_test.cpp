// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the quiz's windows: every named control has a name of
// its own.
#include <gtest/gtest.h>
#include "windowcases.h"
#include "platform/controls/combobox.h"
#include "platform/picturebox.h"
#include "support/accessiblecheck.h"

using namespace quiztest;

namespace {

// Builds the quiz's windows and examines the texts they offer to a screen reader. The first test
// goes through the whole case table and expects an empty list of controls without a name of their
// own; the second takes one case and follows its picture's description over three questions.
TEST(QuizAccessible, EveryNamedControlOfEachWindowHasANameOfItsOwn)
{
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        EXPECT_EQ(testsupport::controlsWithoutOwnAccessibleName(w.window.get()).join(QLatin1String(", ")).toStdString(), "") << c.form;
    }
}

TEST(QuizAccessible, ThePicturesDescriptionSaysTheQuestionNeverTheAnswer)
{
    // The index and the cast below belong together: if the case table is reordered, both must
    // still mean the diagram quiz.
    CaseWindow w(windowCases()[3]);
    auto& q = static_cast<tallowin::MeridianDiagramQuiz&>(*w.window);
    for (int step = 0; step < 3; ++step) {
        const QString heard = testsupport::accessibleDescription(q.controls().diagramBox);
        const QString question = q.controls().question->currentText();
        // The answer list runs parallel to the question list, so the question's row finds the
        // answer that must not be heard.
        const QString answer = q.controls().answer->list(q.controls().question->listIndex());
        ASSERT_FALSE(question.isEmpty());
        EXPECT_TRUE(heard.contains(question)) << heard.toStdString();
        EXPECT_FALSE(heard.contains(answer)) << heard.toStdString();
        q.nextClick();
    }
}

} // namespace
