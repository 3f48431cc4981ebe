// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Copy and paste of plot item lines through the clipboard's plain text.
//
// Paste reads more strictly than Load: a line is taken only when it reads as a
// well-formed item (plotline/wellformed.h), so that what is pasted is drawn as it reads.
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
#include "plotline/wellformed.h"
#include "varnaby/plotdocument.h"

namespace varnaby {

QStringList clipboardLines(const QString& text);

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
