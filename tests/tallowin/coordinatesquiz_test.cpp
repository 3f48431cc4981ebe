// SPDX-License-Identifier: GPL-3.0-or-later
// The coordinates quiz in-process: start-up, the threshold field, the kinds of item,
// Show Answer, Right and Wrong, and a whole drill to its end actions.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"

using namespace quiztest;
using tallowin::CoordinatesQuiz;

namespace {

// Row 0 a coordinate, row 1 a definition, row 2 a coordinate without "Measure Along".
const char* const threeItems =
    "\"Latitude\",\"The equator\",\"The meridian\",\"The parallel of the place\"\r\n"
    "\"Zenith\",\"The point overhead\",\"\",\"\"\r\n"
    "\"Dip\",\"The sensible horizon\",\"\",\"The visible horizon\"\r\n";

// Each test builds one of these, and the steps in the constructor depend on their order: the
// question file must exist before the program that reads it, and the random script must be set
// before load(), because loading already draws the first question.
struct Quiz {
    // The default script holds the single draw 0.0, which makes row 0 the first question. Items
    // are CR LF records of four quoted fields, where an empty field is written as "" and not left
    // out.
    explicit Quiz(const char* items = threeItems, std::deque<float> draws = {0.0f})
    {
        dir.write("q.txt", items);
        t = std::make_unique<TestProgram>(dir.path());
        t->random->script = std::move(draws);
        form = std::make_unique<CoordinatesQuiz>(*t->program);
        // The result is stored because a fatal gtest assertion cannot be used in a constructor; a
        // test that depends on a good start asserts on loaded itself.
        loaded = form->load();
    }
    const tallowin::CoordinatesQuizControls& ui() const { return form->controls(); }
    QString label(int k) const { return ui().lblQuestion[k]->caption(); }
    QStringList labels() const { return {label(0), label(1), label(2)}; }
    QStringList displays() const
    {
        // These are the three fields that Show Answer fills. The boxes the user types into are
        // separate and are read by answers().
        return {ui().measurefrom->text(), ui().measureAlong->text(), ui().measureTo->text()};
    }
    QStringList answers() const
    {
        return {ui().answerBoxes[0]->text(), ui().answerBoxes[1]->text(), ui().answerBoxes[2]->text()};
    }
    int row() const { return ui().coordinate->listIndex(); }

    // Members are destroyed in reverse order, so the form goes first, then the program it was
    // built on, then the folder with the question file. Keep this order when adding members.
    Folder dir;
    std::unique_ptr<TestProgram> t;
    std::unique_ptr<CoordinatesQuiz> form;
    bool loaded = false;
};

// QString compares a null string equal to an empty one, so this matches fields that were never set
// as well as fields that were cleared.
const QStringList empty3{QString(), QString(), QString()};

TEST(CoordinatesQuiz, JustAfterOpening)
{
    Quiz q;
    ASSERT_TRUE(q.loaded);
    EXPECT_EQ(q.form->objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(q.form->windowTitle(), QStringLiteral("Navigational Coordinates"));
    EXPECT_EQ(q.ui().txtThreshold->text(), QStringLiteral(" 1"));
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Ready"));
    EXPECT_EQ(q.ui().lblQA->title(), QStringLiteral("Questions"));
    EXPECT_EQ(q.ui().coordinate->listCount(), 3);
    EXPECT_EQ(q.row(), 0);   // the scripted draw 0
    EXPECT_EQ(q.labels(), (QStringList{"Measure From", "Measure Along", "Measure To"}));
    EXPECT_EQ(q.displays(), empty3);
    EXPECT_EQ(q.answers(), empty3);
    EXPECT_EQ(q.form->drill().threshold, 1);
    // Opening the quiz seeds the random source exactly once; a second seeding would show here as
    // 2.
    EXPECT_EQ(q.t->random->seeds, 1);
    EXPECT_TRUE(q.t->log.events.isEmpty());
}

TEST(CoordinatesQuiz, ThresholdEntries)
{
    // Entries are read as numbers and rounded to the nearest whole, halves going to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after rounding, so 0.6 becomes
    // 1 and is taken, while 0.4 becomes 0 and is refused. The top is 32767, the largest value of
    // the 16-bit right counts.
    const struct {
        const char* text;
        std::optional<int> threshold;   // none: nothing changes
    } rows[] = {
        {"3", 3},     {"2.5", 2},  {"3.5", 4},    {"0.6", 1},      {"1e1", 10}, {" 32767", 32767},
        {"", {}},     {"abc", {}}, {"0", {}},     {"-2", {}},      {"32768", {}}, {"0.4", {}},
    };
    for (const auto& r : rows) {
        Quiz q;
        // At the opening threshold of 1 this retires row 0, so openCount falls from 3 to 2. That
        // makes the two outcomes below distinguishable: 3 means a new drill began, 2 means the old
        // one was left alone.
        q.form->gradeClick(0);   // one right answer, so a new drill shows as "Ready"
        const QString tallyBefore = q.ui().tally->caption();
        q.ui().txtThreshold->setText(QString::fromLatin1(r.text));
        if (r.threshold) {
            EXPECT_EQ(q.form->drill().threshold, *r.threshold) << r.text;
            EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Ready")) << r.text;
            EXPECT_EQ(q.form->drill().openCount, 3) << r.text;
        } else {
            EXPECT_EQ(q.form->drill().threshold, 1) << r.text;
            EXPECT_EQ(q.ui().tally->caption(), tallyBefore) << r.text;
            EXPECT_EQ(q.form->drill().openCount, 2) << r.text;
        }
    }
}

TEST(CoordinatesQuiz, TypingTwelveStartsTwoDrills)
{
    // Each new drill puts a new question, one draw among the two other rows.
    Quiz q;
    // Taken after loading, so the first question's draw is already in this number and only draws
    // caused by the edits are measured.
    const int drawsBefore = q.t->random->draws;
    // An empty field is no threshold, so clearing it before typing leaves the running drill alone
    // and draws nothing.
    q.ui().txtThreshold->setText(QString());
    EXPECT_EQ(q.t->random->draws, drawsBefore);
    q.ui().txtThreshold->setText(QStringLiteral("1"));
    EXPECT_EQ(q.t->random->draws, drawsBefore + 1);
    // One setText is one change, so going from "1" to "12" stands for typing the second digit. The
    // first digit alone was already a valid threshold and had started its own drill.
    q.ui().txtThreshold->setText(QStringLiteral("12"));
    EXPECT_EQ(q.t->random->draws, drawsBefore + 2);
    EXPECT_EQ(q.form->drill().threshold, 12);
}

TEST(CoordinatesQuiz, KindsOfItemAndShowAnswer)
{
    // The kind follows from which fields are empty. With both the second and third empty the item
    // is a definition and only the first label is used; with only the second empty it is still a
    // coordinate, but the middle label is blank.
    const struct {
        int row;
        QStringList labels;
        QStringList shown;
    } rows[] = {
        {0, {"Measure From", "Measure Along", "Measure To"}, {"The equator", "The meridian", "The parallel of the place"}},
        {1, {"Definition", "", ""}, {"The point overhead", "", ""}},
        {2, {"Measure From", "", "Measure To"}, {"The sensible horizon", "", "The visible horizon"}},
    };
    for (const auto& r : rows) {
        Quiz q;
        q.ui().coordinate->setListIndex(r.row);
        EXPECT_EQ(q.labels(), r.labels) << r.row;
        EXPECT_EQ(q.displays(), empty3) << r.row;
        // Until this press the three fields stay blank, which the check before it proves; the
        // press copies the item's fields into them and changes the frame's title.
        q.ui().showAnswerButton->press();
        EXPECT_EQ(q.ui().lblQA->title(), QStringLiteral("Correct Answers")) << r.row;
        EXPECT_EQ(q.displays(), r.shown) << r.row;
    }
}

TEST(CoordinatesQuiz, ChoosingByHandKeepsTheCaptionAndTheAnswers)
{
    Quiz q;
    q.ui().answerBoxes[0]->setText(QStringLiteral("the equator"));
    q.ui().showAnswerButton->press();
    // A choice by hand changes the labels and blanks the shown answers, but unlike a question put
    // by the drill it leaves the frame's title and the typed answers as they were.
    q.ui().coordinate->setListIndex(1);
    EXPECT_EQ(q.labels(), (QStringList{"Definition", "", ""}));
    EXPECT_EQ(q.displays(), empty3);
    EXPECT_EQ(q.ui().lblQA->title(), QStringLiteral("Correct Answers"));
    EXPECT_EQ(q.ui().answerBoxes[0]->text(), QStringLiteral("the equator"));
    // Right counts for the row chosen by hand.
    q.ui().gradeButtons[0]->press();
    // The count lands on row 1, the row now selected, and not on row 0, which the drill had put.
    EXPECT_EQ(q.form->drill().rightCounts, (std::vector<std::int16_t>{0, 1, 0}));
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  1  Incorrect =  0"));
    EXPECT_EQ(q.ui().lblQA->title(), QStringLiteral("Questions"));
}

TEST(CoordinatesQuiz, TheLastOpenItemIsPutAgainAfterWrong)
{
    // A draw of 0.0 takes the first row that is still open, so the questions come in file order:
    // 0, then 1, then 2.
    Quiz q(threeItems, {0.0f, 0.0f, 0.0f});
    q.ui().gradeButtons[0]->press();   // row 0 retired; next from rows 1, 2: row 1
    ASSERT_EQ(q.row(), 1);
    q.ui().gradeButtons[0]->press();   // row 1 retired; row 2 is the only one open
    ASSERT_EQ(q.row(), 2);
    q.ui().answerBoxes[2]->setText(QStringLiteral("horizon"));
    q.ui().showAnswerButton->press();
    // A wrong answer does not retire the row, and with no other row open the same one has to come
    // back. It must still go through the full putting of a question, or the typed "horizon" and
    // the revealed answers would remain.
    q.ui().gradeButtons[1]->press();   // Wrong: the same item again, freshly put
    EXPECT_EQ(q.row(), 2);
    EXPECT_EQ(q.ui().lblQA->title(), QStringLiteral("Questions"));
    EXPECT_EQ(q.displays(), empty3);
    EXPECT_EQ(q.answers(), empty3);
    EXPECT_EQ(q.labels(), (QStringList{"Measure From", "", "Measure To"}));
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  2  Incorrect =  1"));
}

TEST(CoordinatesQuiz, AnAnswerBoxSelectsItsTextOnFocus)
{
    Quiz q;
    q.ui().answerBoxes[1]->setText(QStringLiteral("meridian"));
    // The focus handler is called directly, so this test needs no visible or active window; the
    // next test goes through real clicks and keys. The expected length 8 is that of "meridian".
    q.form->answerBoxGotFocus(1);
    EXPECT_EQ(q.ui().answerBoxes[1]->selStart(), 0);
    EXPECT_EQ(q.ui().answerBoxes[1]->selLength(), 8);
}

TEST(CoordinatesQuiz, ClickingIntoAnAnswerBoxSelectsItsTextAsTabDoes)
{
    Quiz q;
    q.form->show();
    q.form->activateWindow();
    // A widget gets keyboard focus only in an active window, so nothing below means anything
    // before this succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(q.form.get()));
    platform::TextBox* box = q.ui().answerBoxes[1];
    box->setText(QStringLiteral("meridian"));
    const auto expectWhole = [&](const char* how) {
        EXPECT_TRUE(box->hasFocus()) << how;
        EXPECT_EQ(box->selStart(), 0) << how;
        EXPECT_EQ(box->selLength(), 8) << how;
    };
    // Near the box's left end, where the press alone would put the caret at 0 and
    // select nothing; and at its middle, beyond the text's end.
    for (const int x : {3, box->width() / 2}) {
        // The focus has to leave the box before each click, because a click into a box that
        // already has it only places the caret, as the end of this test shows.
        q.ui().answerBoxes[0]->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // The event is sent to the window and not to the box, so that it takes the path of a real
        // click; the point must therefore be mapped to the form's coordinates.
        QTest::mouseClick(q.form->windowHandle(), Qt::LeftButton, {}, box->mapTo(q.form.get(), QPoint(x, box->height() / 2)));
        QApplication::processEvents();
        expectWhole(x == 3 ? "clicked at the left" : "clicked at the middle");
        // Typing replaces the whole answer.
        QTest::keyClicks(box, QStringLiteral("pole"));
        EXPECT_EQ(box->text(), QStringLiteral("pole"));
        // Puts the eight-letter text back, both for the next click position and for the Tab check
        // after the loop, which expect a selection of 8.
        box->setText(QStringLiteral("meridian"));
    }
    q.ui().answerBoxes[0]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(q.ui().answerBoxes[0], Qt::Key_Tab);
    QApplication::processEvents();
    expectWhole("reached by Tab");
    // A click into the box that already has the focus places the caret, as in any box.
    QTest::mouseClick(q.form->windowHandle(), Qt::LeftButton, {}, box->mapTo(q.form.get(), QPoint(3, box->height() / 2)));
    QApplication::processEvents();
    EXPECT_EQ(box->selLength(), 0);
    EXPECT_EQ(box->selStart(), 0);
}

TEST(CoordinatesQuiz, WholeDrillEndsInTheHorizonsQuiz)
{
    Quiz q;
    q.t->random->after = 0.5f;
    int horizonSteps = 0;
    std::vector<int> horizonsTally;
    // The step runs once for each question of the horizons quiz. Next comes first because a right
    // answer stays on view until Next, and because the Check of the last step closes the quiz,
    // after which no button of it should be pressed.
    ModalDriver driver(q.t->log, [&](QWidget* w) {
        auto* f2 = dynamic_cast<tallowin::HorizonsQuiz*>(w);
        ASSERT_NE(f2, nullptr) << "only the horizons quiz opens";
        ++horizonSteps;
        f2->controls().nextButton->press();
        f2->controls().showMeButton->press();
        f2->controls().checkButton->press();
    });
    // The third press retires the last row and returns only after the horizons quiz it opens has
    // been played through and closed.
    for (int i = 0; i < 3; ++i)
        q.ui().gradeButtons[0]->press();
    EXPECT_FALSE(driver.timedOut());
    EXPECT_EQ(q.t->log.messages(), (QStringList{"message Congratulations, you've answered them all correctly!",
                                              "message Well done, you got all of them!"}));
    EXPECT_EQ(q.t->log.captions, (QStringList{"Tallowin", "Tallowin"}));
    EXPECT_EQ(horizonSteps, 14);
    // One applause for each of the 14 horizon elements; the three Right presses in the coordinates
    // quiz add none.
    EXPECT_EQ(q.t->log.sounds().count(QStringLiteral("sound applaus.wav")), 14);
    EXPECT_EQ(q.t->log.sounds().last(), QStringLiteral("sound welldone.wav"));
    // Back in the coordinates quiz: the final totals, the last item kept, nothing more drawn.
    EXPECT_FALSE(q.form->isClosed());
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  3  Incorrect =  0"));
    const int last = q.row();
    // After the end the grade buttons still count, taking 3 and 0 to 4 and 1, but they put no new
    // question and do not repeat the congratulation.
    q.ui().gradeButtons[0]->press();
    q.ui().gradeButtons[1]->press();
    EXPECT_EQ(q.row(), last);
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  4  Incorrect =  1"));
    EXPECT_EQ(q.t->log.messages().size(), 2);
}

TEST(CoordinatesQuiz, AFileThatCannotBeUsedClosesTheWindowWithAMessage)
{
    // A record needs four fields. In the last row the first record is whole and the second stops
    // after two, and the message counts records from 1.
    const struct {
        const char* what;
        const char* items;   // nullptr: no file
        const char* says;
    } rows[] = {
        {"missing", nullptr, "q.txt cannot be opened"},
        {"empty", "", "q.txt holds no questions"},
        {"ends inside record 2", "a,b,c,d\r\ne,f\r\n", "q.txt ends inside record 2"},
    };
    for (const auto& r : rows) {
        Folder dir;
        if (r.items)
            dir.write("q.txt", r.items);
        TestProgram t(dir.path());
        CoordinatesQuiz form(*t.program);
        // The driver has to exist before load(), which shows its message in a modal box that
        // something must answer. The Quiz fixture loads in its constructor, so it cannot be used
        // here.
        ModalDriver driver(t.log);
        EXPECT_FALSE(form.load()) << r.what;
        EXPECT_TRUE(form.isClosed()) << r.what;
        ASSERT_EQ(t.log.messages().size(), 1) << r.what;
        EXPECT_TRUE(t.log.messages()[0].contains(QString::fromLatin1(r.says))) << t.log.messages()[0].toStdString();
        EXPECT_EQ(form.controls().coordinate->listIndex(), -1) << r.what;
        // A file that cannot be used closes this window only; the program itself is not ended.
        EXPECT_EQ(t.ends, 0) << r.what;
    }
}

} // namespace
