// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's commands as its actions, each with its key, so that the context
// menu can list them all, in this order: export, print, the blank form, preview, the next
// display mode, the Sight window, the Almanac Pages window, the planner, the Exercises
// window, Close, Quit, the guide, the zoom and About. The keys are window keys, and a
// focused text box lets them through.
#include "orlinde/form1.h"

#include <iterator>
#include <QAction>
#include <QCoreApplication>
#include "orlinde/guide.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/standardkeys.h"
#include "suite/windowactions.h"

namespace orlinde {

namespace {

const suite::WindowActionRow<Form1> actionRows[] = {
    {"actionExport", QT_TRANSLATE_NOOP("suite::WindowActions", "Export\u2026"), "Ctrl+E", QT_TRANSLATE_NOOP("suite::WindowActions", "Export the diagram or the blank form to a file"),
     &Form1::exportWithDialog},
    {"actionPrint", QT_TRANSLATE_NOOP("suite::WindowActions", "Print\u2026"), "Ctrl+P", QT_TRANSLATE_NOOP("suite::WindowActions", "Print the diagram"), &Form1::printDiagram},
    {"actionForm", QT_TRANSLATE_NOOP("suite::WindowActions", "Print Blank Form"), "", QT_TRANSLATE_NOOP("suite::WindowActions", "Print a blank work sheet, as the Form button does"),
     &Form1::printBlankForm},
    {"actionPrintPreview", QT_TRANSLATE_NOOP("suite::WindowActions", "Print Preview"), "Ctrl+Shift+P", QT_TRANSLATE_NOOP("suite::WindowActions", "The printed diagram in a preview"), &Form1::printPreview},
    {"actionDisplayMode", QT_TRANSLATE_NOOP("suite::WindowActions", "Next Display Mode"), "Ctrl+D", QT_TRANSLATE_NOOP("suite::WindowActions", "The next display mode: meridian, time or great circle"),
     &Form1::displayClick},
    {"actionSight", QT_TRANSLATE_NOOP("suite::WindowActions", "Sight\u2026"), "Ctrl+R", QT_TRANSLATE_NOOP("suite::WindowActions", "The sight workbench: almanac, altitude corrections and reduction"),
     &Form1::openSightWindow},
    {"actionAlmanacPages", QT_TRANSLATE_NOOP("suite::WindowActions", "Almanac Pages\u2026"), "Ctrl+Shift+T",
     QT_TRANSLATE_NOOP("suite::WindowActions", "Print the almanac's pages and tables: daily pages, increments, altitude corrections, Polaris, sight reduction"),
     &Form1::openAlmanacPages},
    // Ctrl+T, the first thought, is Qt's standard key to add a tab on every platform.
    {"actionPlanner", QT_TRANSLATE_NOOP("suite::WindowActions", "Planner\u2026"), "Ctrl+L",
     QT_TRANSLATE_NOOP("suite::WindowActions", "The planner: the day's events, the stars to take and the best three"),
     &Form1::openPlanner},
    {"actionExercises", QT_TRANSLATE_NOOP("suite::WindowActions", "Exercises\u2026"), "Ctrl+Shift+X",
     QT_TRANSLATE_NOOP("suite::WindowActions", "Exercise sets with answer keys to print for a class, and one exercise at a time for a student"),
     &Form1::openExercisesWindow},
};
// Where each row's action is kept, in the order of the rows.
QAction* Form1Controls::* const actionSlots[] = {
    &Form1Controls::actionExport,
    &Form1Controls::actionPrint,
    &Form1Controls::actionForm,
    &Form1Controls::actionPrintPreview,
    &Form1Controls::actionDisplayMode,
    &Form1Controls::actionSight,
    &Form1Controls::actionAlmanacPages,
    &Form1Controls::actionPlanner,
    &Form1Controls::actionExercises,
};
static_assert(std::size(actionSlots) == std::size(actionRows));

} // namespace

void Form1::connectActions()
{
    const std::vector<QAction*> made = suite::addWindowActions<Form1>(*this, actionRows);
    for (std::size_t k = 0; k < made.size(); ++k)
        ui.*actionSlots[k] = made[k];
    suite::addCloseAction(*this);
    suite::addQuitAction(*this, [this] { quitClick(); });
    ui.actionGuide = addGuideAction(*this);
    connectZoom();
    ui.actionAbout = suite::addAboutAction(this);
    suite::installActionMenu(this);
}

} // namespace orlinde
