// SPDX-License-Identifier: GPL-3.0-or-later
// The hooks start as the platform's own: the boxes carry the program's caption, the
// question gives the button pressed, and quitting closes every window.
#include <gtest/gtest.h>
#include <QMessageBox>
#include <QWidget>
#include "suite/windowhooks.h"
#include "support/modalanswer.h"

using testsupport::ModalAnswer;
using testsupport::pressMessageButton;

TEST(WindowHooks, TheMessageIsABoxUnderTheProgramsCaption)
{
    suite::WindowHooks hooks(QStringLiteral("Tallowin"));
    QString text;
    ModalAnswer answer([&text](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w))
            text = box->text();
        // The text is read while the box is still open. pressMessageButton gives back a function,
        // called here at once on the same widget.
        pressMessageButton(QMessageBox::Ok)(w);
    });
    // The answer has to exist before this call, since a modal box holds the test here until a
    // button is pressed.
    hooks.message(nullptr, QStringLiteral("Well done, you got all of them!"));
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(answer.title(), QStringLiteral("Tallowin"));
    EXPECT_EQ(text, QStringLiteral("Well done, you got all of them!"));
}

TEST(WindowHooks, TheQuestionGivesTheButtonPressed)
{
    const struct {
        int button;
        bool expected;
    } rows[] = {{QMessageBox::Ok, true}, {QMessageBox::Cancel, false}};
    for (const auto& row : rows) {
        // Made anew for each row, so the title checked below belongs to this row's question.
        suite::WindowHooks hooks(QStringLiteral("Varnaby"));
        ModalAnswer answer(pressMessageButton(row.button));
        EXPECT_EQ(hooks.ask(nullptr, QStringLiteral("Print to scale?")), row.expected) << "button " << row.button;
        EXPECT_EQ(answer.title(), QStringLiteral("Varnaby"));
    }
}

TEST(WindowHooks, QuittingClosesEveryWindow)
{
    suite::WindowHooks hooks(QStringLiteral("Orlinde"));
    QWidget first;
    QWidget second;
    // A QWidget starts hidden, so without show() the checks below would pass even if quit() did
    // nothing.
    first.show();
    second.show();
    hooks.quit();
    EXPECT_FALSE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
}
