// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys a desktop gives every window, the same in each of the suite's windows:
// Ctrl+Q (with the desktop's other Quit keys) ends the program as the program's own
// quitting does, whichever of its windows has it; Ctrl+W (with the desktop's other
// Close keys) closes the window it is pressed in; Esc closes a tool window or a guide
// as well. Both are window actions, so the context menu lists them.
//
// A new window adopts them at the end of its constructor:
//   suite::addCloseAction(*this, suite::EscapeKey::Closes);   // a tool window
//   suite::addQuitAction(*this);                               // its owner's quitting
// and a main window with addCloseAction(*this) and addQuitAction(*this, its Quit routine).

#include <functional>
#include <QKeySequence>
#include <QList>

class QAction;
class QWidget;

namespace suite {

// What Esc does in the window: nothing of the window's own (Kept: a main window, or a
// dialog, which answers Esc itself), or it closes the window (a tool window, a guide).
enum class EscapeKey { Kept, Closes };

// The desktop's Close keys, Ctrl+W first; and its Quit keys, Ctrl+Q first.
QList<QKeySequence> closeKeys();
QList<QKeySequence> quitKeys();

// window's actionClose ("Close"), which closes it as its title bar's close button does;
// owned by window.
QAction* addCloseAction(QWidget& window, EscapeKey escape = EscapeKey::Kept);
// window's actionQuit ("Quit"), which runs quit: the program's own way of ending.
QAction* addQuitAction(QWidget& window, std::function<void()> quit);
// The same for a window another window owns (a tool window, a guide): it runs the
// actionQuit of the nearest owner that has one, so that it ends the program as that
// window's Quit does (its questions included). Nothing when no owner has one.
QAction* addQuitAction(QWidget& window);

// Closes the windows `window` owns (its tool windows, its guide): a main window calls it
// from its closeEvent once the close is accepted, or they would outlive it and keep the
// program running without it.
void closeOwnedWindows(QWidget& window);

// The action of that objectName among window's own actions; null when it has none.
QAction* windowAction(const QWidget& window, const char* objectName);

} // namespace suite
