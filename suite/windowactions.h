// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's commands as QActions of it, made from one table: each row names the action
// (its objectName), its text, its keys, its tooltip and the window's routine it runs.
// The keys are window keys: they act wherever the focus is in the window, except where
// a focused text box keeps a key for its own editing.

#include <span>
#include <vector>
#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace suite {

// keys in portable text ("Ctrl+Shift+P"); several separated by "; ". The text and tip
// are UTF-8, translated in the window's class's context. The action is owned by window
// and added to it.
QAction* addWindowAction(QWidget& window, const char* name, const char* text, const char* keys, const char* tip);

template <class Window>
struct WindowActionRow {
    const char* name;
    const char* text;   // UTF-8, marked QT_TRANSLATE_NOOP("suite::WindowActions", ...)
    const char* keys;
    const char* tip;    // the same
    void (Window::*run)();
};

// The actions in the order of the rows (the order the context menu lists them).
template <class Window>
std::vector<QAction*> addWindowActions(Window& window, std::span<const WindowActionRow<Window>> rows)
{
    std::vector<QAction*> made;
    made.reserve(rows.size());
    for (const WindowActionRow<Window>& row : rows) {
        QAction* a = addWindowAction(window, row.name, row.text, row.keys, row.tip);
        QObject::connect(a, &QAction::triggered, &window, row.run);
        made.push_back(a);
    }
    return made;
}

} // namespace suite
