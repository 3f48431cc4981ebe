// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Back and fore colours of controls and forms, as the forms give them (0x00BBGGRR, or a
// system colour). Each control kind starts with its classic colours: buttons, labels,
// check boxes and frames the button face, text, combo and list boxes the window
// background, all with window text; forms the button face. Labels and check boxes in a
// frame take no colour of their own until given one: they show the frame's background.
//
// Colours given as system colours follow the desktop's palette, when it changes too.
// Texts stay readable on what is behind them (4.5 : 1, the common guideline): a
// palette-coloured text on a face given a fixed colour takes black or white where the
// palette's text would not read there, and a text given a fixed colour on a dark palette
// face is lightened, keeping its hue. Fixed texts on fixed faces are drawn as given.

#include "platform/surface/color.h"

class QWidget;

namespace platform {

void setBackColor(QWidget* w, Color c);
void setForeColor(QWidget* w, Color c);

// The classic colours of w's kind (called by every control's constructor).
void applyDefaultColors(QWidget* w);

// w's text colour resolved again against the face behind it (after it stops or starts
// showing its parent's face through it).
void refreshTextColor(QWidget* w);

// While w is disabled its text is grey and a text box's face the button face, so that a
// field that does not apply looks so (the classic colours hold in every state otherwise).
void greyWhenDisabled(QWidget* w);

} // namespace platform
