// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/windowhooks.h"

#include <QApplication>
#include "platform/messages.h"
#include "platform/programenv.h"

namespace suite {

// Fills the hooks with the platform's own routines, the two dialogs each holding a copy of the
// title, and gives quit a routine that closes the windows before ending the event loop.
WindowHooks::WindowHooks(const QString& title)
    : quit(quitProgram),
      beep(platform::beep),
      ask([title](QWidget* parent, const QString& text) { return platform::askOkCancel(parent, text, title); }),
      message([title](QWidget* parent, const QString& text) { platform::showMessage(parent, text, title); })
{
}

void quitProgram()
{
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

} // namespace suite
