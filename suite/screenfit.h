// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window and the screen it stands on: how much room its client area has there, and
// where it goes so that it lies wholly on the screen. Pixels of the desktop (Qt's
// device-independent pixels).

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace suite {

// The client area's room in `available` (a screen's available geometry) inside a window
// frame of `frame` (the title bar and the borders, nothing before the window is shown).
QSize clientRoom(const QRect& available, const QMargins& frame);
// Where a frame of this geometry goes to lie wholly in `available`, moved no further
// than it must; a frame larger than the screen keeps its top left corner on it.
QPoint placedWithin(const QRect& frame, const QRect& available);

} // namespace suite
