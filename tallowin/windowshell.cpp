// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/windowshell.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include "tallowin/guide.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/formzoom.h"
#include "suite/tooltips.h"
#include "suite/windowactions.h"

namespace tallowin {

suite::FormZoom* installWindowShell(QWidget& window, std::span<const ButtonCommand> commands, suite::StartZoom start)
{
    for (const ButtonCommand& c : commands) {
        QAction* action = suite::addWindowAction(window, c.name, c.text, "", c.tip);
        action->setShortcut(c.key);
        // c refers into the caller's span, which may be gone when the action fires, so the lambda
        // copies the pointer; as the connection's context, the button also ends the connection
        // when it is destroyed.
        QAbstractButton* button = c.button;
        // As a click would: not while the button cannot be clicked.
        QObject::connect(action, &QAction::triggered, button, [button] {
            // click() does nothing on a disabled button but would still press a hidden one, so a
            // shortcut needs the hidden test here.
            if (!button->isHidden() && button->isEnabled())
                button->click();
        });
        suite::setToolTip(button, action);
    }
    addGuideAction(window);
    auto* zoom = new suite::FormZoom(&window, start);   // owned by the window
    suite::addAboutAction(&window);
    suite::installActionMenu(&window);
    return zoom;
}

} // namespace tallowin
