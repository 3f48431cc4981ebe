// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The checks of the mid and entry boxes when the user leaves one: the corrected text
// and whether the user is told by a beep.

#include <QString>

namespace varnaby {

struct CheckedText {
    QString text;
    bool beep = false;
};

// Degrees box: below 0 becomes "0", above the limit the limit (90 or 180), each with a
// beep; other texts stay.
CheckedText checkDegrees(const QString& text, int limit);

// Minutes box of the mid values, which move in steps of 10 minutes: below 0 or 60 and
// more become "0" with a beep; then the text becomes its first character and "0"
// (45 -> 40, 5 -> 50, "" -> "0"), with a beep when that drops a digit other than 0.
// A single 6 to 9 would make 60 to 90 minutes: that becomes "0" with a beep.
CheckedText checkMidMinutes(const QString& text);

// Entry boxes: a text that is not a number becomes "0" (no beep); then as checkDegrees,
// or for minutes below 0 or 60 and more "0" with a beep.
CheckedText checkEntryDegrees(const QString& text, int limit);
CheckedText checkEntryMinutes(const QString& text);

} // namespace varnaby
