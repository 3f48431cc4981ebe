// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/horizonsquiz.h"

#include <algorithm>
#include "tallowin/quizprogram.h"
#include "tallowin/taborder.h"
#include "tallowin/windowshell.h"
#include <QCoreApplication>
#include "suite/accessiblenames.h"
#include "suite/standardkeys.h"
#include "suite/tooltips.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/togglebutton.h"

namespace tallowin {

namespace {

// What a screen reader says for each control; the tips, where they say more, become the
// descriptions. The drawing's lines, circles and buttons are named by their place alone:
// a name of the element they stand for would give the answer away.
const suite::AccessibleNameRow horizonsNames[] = {
    {"component", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Element asked")},
    {"parts", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Buttons of each element")},
    {"soundOff", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Sound off")},
    {"tally", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Tally")},
    {"Label1", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "How to answer")},
    {"Command1", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Check my answer")},
    {"Command2", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Next")},
    {"Command4", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Show me")},
    {"Command3", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Quit")},
    {"pick_", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Point %1 of the drawing")},
    {"Shape1", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Circle 1 of the drawing")},
    {"Shape2", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Circle 2 of the drawing")},
    {"Shape3", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Circle 3 of the drawing")},
    {"Shape4", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Circle 4 of the drawing")},
    {"sensibleHorizon", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 1 of the drawing")},
    {"GeoidalHorizon", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 2 of the drawing")},
    {"celestialHorizon", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 3 of the drawing")},
    {"GeometricHorizon", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 4 of the drawing")},
    {"visibleHorizon", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 5 of the drawing")},
    {"heightOfEye", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 6 of the drawing")},
    {"lineOfSight", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 7 of the drawing")},
    {"trueLineOfSight", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 8 of the drawing")},
    {"eyeToCenter", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 9 of the drawing")},
    {"centerToCenter", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 10 of the drawing")},
    {"Line1", QT_TRANSLATE_NOOP("tallowin::HorizonsQuiz", "Line 11 of the drawing")},
};

} // namespace

namespace {
// Set against black, the colour clearHighlight gives back, so a line must pass through
// clearHighlight before it looks unanswered again.
constexpr platform::Color darkRed = platform::rgb(128, 0, 0);
// A right answer's lines stand out in this width; the others are one pixel.
constexpr int highlightWidth = 3;
using platform::black;
}

// The order matters: the pointers in ui are null until buildControls has run, and each later step
// uses them. No question is asked yet; that is left to load(), which can report that the window
// was closed.
HorizonsQuiz::HorizonsQuiz(QuizProgram& program, QWidget* parent)
    : QuizWindow(program, parent)
{
    buildControls();
    bindDrill(ui.component, ui.tally);
    bindSoundOff(ui.soundOff);
    connectEvents();
    installShell();
}

// Gives the finished controls their commands, keys, tips, spoken names and tab order. The tips
// come before setAccessibleNames because they supply the descriptions that go with the names.
void HorizonsQuiz::installShell()
{
    // The texts are only marked here, under the context "suite::WindowActions", and travel in
    // English; a text marked under another context would miss its translation.
    const ButtonCommand commands[] = {
        {ui.checkButton, "actionCheckAnswer", QT_TRANSLATE_NOOP("suite::WindowActions", "Check My Answer"), QT_TRANSLATE_NOOP("suite::WindowActions", "Check the buttons you pressed"),
         {QKeySequence(Qt::CTRL | Qt::Key_Return)}},
        {ui.nextButton, "actionNext", QT_TRANSLATE_NOOP("suite::WindowActions", "Next"), QT_TRANSLATE_NOOP("suite::WindowActions", "Go on to another element"), {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ui.showMeButton, "actionShowMe", QT_TRANSLATE_NOOP("suite::WindowActions", "Show Me"), QT_TRANSLATE_NOOP("suite::WindowActions", "Press the right buttons for you"),
         {QKeySequence(Qt::CTRL | Qt::Key_M)}},
        {ui.quitButton, "actionClose", QT_TRANSLATE_NOOP("suite::WindowActions", "Close"), QT_TRANSLATE_NOOP("suite::WindowActions", "Close this quiz and go back to the menu"), suite::closeKeys()},
    };
    // Two ways out are kept apart: the function passed here ends the whole program, while the
    // Close command in the table stands for quitButton, which closes this quiz alone.
    zoom_ = installWindowShell(*this, commands, [this] { program().endProgram(); });
    suite::setToolTip(ui.component, tr("The element asked; you may pick another at any time"));
    suite::setToolTip(ui.parts, tr("The buttons of each element, row for row"));
    suite::setToolTip(ui.soundOff, tr("Silence the applause and the other sounds"));
    suite::setToolTip(ui.tally, tr("Your right and wrong answers so far"));
    suite::setToolTip(ui.instructions, tr("How to answer"));
    // Neutral: a tip that named the button's line would give the answer away.
    std::vector<QWidget*> buttons;
    ui.pick.forEach([&](int, platform::ToggleButton* b) {
        suite::setToolTip(b, tr("an element of the drawing"));
        buttons.push_back(b);
    });
    suite::setAccessibleNames(this, "tallowin::HorizonsQuiz", horizonsNames);
    // The pick buttons lie straight on the window, with no picture box whose centre could be
    // passed, hence std::nullopt; MeridianDiagramQuiz passes the centre of its box.
    setTabRoundPicture(ui.component, buttons, std::nullopt,
                       {ui.checkButton, ui.nextButton, ui.showMeButton, ui.quitButton, ui.soundOff});
}

// The pick buttons are left unconnected: pressing one changes nothing but the button, and
// checkClick reads their state when the user asks for a check.
void HorizonsQuiz::connectEvents()
{
    connect(ui.checkButton, &platform::Button::click, this, &HorizonsQuiz::checkClick);
    connect(ui.nextButton, &platform::Button::click, this, &HorizonsQuiz::nextClick);
    connect(ui.showMeButton, &platform::Button::click, this, &HorizonsQuiz::showMeClick);
    connect(ui.quitButton, &platform::Button::click, this, &HorizonsQuiz::quitWindow);
}

// Threshold and rows are set before resetDrill and before nextClick draws the first question from
// them. With a threshold of 1, one right answer puts an element away.
bool HorizonsQuiz::load()
{
    showSoundSetting();
    drill().threshold = 1;
    fillElementTable();
    QuizWindow::resetDrill();
    // The tally stays empty until the first answer.
    ui.tally->setCaption(QString());
    nextClick();
    // nextClick returns nothing, so a window closed during the first draw shows up here, and the
    // caller gets false.
    return !isClosed();
}

// Row r of component, row r of parts and elementTable()[r] are the same element, and the other
// methods rely on that: sorting or filtering one list alone would check answers against the wrong
// code. The name is translated for display, the code is not, since it is matched against button
// tokens. Both lists are cleared first, so a second call does not double the rows.
void HorizonsQuiz::fillElementTable()
{
    ui.component->clear();
    ui.parts->clear();
    for (const HorizonElement& e : elementTable()) {
        ui.component->addItem(QCoreApplication::translate("tallowin::ElementTable", e.name));
        ui.parts->addItem(QString::fromLatin1(e.code));
    }
}

void HorizonsQuiz::clearHighlight()
{
    for (platform::LineControl* l : ui.lines) {
        l->setBorderColor(black);
        l->setBorderWidth(1);
    }
}

// A row outside the table, such as -1 for a list with nothing selected, colours nothing. Lines
// coloured earlier stay so, because clearing is left to clearHighlight.
void HorizonsQuiz::highlightElement(int row)
{
    const auto& table = elementTable();
    if (row < 0 || row >= int(table.size()))
        return;
    for (HorizonLine l : table[std::size_t(row)].lines) {
        line(l)->setBorderColor(darkRed);
        line(l)->setBorderWidth(highlightWidth);
    }
}

void HorizonsQuiz::releaseAll()
{
    ui.pick.forEach([](int, platform::ToggleButton* b) { b->setValue(false); });
}

// The old answer's lines go black before the draw, so the new question does not start with them
// coloured. When the draw fails, the buttons are left as they are.
void HorizonsQuiz::nextClick()
{
    clearHighlight();
    if (drawNextQuestion() == Drawn::Failed)
        return;
    releaseAll();
}

// The row is read before answerChecked, so the lines coloured are those of the element just
// answered even if counting the answer moves the list. The buttons' states are gathered by index:
// with buttons 0 and 12 down, pressed[0] and pressed[12] are true and the other twelve false.
// After a right answer the buttons go up but the lines stay coloured until nextClick.
void HorizonsQuiz::checkClick()
{
    const int r = ui.component->listIndex();
    std::array<bool, pickCount> pressed{};
    ui.pick.forEach([&](int k, platform::ToggleButton* b) { pressed[std::size_t(k)] = b->value(); });
    // A wrong answer leaves the buttons for correction.
    if (answerChecked(pressedMatchCode(pressed, ui.parts->list(r)))) {
        highlightElement(r);
        releaseAll();
    }
}

// Sets each button either way, so a wrongly pressed one goes up without a call to releaseAll. The
// test is a plain substring search and needs tokens of which none is contained in another: a bare
// "1" would also be found in "12". Nothing is counted here; the user still has to ask for a check.
void HorizonsQuiz::showMeClick()
{
    const QString code = ui.parts->list(ui.component->listIndex());
    ui.pick.forEach([&](int k, platform::ToggleButton* b) { b->setValue(code.contains(pickToken(k))); });
}

// Called through QuizWindow when the drill has nothing left to ask; this quiz ends there and opens
// no other.
void HorizonsQuiz::allDoneAction()
{
    wellDoneAndClose();
}

} // namespace tallowin
