// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's commands as its actions, each with its key, so that the context
// menu can list them all, in this order: export, print, preview, the next display mode,
// the Sight window, the Exercises window, the guide, the zoom and About. The keys are window keys, and a
// focused text box lets them through.
#include "orlinde/form1.h"

#include <iterator>
#include <QAction>
#include "orlinde/guide.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/windowactions.h"

namespace orlinde {

namespace {

const suite::WindowActionRow<Form1> actionRows[] = {
    {"actionExport", "Export\u2026", "Ctrl+E", "Export the diagram or the blank form to a file",
     &Form1::exportWithDialog},
    {"actionPrint", "Print\u2026", "Ctrl+P", "Print the diagram", &Form1::printDiagram},
    {"actionPrintPreview", "Print Preview", "Ctrl+Shift+P", "The printed diagram in a preview", &Form1::printPreview},
    {"actionDisplayMode", "Next Display Mode", "Ctrl+D", "The next display mode: meridian, time or great circle",
     &Form1::displayClick},
    {"actionSight", "Sight\u2026", "Ctrl+R", "The sight workbench: almanac, altitude corrections and reduction",
     &Form1::openSightWindow},
    {"actionExercises", "Exercises\u2026", "Ctrl+Shift+X",
     "Exercise sets with answer keys to print for a class, and one exercise at a time for a student",
     &Form1::openExercisesWindow},
};
// Where each row's action is kept, in the order of the rows.
QAction* Form1Controls::* const actionSlots[] = {
    &Form1Controls::actionExport,
    &Form1Controls::actionPrint,
    &Form1Controls::actionPrintPreview,
    &Form1Controls::actionDisplayMode,
    &Form1Controls::actionSight,
    &Form1Controls::actionExercises,
};
static_assert(std::size(actionSlots) == std::size(actionRows));

} // namespace

void Form1::connectActions()
{
    const std::vector<QAction*> made = suite::addWindowActions<Form1>(*this, actionRows);
    for (std::size_t k = 0; k < made.size(); ++k)
        ui.*actionSlots[k] = made[k];
    ui.actionGuide = addGuideAction(*this);
    connectZoom();
    ui.actionAbout = suite::addAboutAction(this);
    suite::installActionMenu(this);
}

} // namespace orlinde
