// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seams where a window reaches past itself: ending the program, the beep, an
// OK/Cancel question and a message box. Each starts as the platform's own; a test, a
// benchmark or a windowless run replaces the ones it must see or silence, by assigning
// the member. The window that owns the hooks goes through them, never to the platform
// directly. A hook is never left empty: assign a no-op to silence one.

#include <functional>
#include <QString>

class QWidget;

namespace suite {

struct WindowHooks {
    // `title` is the caption of the message and question boxes ("Tallowin").
    explicit WindowHooks(const QString& title);

    // Ends the program; by default quitProgram().
    std::function<void()> quit;
    std::function<void()> beep;
    // Warning icon, OK and Cancel over `parent`; true for OK.
    std::function<bool(QWidget* parent, const QString& text)> ask;
    // The text and one OK button over `parent`; returns when the user has pressed it.
    std::function<void(QWidget* parent, const QString& text)> message;
};

// Every window closes and the event loops return, so the program's main() ends.
void quitProgram();

} // namespace suite
