// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and feedback round the quiz's windows: Return presses the focused button and
// checks the meridian answer, the picture buttons' Tab order, the answer hint, the
// focus mark, the 3-pixel lines of a right answer and the pressed look of Show Me.
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include "windowcases.h"
#include "support/pixels.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"
#include "platform/picturebox.h"

using namespace quiztest;
using namespace tallowin;

namespace {

const WindowCase& menuCase() { return windowCases()[0]; }
const WindowCase& coordinatesCase() { return windowCases()[1]; }
const WindowCase& horizonsCase() { return windowCases()[2]; }
const WindowCase& meridianCase() { return windowCases()[3]; }

TEST(ShellKeys, ReturnPressesTheFocusedButton)
{
    CaseWindow menu(menuCase());
    QTest::keyClick(static_cast<QuizMenu&>(*menu.window).controls().quitButton, Qt::Key_Return);
    EXPECT_EQ(menu.t.ends, 1);

    CaseWindow w(horizonsCase());
    const auto& ui = static_cast<HorizonsQuiz&>(*w.window).controls();
    QTest::keyClick(ui.pick[1], Qt::Key_Return);
    EXPECT_TRUE(ui.pick[1]->value());
    QTest::keyClick(ui.pick[1], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(ui.pick[1]->value());
    // Show Me by Return: the element's buttons pressed.
    QTest::keyClick(ui.showMeButton, Qt::Key_Return);
    int pressed = 0;
    ui.pick.forEach([&](int, platform::ToggleButton* b) { pressed += b->value() ? 1 : 0; });
    EXPECT_GT(pressed, 0);
    // Ctrl+Return is the window's shortcut, not the button's press.
    int clicks = 0;
    QObject::connect(ui.nextButton, &platform::Button::click, [&clicks] { ++clicks; });
    QKeyEvent ctrlReturn(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(ui.nextButton, &ctrlReturn);
    EXPECT_EQ(clicks, 0);
}

TEST(ShellKeys, ReturnInTheMeridianAnswerChecksIt)
{
    CaseWindow w(meridianCase());
    auto& q = static_cast<MeridianDiagramQuiz&>(*w.window);
    const auto& ui = q.controls();
    ui.myAnswer->setText(ui.answer->list(ui.question->listIndex()));
    QTest::keyClick(ui.myAnswer, Qt::Key_Return);
    EXPECT_TRUE(w.t.log.sounds().contains(QStringLiteral("sound applaus.wav"))) << w.t.log.events.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(ui.tally->caption().isEmpty());

    ui.myAnswer->setText(QStringLiteral("no such point"));
    QTest::keyClick(ui.myAnswer, Qt::Key_Return);
    EXPECT_TRUE(w.t.log.messages().size() >= 1);
}

// The keys a desktop gives its own commands, as Qt's platform theme lists them here.
QList<QKeySequence> desktopKeys()
{
    using K = QKeySequence;
    QList<QKeySequence> keys{K(Qt::CTRL | Qt::Key_Q), K(Qt::CTRL | Qt::Key_W)};
    for (const K::StandardKey k : {K::Open, K::Save, K::Print, K::Close, K::Quit, K::Undo, K::Redo, K::Cut, K::Copy,
                                   K::Paste, K::SelectAll, K::Find, K::ZoomIn, K::ZoomOut, K::HelpContents})
        keys += K::keyBindings(k);
    return keys;
}

TEST(ShellKeys, TheButtonsKeysAreNoneOfTheDesktopsOwn)
{
    const QList<QKeySequence> taken = desktopKeys();
    ASSERT_TRUE(taken.contains(QKeySequence(QKeySequence::Copy)));
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        for (const QAction* a : w.window->actions()) {
            // Close and Quit are the desktop's own; the zoom and the guide take the
            // desktop's keys on purpose.
            const QString name = a->objectName();
            if (name == QLatin1String("actionQuit") || name == QLatin1String("actionClose") ||
                name.startsWith(QLatin1String("actionZoom")) ||
                name == QLatin1String("actionGuide"))
                continue;
            for (const QKeySequence& key : a->shortcuts())
                EXPECT_FALSE(taken.contains(key)) << c.form << " " << name.toStdString() << " takes "
                                                  << key.toString().toStdString();
        }
    }
}

TEST(ShellKeys, CtrlWInAnAnswerBoxClosesTheQuizWithoutGrading)
{
    CaseWindow w(coordinatesCase());
    auto& q = static_cast<CoordinatesQuiz&>(*w.window);
    const auto& ui = q.controls();
    w.window->show();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    ui.answerBoxes[0]->setFocus();
    QTest::keyClicks(ui.answerBoxes[0], QStringLiteral("the equator"));
    // The grading keys the guide names do grade, and leave the text as typed.
    QTest::keyClick(ui.answerBoxes[0], Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(ui.tally->caption(), QStringLiteral("Correct =  0  Incorrect =  1"));
    QTest::keyClick(ui.answerBoxes[0], Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(ui.tally->caption(), QStringLiteral("Correct =  1  Incorrect =  1"));
    // Ctrl+W is the desktop's Close: back to the menu, with nothing graded.
    ui.answerBoxes[0]->setFocus();
    QTest::keyClick(ui.answerBoxes[0], Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(q.isClosed());
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_EQ(ui.tally->caption(), QStringLiteral("Correct =  1  Incorrect =  1"));
    EXPECT_EQ(w.t.ends, 0) << "Ctrl+W closes the quiz, not the program";
}

// The picture buttons as the Tab key meets them, by what identifies each.
QStringList tabbedPicks(QWidget* first, const std::function<QString(QWidget*)>& pickName)
{
    QStringList out;
    for (QWidget* w = first->nextInFocusChain(); w != first; w = w->nextInFocusChain()) {
        const QString name = pickName(w);
        if (!name.isEmpty() && !w->isHidden())
            out << name;
    }
    return out;
}

TEST(ShellKeys, TabRunsRoundEachPictureClockwiseFromTheTopLeft)
{
    {
        CaseWindow w(horizonsCase());
        const auto& ui = static_cast<HorizonsQuiz&>(*w.window).controls();
        const QStringList order = tabbedPicks(ui.component, [&](QWidget* x) {
            int index = -1;
            ui.pick.forEach([&](int k, platform::ToggleButton* b) { index = b == x ? k : index; });
            return index < 0 ? QString() : QString::number(index);
        });
        // Worked out on the design: the eye's height, the eye, the suns and lines of
        // sight at the top right, the horizons' ends on the right, down to the centre.
        EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("0 12 10 6 11 7 1 2 3 5 4 13"));
        EXPECT_EQ(ui.component->nextInFocusChain(), ui.pick[0]);
        EXPECT_EQ(ui.pick[13]->nextInFocusChain(), ui.checkButton);
    }
    {
        CaseWindow w(meridianCase());
        const auto& ui = static_cast<MeridianDiagramQuiz&>(*w.window).controls();
        const QStringList order = tabbedPicks(ui.question, [&](QWidget* x) {
            auto* b = qobject_cast<platform::ToggleButton*>(x);
            return b ? b->tag() : QString();
        });
        EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("Pn Z Q A M B S Ps Na Q' N"));
        EXPECT_EQ(ui.question->nextInFocusChain()->objectName().left(4), QStringLiteral("pick"));
    }
}

TEST(ShellKeys, TheHintSaysHowAnswersAreTypedInTheFreeStripUnderTheField)
{
    CaseWindow w(meridianCase());
    const auto& ui = static_cast<MeridianDiagramQuiz&>(*w.window).controls();
    ASSERT_NE(ui.hint, nullptr);
    EXPECT_EQ(ui.hint->caption(), QStringLiteral("letters separated by commas, e.g. Z, Pn; O has no button: type it"));
    const QRect hint = ui.hint->geometry();
    EXPECT_GE(hint.top(), ui.myAnswer->geometry().bottom());
    EXPECT_LE(hint.bottom(), ui.checkButton->geometry().top());
    EXPECT_LE(ui.hint->heightForWidth(hint.width()), hint.height()) << "the hint's words do not fit";
    for (const QWidget* other : w.window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != ui.hint && !other->isHidden() && other->isWidgetType() && other->geometry() != w.window->rect()) {
            EXPECT_FALSE(other->geometry().intersects(hint)) << other->objectName().toStdString();
        }
}

// How many pixels of `colour` run down column x from y0 to y1, and whether in one run.
int runDown(const QImage& img, int x, int y0, int y1, QRgb colour, bool* oneRun)
{
    int count = 0, runs = 0;
    bool in = false;
    for (int y = y0; y <= y1; ++y) {
        const bool hit = (img.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        count += hit ? 1 : 0;
        runs += hit && !in ? 1 : 0;
        in = hit;
    }
    *oneRun = runs == 1;
    return count;
}

TEST(ShellKeys, ARightAnswersLinesAreThreePixelsOfTheDesignedDarkRed)
{
    CaseWindow w(horizonsCase());
    auto& q = static_cast<HorizonsQuiz&>(*w.window);
    const auto& ui = q.controls();
    ui.component->setText(QStringLiteral("Sensible Horizon"));
    w.window->show();
    QApplication::processEvents();
    // The sensible horizon runs at 3075 twips (y 205) from x 33 to 438; at x 100 it
    // crosses nothing else.
    bool oneRun = false;
    EXPECT_EQ(runDown(w.window->grab().toImage(), 100, 190, 220, qRgb(0, 0, 0), &oneRun), 1);
    ui.pick[1]->setValue(true);
    q.checkClick();
    ASSERT_TRUE(w.t.log.sounds().contains(QStringLiteral("sound applaus.wav")));
    QApplication::processEvents();
    const QImage right = w.window->grab().toImage();
    EXPECT_EQ(runDown(right, 100, 190, 220, qRgb(128, 0, 0), &oneRun), 3);
    EXPECT_TRUE(oneRun);
    // Lines not of the element stay one black pixel: the height of eye at x 88.
    EXPECT_EQ(runDown(right, 85, 230, 230, qRgb(128, 0, 0), &oneRun), 0);
    // At 200 % the line is in the zoomed units: 6 pixels.
    w.zoom()->setZoomPercent(200);
    QApplication::processEvents();
    EXPECT_EQ(runDown(w.window->grab().toImage(), 200, 380, 440, qRgb(128, 0, 0), &oneRun), 6);
    EXPECT_TRUE(oneRun);
    // Next takes the highlight away again.
    q.nextClick();
    EXPECT_EQ(q.line(HorizonLine::sensibleHorizon)->borderWidth(), 1);
    w.window->hide();
}

TEST(ShellKeys, ButtonsThatShowMePressesLookClearlyPressedInTheirOwnHue)
{
    CaseWindow w(horizonsCase());
    auto& q = static_cast<HorizonsQuiz&>(*w.window);
    const auto& ui = q.controls();
    ui.component->setText(QStringLiteral("Dip"));   // buttons 1, 12 and 5
    w.window->show();
    QApplication::processEvents();
    const QImage up = ui.pick[2]->grab().toImage();
    q.showMeClick();
    QApplication::processEvents();
    ASSERT_TRUE(ui.pick[1]->value());
    const QImage down = ui.pick[1]->grab().toImage();
    ASSERT_EQ(up.size(), down.size());
    const QPoint mid(up.width() / 2, up.height() / 2);
    const pixeltest::Rgb a = pixeltest::pixelAt(up, mid.x(), mid.y());
    const pixeltest::Rgb b = pixeltest::pixelAt(down, mid.x(), mid.y());
    EXPECT_GT(a.r - b.r, 40) << "pressed face " << b.r << " against " << a.r;
    // The button face is grey: pressed it is a darker grey, not another colour.
    EXPECT_LE(std::abs(b.r - b.g) + std::abs(b.g - b.b), 4);
    w.window->hide();
}

TEST(ShellKeys, TheFocusMarkShowsOnTheMenusBlueAndIsAbsentWithoutTheFocus)
{
    CaseWindow w(menuCase());
    auto& menu = static_cast<QuizMenu&>(*w.window);
    platform::Button* b = menu.controls().quizButtons[2];
    w.window->show();
    w.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.window.get()));
    menu.controls().quitButton->setFocus();
    QApplication::processEvents();
    const QImage without = b->grab().toImage();
    b->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(b->hasFocus());
    const QImage with = b->grab().toImage();
    // The frame, 2 pixels wide on a 27-pixel button, starts 3 pixels in: its pixels
    // are black along the middle of each side.
    const int w2 = with.width(), h2 = with.height();
    const QPoint sides[] = {{w2 / 2, 3}, {w2 / 2, 4}, {w2 / 2, h2 - 4}, {w2 / 2, h2 - 5}, {3, h2 / 2}, {w2 - 4, h2 / 2}};
    for (const QPoint& p : sides) {
        EXPECT_TRUE(pixeltest::isBlack(pixeltest::pixelAt(with, p.x(), p.y()))) << p.x() << "," << p.y();
        EXPECT_FALSE(pixeltest::isBlack(pixeltest::pixelAt(without, p.x(), p.y()))) << p.x() << "," << p.y();
    }
    w.window->hide();
}

} // namespace
