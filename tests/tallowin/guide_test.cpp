// SPDX-License-Identifier: GPL-3.0-or-later
// F1 opens the guide from the menu at its start and from each quiz window at that
// quiz's section, while the quiz window is modal.
#include <memory>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "support/guidecheck.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "platform/controls/button.h"
#include "suite/helpwindow.h"

using namespace quiztest;
using namespace tallowin;

namespace {

// Whether the paragraph that is the heading lies in the view's visible part.
bool headingShown(const QTextBrowser& view, const QString& heading)
{
    // Compares each paragraph's whole text, so a sentence that merely mentions the heading does
    // not match. The first equal paragraph decides, which means a heading's text must not stand
    // alone earlier in the guide.
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        if (block.text() == heading)
            return view.viewport()->rect().contains(view.cursorRect(QTextCursor(block)).center());
    }
    // A heading missing from the guide also gives false, so renaming one there fails these tests
    // just as a wrong scroll position does.
    return false;
}

TEST(Guide, F1OnTheMenuOpensItAtTheStart)
{
    TestProgram t;
    QuizMenu menu(*t.program);
    suite::HelpWindow* help = testsupport::pressHelpKey(menu, menu.controls().quizButtons[2]);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), "Tallowin Guide");
    EXPECT_TRUE(headingShown(*help->text(), "Tallowin: the navigation quiz"));
    EXPECT_TRUE(headingShown(*help->text(), "The menu"));
}

TEST(Guide, F1InAQuizOpensItAtThatQuizWhileTheQuizIsModal)
{
    const struct {
        const char* heading;
        std::function<std::unique_ptr<QuizWindow>(QuizProgram&)> make;
    } rows[] = {
        {"Navigational Coordinates", [](QuizProgram& p) { return std::make_unique<CoordinatesQuiz>(p); }},
        {"Horizons and Altitudes", [](QuizProgram& p) { return std::make_unique<HorizonsQuiz>(p); }},
        {"Meridian Diagram", [](QuizProgram& p) { return std::make_unique<MeridianDiagramQuiz>(p); }},
    };
    for (const auto& row : rows) {
        TestProgram t;
        QuizMenu menu(*t.program);
        std::unique_ptr<QuizWindow> quiz = row.make(*t.program);
        // setParent() without flags would turn the quiz into a child widget inside the menu;
        // passing its own flags keeps it a window. The quiz is declared after the menu, so it is
        // destroyed first and the menu does not delete it again.
        quiz->setParent(&menu, quiz->windowFlags());
        ASSERT_TRUE(quiz->load()) << row.heading;
        ASSERT_TRUE(quiz->isModal());
        suite::HelpWindow* help = testsupport::pressHelpKey(*quiz);
        ASSERT_NE(help, nullptr) << row.heading;
        EXPECT_TRUE(help->isVisible()) << row.heading;
        // The sections lie below the guide's first page, so a scroll value of 0 would mean it
        // opened at the start.
        EXPECT_GT(help->text()->verticalScrollBar()->value(), 0) << row.heading;
        EXPECT_TRUE(headingShown(*help->text(), row.heading)) << row.heading;
        // The modal quiz leaves its own guide usable.
        EXPECT_TRUE(help->isEnabled()) << row.heading;
        // The guide must belong to the quiz. A guide owned by the menu would be blocked along with
        // it by the modal quiz.
        EXPECT_EQ(suite::helpWindowOf(menu), nullptr) << row.heading;
        quiz->quitWindow();
    }
}

} // namespace
