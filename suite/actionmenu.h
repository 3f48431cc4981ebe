// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's context menu: every QAction of the window, with its shortcut, so every
// command can be found without knowing its key. It opens on a right click anywhere in
// the window except the picture boxes, whose buttons mean something of their own, and
// the text boxes, which keep their editing menu; and by Shift+F10 or the Menu key at the
// focused control (the window's centre when none has the focus), where a text box
// again opens its own.

class QMenu;
class QPoint;
class QWidget;

namespace suite {

// window's actions as they stand when the menu opens (those added later are listed too).
void installActionMenu(QWidget* window);
// What Shift+F10 and the Menu key do in window.
void openMenuFromKeyboard(QWidget* window);
// The menu as it opens now (owned by window, deleted when it closes); objectName
// "actionMenu". Actions without text, and those made invisible, are left out.
QMenu* openActionMenu(QWidget* window, const QPoint& globalPos);
// Whether a right click on w (a widget of the window) is the window's to answer.
bool opensActionMenu(const QWidget* w);

} // namespace suite
