// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copy and paste of plot item lines through the clipboard's plain text.
//
// Paste reads more strictly than Load: a line is taken only when it reads as a
// well-formed item, so that what is pasted is drawn as it reads.
//   position   "L 38 10 N, Lo 122 10 W ,  4": "L", degrees, minutes, "N" or "S"; a comma;
//              "Lo", degrees, minutes, "W" or "E"; a comma; a whole symbol 0 to 5
//   intercept  "a 5 T, z 45, L 38 10 N, Lo 122 10 W" ("a"), vector the same with "V":
//              a length that is a number, "T" or "A", a comma, "z" and an azimuth 0 to
//              360, a comma, then the latitude and longitude as a position has them
// Degrees and minutes are numbers of 0 or more split by blanks, the minutes below 60,
// the latitude at most 90 and the longitude at most 180 degrees. The letters are
// capitals, as the item reader tells the hemisphere by "N" and "W". orlinde's "Copy
// LOP" text, "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E", is such an intercept.
//
// A well-formed line the sheet would not draw is refused too, with its reason: an
// intercept or vector from beyond the sheet's 60 degrees of latitude, or longer than
// once round the earth either way (as the Intercept button refuses one).
//
// Lines end with CR LF, LF or CR. A line is taken without blanks at its ends; empty
// (or all-blank) lines are skipped without a word.

#include <QList>
#include <QString>
#include <QStringList>
#include "varnaby/plotdocument.h"

namespace varnaby {

QStringList clipboardLines(const QString& text);

bool isWellFormedItem(const QString& line);

enum class PasteProblem {
    BeyondSheet,       // a line of position or vector from beyond 60 degrees of latitude
    BeyondOnceRound,   // longer than once round the earth
};

struct UndrawableLine {
    int line = 0;      // 1-based line number of the clipboard text
    PasteProblem problem = PasteProblem::BeyondSheet;
};

struct PasteReading {
    QStringList items;      // the lines to add, in order
    ItemRows rows;          // the same, read, for the plot
    QList<int> refused;     // 1-based line numbers of the clipboard text, in order
    QList<UndrawableLine> undrawable;   // well-formed, but not for the sheet; in order
};
PasteReading readPastedText(const QString& clipboardText);

// The one message naming the refused lines, empty when none was refused:
// "Line 3 is not a plot item and was not pasted. ..." or
// "Lines 2, 5 to 7 and 9 are not plot items and were not pasted. ..."
QString pasteRefusalMessage(const QList<int>& refusedLines);
// The one message of a paste: the lines refused as not plot items, then those the sheet
// would not draw, each group with its reason ("Line 4 was not pasted: it starts beyond
// the sheet's 60° of latitude."); empty when none was refused.
QString pasteMessage(const PasteReading& reading);

// The clipboard text of Copy: the selected line (0 first), or with no selection (-1)
// every line, each ended by a line feed.
QString copyText(const QStringList& items, int selected);

} // namespace varnaby
