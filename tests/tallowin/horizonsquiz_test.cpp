// SPDX-License-Identifier: GPL-3.0-or-later
// The horizons and altitudes quiz: its checks as a table of pressed buttons, the
// highlighting, Show Me, the feedback and its order, and a whole drill.
#include <gtest/gtest.h>
#include "quiztest.h"
#include "tallowin/horizonsquiz.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/togglebutton.h"

using namespace quiztest;
using tallowin::HorizonsQuiz;
using tallowin::HorizonLine;

namespace {

// The colour of a highlighted line. redLines() compares for exact equality, so a change of shade
// in the quiz must be made here too.
constexpr platform::Color darkRed = platform::rgb(128, 0, 0);
constexpr platform::Color black = platform::rgb(0, 0, 0);

// The member initialisers run before the constructor's body, so the driver is already there to
// answer messages when load() is called. On destruction the form goes first, then the driver, then
// the program and the log the driver was given.
struct Quiz {
    Quiz()
    {
        form = std::make_unique<HorizonsQuiz>(*t.program);
        loaded = form->load();
    }
    const tallowin::HorizonsQuizControls& ui() const { return form->controls(); }
    void choose(const char* element) const { ui().component->setText(QString::fromLatin1(element)); }
    void press(std::initializer_list<int> buttons) const
    {
        // Sets each button's value to true instead of toggling it, so naming a button that is
        // already pressed leaves it pressed.
        for (int k : buttons)
            ui().pick[k]->setValue(true);
    }
    std::vector<int> pressed() const
    {
        std::vector<int> out;
        ui().pick.forEach([&](int k, platform::ToggleButton* b) {
            if (b->value())
                out.push_back(k);
        });
        return out;
    }
    std::vector<QString> redLines() const
    {
        std::vector<QString> out;
        // The names come in the order of the controls' list and not in the order of colouring, so
        // expected lists must follow that order.
        for (platform::LineControl* l : ui().lines) {
            if (l->borderColor() == darkRed)
                out.push_back(l->objectName());
        }
        return out;
    }
    TestProgram t;
    ModalDriver driver{t.log};   // answers the messages
    std::unique_ptr<HorizonsQuiz> form;
    bool loaded = false;
};

TEST(HorizonsQuiz, AfterLoading)
{
    Quiz q;
    ASSERT_TRUE(q.loaded);
    EXPECT_EQ(q.form->windowTitle(), QStringLiteral("Horizons and Altitudes"));
    EXPECT_EQ(q.ui().tally->caption(), QString());
    EXPECT_EQ(q.ui().component->listCount(), 14);
    EXPECT_EQ(q.ui().parts->listCount(), 14);
    // Loading has already put a question. Which one is not checked, because the draw is not
    // scripted here.
    EXPECT_NE(q.ui().component->listIndex(), -1);
    EXPECT_TRUE(q.pressed().empty());
    for (platform::LineControl* l : q.ui().lines)
        EXPECT_EQ(l->borderColor(), black) << l->objectName().toStdString();
    // The earth's radius takes no part in the highlighting: it has the window text colour and not
    // black, and must keep it when Next resets the others.
    EXPECT_EQ(q.ui().earthRadius->borderColor(), platform::windowText);
    EXPECT_EQ(q.ui().pick.count(), 14);
    // Buttons 8 and 9 exist and are among the 14 counted above, but are hidden. Loops over all
    // indices from 0 to 13 therefore still find a control at each.
    for (int k : {8, 9})
        EXPECT_TRUE(q.ui().pick[k]->isHidden()) << k;
    EXPECT_FALSE(q.ui().soundOff->isTicked());
}

TEST(HorizonsQuiz, ChecksAreSetEqualityOfThePressedButtons)
{
    // The rows for Hs try each way to miss the set {5, 6, 12}: one button too many (10 added), one
    // too few, and none at all. The same three in another order remain right.
    const struct {
        const char* element;
        std::initializer_list<int> pressed;
        bool right;
    } rows[] = {
        {"Hs", {6, 12, 5}, true},
        {"Hs", {5, 6, 12}, true},
        {"Hs", {12, 5, 6}, true},
        {"Hs", {6, 12, 5, 10}, false},
        {"Hs", {6, 12}, false},
        {"Hs", {12, 5}, false},
        {"Hs", {}, false},
        {"Sensible Horizon", {1}, true},
        {"Sensible Horizon", {11}, false},
        {"Sensible Horizon", {12}, false},
        {"Parallax", {13, 12, 11}, true},
        {"Parallax", {1, 12, 11}, false},
        {"Height of Eye", {0}, true},
        {"Ho", {3, 13, 11}, true},
    };
    for (const auto& r : rows) {
        Quiz q;
        q.choose(r.element);
        q.press(r.pressed);
        // Recorded before Check, because a right answer releases the buttons. Both lists are
        // gathered in the same control order, so they can be compared directly.
        const std::vector<int> before = q.pressed();
        q.ui().checkButton->press();
        if (r.right) {
            EXPECT_EQ(q.form->drill().correctTotal, 1) << r.element;
            EXPECT_TRUE(q.pressed().empty()) << r.element;
            EXPECT_TRUE(q.t.log.messages().isEmpty()) << r.element;
        } else {
            EXPECT_EQ(q.form->drill().incorrectTotal, 1) << r.element;
            EXPECT_EQ(q.pressed(), before) << r.element << ": the buttons stay for correction";
        }
    }
}

TEST(HorizonsQuiz, ARightAnswerColoursTheElementsLinesUntilNext)
{
    Quiz q;
    q.t.random->after = 0.5f;
    q.choose("Dip");
    q.press({1, 12, 5});
    q.ui().checkButton->press();
    // The colours belong to the element and not to the buttons: three buttons were pressed for
    // Dip, but two lines turn red.
    EXPECT_EQ(q.redLines(), (std::vector<QString>{"sensibleHorizon", "visibleHorizon"}));
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  1  Incorrect =  0"));
    EXPECT_EQ(q.ui().component->text(), QStringLiteral("Dip"));
    EXPECT_EQ(q.t.log.events, (QStringList{"sound applaus.wav"}));
    // A second element chosen by hand adds its lines; Next takes all back to black.
    q.choose("Height of Eye");
    q.press({0});
    q.ui().checkButton->press();
    EXPECT_EQ(q.redLines(), (std::vector<QString>{"sensibleHorizon", "visibleHorizon", "heightOfEye"}));
    q.ui().nextButton->press();
    EXPECT_TRUE(q.redLines().empty());
    EXPECT_EQ(q.ui().earthRadius->borderColor(), platform::windowText);
}

TEST(HorizonsQuiz, WrongAnswersPlayTheirSoundBeforeTheirMessage)
{
    const struct {
        float u;
        const char* sound;
        const char* message;
    } rows[] = {
        {0.75f, "sound toobad.wav", "message Too bad"},
        {0.25f, "sound Sorry.wav", "message Sorry"},
    };
    for (const auto& r : rows) {
        Quiz q;
        q.choose("Hs");
        q.press({10});
        // Set after loading and after the element is chosen, so that this draw is the one Check
        // uses to pick the feedback: 0.75 gives "Too bad" and 0.25 gives "Sorry".
        q.t.random->script = {r.u};
        q.ui().checkButton->press();
        // Sounds and messages are logged in one list, so the comparison proves their order as well
        // as their presence.
        EXPECT_EQ(q.t.log.events, (QStringList{r.sound, r.message}));
        EXPECT_EQ(q.t.log.captions, (QStringList{"Tallowin"}));
        EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  0  Incorrect =  1"));
    }
}

TEST(HorizonsQuiz, SoundOffSilencesEverySoundButNoMessage)
{
    Quiz q;
    q.ui().soundOff->setValue(platform::CheckValue::Checked);
    // The box writes through to the program object, which the quizzes of one run share.
    EXPECT_TRUE(q.t.program->soundOff);
    q.choose("Hs");
    q.press({10});
    q.ui().checkButton->press();
    q.ui().showMeButton->press();
    q.ui().checkButton->press();
    EXPECT_EQ(q.t.log.sounds(), QStringList());
    // The one message comes from the wrong answer; the right answer after Show Me shows none.
    EXPECT_EQ(q.t.log.messages().size(), 1);
    EXPECT_EQ(q.ui().tally->caption(), QStringLiteral("Correct =  1  Incorrect =  1"));
    q.ui().soundOff->setValue(platform::CheckValue::Unchecked);
    EXPECT_FALSE(q.t.program->soundOff);
}

TEST(HorizonsQuiz, ShowMeThenCheckIsRightForEveryElement)
{
    Quiz q;
    for (int row = 0; row < 14; ++row) {
        q.ui().component->setListIndex(row);
        q.ui().showMeButton->press();
        // The two lists run in parallel: the row of an element in component is the row of its code
        // in parts.
        const QString code = q.ui().parts->list(row);
        for (int k = 0; k < 14; ++k)
            EXPECT_EQ(q.ui().pick[k]->value(), code.contains(tallowin::pickToken(k))) << row << " " << k;
        // Checked after Show Me and before Check, so it also proves that showing the answer does
        // not count by itself: at row 5 the total is still 5.
        EXPECT_EQ(q.form->drill().correctTotal, row);
        q.ui().checkButton->press();
    }
    EXPECT_EQ(q.form->drill().correctTotal, 14);
    EXPECT_EQ(q.form->drill().incorrectTotal, 0);
    EXPECT_TRUE(q.form->isClosed());
    EXPECT_EQ(q.t.log.messages(), (QStringList{"message Well done, you got all of them!"}));
}

TEST(HorizonsQuiz, WholeDrillEndsWithWellDoneAndCloses)
{
    Quiz q;
    int checks = 0;
    // The bound of 30 stops the test if the quiz never closes; a sound drill needs 14 checks.
    while (!q.form->isClosed() && checks < 30) {
        q.ui().showMeButton->press();
        q.ui().checkButton->press();
        ++checks;
        if (!q.form->isClosed())
            q.ui().nextButton->press();
    }
    EXPECT_EQ(checks, 14);
    EXPECT_TRUE(q.form->isClosed());
    // The log holds 14 applauses, then the final sound and the message, 16 entries in all. From
    // index 12 on are the last two applauses and the ending, so the last right answer is applauded
    // like the others before the final sound.
    EXPECT_EQ(q.t.log.events.mid(12), (QStringList{"sound applaus.wav", "sound applaus.wav", "sound welldone.wav",
                                                  "message Well done, you got all of them!"}));
    EXPECT_EQ(q.form->drill().openCount, 0);
}

TEST(HorizonsQuiz, AnInconsistentDrillEndsTheProgram)
{
    Quiz q;
    // Every row retired while the drill still counts two open: nothing to put.
    std::fill(q.form->drill().rightCounts.begin(), q.form->drill().rightCounts.end(), std::int16_t(1));
    q.form->drill().openCount = 2;
    q.ui().nextButton->press();
    EXPECT_EQ(q.t.log.messages(), (QStringList{"message Can't find last question!"}));
    // Here the whole program is ended along with the window, unlike a normal finish, which only
    // closes the quiz.
    EXPECT_EQ(q.t.ends, 1);
    EXPECT_TRUE(q.form->isClosed());
}

TEST(HorizonsQuiz, ClosedWhileASoundPlaysIsLeftAlone)
{
    // The close box is honoured during the blocking play; the handler then does nothing
    // more to the window: no message, no count, no highlight.
    Quiz q;
    // The callback runs inside the play call, that is, in the middle of the Check handler. The
    // handler must look whether the window is closed as soon as the sound returns, before it
    // counts or shows anything.
    q.t.sound->duringPlay = [&] { q.form->close(); };
    q.choose("Hs");
    q.press({10});
    q.ui().checkButton->press();
    EXPECT_TRUE(q.form->isClosed());
    EXPECT_TRUE(q.t.log.messages().isEmpty());
    EXPECT_EQ(q.form->drill().incorrectTotal, 0);
}

} // namespace
