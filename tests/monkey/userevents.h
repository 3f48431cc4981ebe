// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a person can do to a window, chosen at random: click a control (any button,
// modifiers included), type hostile text into a field, press keys and shortcuts, turn
// the wheel or step a scroll bar, and press, drag and release the mouse on a picture
// box with every button and modifier. Events go through QApplication::notify() marked
// spontaneous, as the window system's would, so focus follows clicks and shortcuts
// fire; each call returns a line that says what was sent.

#include <QString>

class QWidget;

namespace monkey {

class Rng;

// Texts a field may be given: empty, letters, "1e39", "NaN", "-0", 10,000 characters,
// text beyond ASCII and beyond the basic plane, and angle-like texts near the edges.
QString hostileText(Rng& rng);

// One random event on `window`. The event may open a modal dialog, in which case this
// returns once the dialog has closed.
QString sendRandomEvent(QWidget* window, Rng& rng);

// Single events, for the dialog answers.
void sendKey(QWidget* target, int key, int modifiers = 0, const QString& text = {});
void clickWidget(QWidget* target);

} // namespace monkey
