// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's keys in the menu, the quizzes and their guides, pressed as a user presses
// them: Ctrl+Q ends the program from each as the menu's Quit does; Ctrl+W (and Esc, a
// dialog's own) closes a quiz back to the menu, and from the menu ends the program. Each
// window's menu holds every button's command.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include "windowcases.h"
#include "suite/helpwindow.h"
#include "support/menucheck.h"

using namespace quiztest;

namespace {

void press(QWidget* window, const QKeySequence& key)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
    QApplication::processEvents();
    QTest::keySequence(window->focusWidget() ? window->focusWidget() : window, key);
    QApplication::processEvents();
}

bool isQuiz(const WindowCase& c) { return c.form != std::string("Form4"); }

TEST(StandardKeys, CtrlQEndsTheProgramFromEveryWindowAndItsGuide)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.form);
        {
            CaseWindow w(c);
            press(w.window.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
            EXPECT_EQ(w.t.ends, 1);
            EXPECT_TRUE(w.t.program->ended());
        }
        CaseWindow w(c);
        press(w.window.get(), QKeySequence(Qt::Key_F1));
        suite::HelpWindow* guide = suite::helpWindowOf(*w.window);
        ASSERT_NE(guide, nullptr);
        press(guide, QKeySequence(Qt::CTRL | Qt::Key_Q));
        EXPECT_EQ(w.t.ends, 1) << "from the guide";
    }
}

TEST(StandardKeys, CtrlWAndEscCloseAQuizBackToTheMenuAndCtrlWInTheMenuEndsTheProgram)
{
    for (const WindowCase& c : windowCases()) {
        for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
            SCOPED_TRACE(std::string(c.form) + " " + key.toString().toStdString());
            CaseWindow w(c);
            press(w.window.get(), key);
            if (isQuiz(c)) {
                EXPECT_TRUE(static_cast<tallowin::QuizWindow&>(*w.window).isClosed());
                EXPECT_EQ(w.t.ends, 0);
            } else {
                // The menu is a main window: Esc leaves it, Ctrl+W ends the program.
                EXPECT_EQ(w.t.ends, key == QKeySequence(Qt::CTRL | Qt::Key_W) ? 1 : 0);
            }
        }
    }
}

TEST(StandardKeys, EachMenuHoldsEveryButtonsCommand)
{
    const std::map<std::string, std::map<QString, const char*>> commands = {
        {"Form4",
         {{"Command1_1", "actionNavigationalItems"},
          {"Command1_2", "actionHorizonsAndAngles"},
          {"Command1_3", "actionMeridianDiagram"},
          {"Command4", "actionQuit"}}},
        {"Form1",
         {{"Command1", "actionShowAnswer"},
          {"Command2_0", "actionRight"},
          {"Command2_1", "actionWrong"},
          {"Command5", "actionClose"}}},
        {"Form2",
         {{"Command1", "actionCheckAnswer"},
          {"Command2", "actionNext"},
          {"Command4", "actionShowMe"},
          {"Command3", "actionClose"}}},
        {"Form3",
         {{"Command1", "actionCheckAnswer"},
          {"Command2", "actionNext"},
          {"Command4", "actionShowMe"},
          {"Command3", "actionClose"}}},
    };
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.form);
        CaseWindow w(c);
        testsupport::expectEveryButtonInMenu(*w.window, commands.at(c.form));
    }
}

} // namespace
