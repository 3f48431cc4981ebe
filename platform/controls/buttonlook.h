// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the push buttons share beyond the style's look: Return presses the focused
// button, a focus mark that shows on any background, and a latched button that looks
// clearly pressed. A button without the focus, not latched, looks as the style draws it.

class QAbstractButton;
class QKeyEvent;

namespace platform {

// Return or Enter on b clicks it; true when the key was taken.
bool pressOnReturn(QAbstractButton& b, QKeyEvent* e);
// After the style's painting: a black frame inside the face while b has the focus.
void paintFocusMark(QAbstractButton& b);
// After the style's painting: the face of a checked b darkened in its own hue, with a
// sunken edge.
void paintPressedLook(QAbstractButton& b);

} // namespace platform
