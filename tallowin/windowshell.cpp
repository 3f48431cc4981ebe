// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/windowshell.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include "tallowin/guide.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/formzoom.h"
#include "suite/standardkeys.h"
#include "suite/tooltips.h"

namespace tallowin {

suite::FormZoom* installWindowShell(QWidget& window, std::span<const ButtonCommand> commands,
                                    const std::function<void()>& quit, suite::StartZoom start)
{
    const std::vector<QAction*> made = suite::addButtonActions(window, commands);
    for (std::size_t k = 0; k < made.size(); ++k)
        suite::setToolTip(commands[k].button, made[k]);
    // A quiz's Quit button closes the quiz: that is its Close; the menu's ends the program.
    if (!suite::windowAction(window, "actionClose"))
        suite::addCloseAction(window);
    if (!suite::windowAction(window, "actionQuit"))
        suite::addQuitAction(window, quit);
    addGuideAction(window);
    auto* zoom = new suite::FormZoom(&window, start);   // owned by the window
    suite::addAboutAction(&window);
    suite::installActionMenu(&window);
    return zoom;
}

} // namespace tallowin
