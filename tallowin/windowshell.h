// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a desktop user finds around each of the quiz's designed windows: its buttons'
// commands as actions with shortcuts, the desktop's Close and Quit keys, the guide (F1)
// and About as actions, the zoom actions and resizing, and the context menu listing
// them with their shortcuts.

#include <functional>
#include <span>
#include "suite/buttonactions.h"
#include "suite/formzoom.h"

class QWidget;

namespace tallowin {

// A button of the window as a QAction of it: the action presses the button, and the
// button's tooltip is the action's with its shortcut.
using ButtonCommand = suite::ButtonActionRow;

// At the end of window's constructor, its controls placed and named. The commands come
// first in the context menu, then Close (Ctrl+W) and Quit (Ctrl+Q, which runs `quit`),
// each unless a command is that action already, the guide, the zoom and About. The zoom is a child of window;
// its owner redraws the window's pictures on zoomChanged.
suite::FormZoom* installWindowShell(QWidget& window, std::span<const ButtonCommand> commands,
                                    const std::function<void()>& quit, suite::StartZoom start = suite::StartZoom::Kept);

} // namespace tallowin
