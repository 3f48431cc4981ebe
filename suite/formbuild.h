// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building a designed form: controls made at their designed places (twips relative to
// their container) and owned by it, the window at its designed size and place, and the
// designed sans-serif font.

#include <utility>
#include <QFont>
#include "platform/controls/twips.h"

class QWidget;

namespace suite {

// Control(parent, args...) placed at left, top with width, height (twips); owned by parent.
template <class Control, class... Args>
Control* makeControl(QWidget* parent, double left, double top, double width, double height, Args&&... args)
{
    auto* c = new Control(parent, std::forward<Args>(args)...);
    platform::place(c, left, top, width, height);
    return c;
}

// The window's client area at its designed size, and the designed place kept on the
// screen at hand (the designs assumed a wide screen). `fixed` also forbids resizing.
void placeWindow(QWidget* w, double leftTw, double topTw, double widthTw, double heightTw, bool fixed);

// "MS Sans Serif" at `points`, as the forms were designed (mapped to a free font).
QFont sansSerif(double points, bool bold);

} // namespace suite
