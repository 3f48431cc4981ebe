// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's buttons as QActions of it, so that its context menu (and a key, where the
// row gives one) runs each button's command: the action presses the button, which runs
// the routine the button runs, and only while the button could be clicked.

#include <span>
#include <vector>
#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QAction;
class QWidget;

namespace suite {

struct ButtonActionRow {
    QAbstractButton* button;
    const char* name;   // the action's objectName
    const char* text;   // UTF-8, as the menu lists it
    const char* tip;    // UTF-8
    QList<QKeySequence> keys;
};

// The actions in the order of the rows, owned by window and added to it (window keys).
std::vector<QAction*> addButtonActions(QWidget& window, std::span<const ButtonActionRow> rows);

} // namespace suite
