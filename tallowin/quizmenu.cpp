// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/quizmenu.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include "tallowin/formparts.h"
#include "tallowin/windowshell.h"
#include "tallowin/quizprogram.h"
#include "suite/formbuild.h"
#include "suite/formzoom.h"
#include "suite/standardkeys.h"
#include "suite/accessiblenames.h"
#include "suite/tooltips.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/widgetcolors.h"

namespace tallowin {

namespace {

// What a screen reader says for each control; the tips, where they say more, become the
// descriptions.
const suite::AccessibleNameRow menuNames[] = {
    {"Command1_1", QT_TRANSLATE_NOOP("tallowin::QuizMenu", "Navigational items quiz")},
    {"Command1_2", QT_TRANSLATE_NOOP("tallowin::QuizMenu", "Horizons and angles quiz")},
    {"Command1_3", QT_TRANSLATE_NOOP("tallowin::QuizMenu", "Meridian diagram quiz")},
    {"Command4", QT_TRANSLATE_NOOP("tallowin::QuizMenu", "Quit")},
    {"Label1", QT_TRANSLATE_NOOP("tallowin::QuizMenu", "Version")},
};

} // namespace

// The order matters: buildControls creates the buttons that the connections and installShell then
// use, and quitButton is null until it has run. The program is held by reference and has to
// outlive this window.
QuizMenu::QuizMenu(QuizProgram& program, QWidget* parent, suite::StartZoom start)
    : QWidget(parent), program(program)
{
    buildControls();
    suite::placeWindow(this, 75, 870, 3255, 2535, true);
    ui.quizButtons.connectEach(&platform::Button::click, this, [this](int index) { quizButtonClick(index); });
    connect(ui.quitButton, &platform::Button::click, this, &QuizMenu::quitClick);
    installShell(start);
}

// Gives each button a named command with a shortcut, Ctrl+1 to Ctrl+3 for the quizzes and the
// suite's quit keys for Quit. The callback handed over runs quitClick, so the shell ends the
// program by the same route as the button. zoom() returns null until this has run.
void QuizMenu::installShell(suite::StartZoom start)
{
    const ButtonCommand commands[] = {
        {ui.quizButtons[1], "actionNavigationalItems", QT_TRANSLATE_NOOP("suite::WindowActions", "Navigational Items"),
         QT_TRANSLATE_NOOP("suite::WindowActions", "Open the quiz on the navigational coordinates and terms"), {QKeySequence(Qt::CTRL | Qt::Key_1)}},
        {ui.quizButtons[2], "actionHorizonsAndAngles", QT_TRANSLATE_NOOP("suite::WindowActions", "Horizons and Angles"),
         QT_TRANSLATE_NOOP("suite::WindowActions", "Open the quiz on the horizons and the altitudes of a sight"), {QKeySequence(Qt::CTRL | Qt::Key_2)}},
        {ui.quizButtons[3], "actionMeridianDiagram", QT_TRANSLATE_NOOP("suite::WindowActions", "Meridian Diagram"),
         QT_TRANSLATE_NOOP("suite::WindowActions", "Open the quiz on the diagram on the plane of the meridian"), {QKeySequence(Qt::CTRL | Qt::Key_3)}},
        {ui.quitButton, "actionQuit", QT_TRANSLATE_NOOP("suite::WindowActions", "Quit"), QT_TRANSLATE_NOOP("suite::WindowActions", "End the program"), suite::quitKeys()},
    };
    zoom_ = installWindowShell(*this, commands, [this] { quitClick(); }, start);
    suite::setToolTip(ui.versionLabel, tr("The quiz's version"));
    // The rows of menuNames are keyed by objectName, so a control renamed in buildControls needs
    // its row changed too.
    suite::setAccessibleNames(this, "tallowin::QuizMenu", menuNames);
}

void QuizMenu::buildControls()
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(tr("Tallowin"));
    setFont(suite::sansSerif(8.25, true));
    platform::setBackColor(this, platform::rgb(0, 0, 255));

    // index is both the place in the control array and the number that quizButtonClick switches
    // on, so it starts at 1. A further quiz needs a row here, a command in installShell and a case
    // in that switch.
    const struct {
        int index;
        double top;
        const char* caption;
    } quizButtons[] = {
        {1, 210, QT_TR_NOOP("Navigational Items")},
        {2, 750, QT_TR_NOOP("Horizons and Angles")},
        {3, 1320, QT_TR_NOOP("Meridian Diagram")},
    };
    for (const auto& b : quizButtons) {
        // tr looks the caption up in the class's own context, the one QT_TR_NOOP marked it for.
        // Each button is 405 twips high, so the first ends at 615, 135 above the second.
        platform::Button* button = ui.quizButtons.create(b.index, this, tr(b.caption));
        platform::place(button, 195, b.top, 2805, 405);
        platform::setBackColor(button, windowBack);
    }
    ui.quitButton = suite::makeControl<platform::Button>(this, 1170, 1905, 870, 420, QStringLiteral("Command4"),
                                                         tr("Quit"));
    platform::setBackColor(ui.quitButton, windowBack);

    // The label starts 30 twips left of the window's edge and ends at 1095, just short of the Quit
    // button at 1170.
    ui.versionLabel = suite::makeControl<platform::Label>(this, -30, 1950, 1125, 525, QStringLiteral("Label1"),
                                      tr(" Version 1.4  8 Apr 97"));
    ui.versionLabel->setTransparent(true);
    ui.versionLabel->setAlignmentCentred(true);
    // White because the label is transparent and its text stands on the window's blue.
    platform::setForeColor(ui.versionLabel, platform::rgb(255, 255, 255));
}

void QuizMenu::quizButtonClick(int index)
{
    switch (index) {
    case 1:
        program.openQuiz(Quiz::Coordinates, this);
        break;
    case 2:
        program.openQuiz(Quiz::Horizons, this);
        break;
    case 3:
        program.openQuiz(Quiz::MeridianDiagram, this);
        break;
    // An index without a quiz opens nothing.
    default:
        break;
    }
}

void QuizMenu::quitClick()
{
    program.endProgram();
}

void QuizMenu::closeEvent(QCloseEvent* e)
{
    // The base class runs first because the event's accepted state, tested next, is settled there.
    QWidget::closeEvent(e);
    // endProgram sets ended before it calls the quit hook, so when quitting closes this window in
    // turn, the test fails and the hook is not called a second time from here.
    if (e->isAccepted() && !program.ended())
        program.endProgram();
}

} // namespace tallowin
