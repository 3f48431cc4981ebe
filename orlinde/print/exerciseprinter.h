// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pages of text for a class, drawn on any page surface in inches: each part starts on a
// page of its own with its title (bold, larger); then its sections in two columns, each
// a heading (bold) and its lines one line apart, label at the column's left and value
// 1.8 inches to its right where a line has both. A section is kept in one column where
// it fits one, else it goes on in the next (the next page's first after the second).
// Lines wider than a column are drawn as they are (the exercises' lines are short).

#include <functional>
#include <vector>
#include <QString>

namespace platform {
class DrawingSurface;
}

namespace orlinde {

struct PrintedLine {
    QString label;
    QString value;   // empty: the label is the whole line
};

struct PrintedSection {
    QString heading;
    std::vector<PrintedLine> lines;
};

struct PrintedPart {
    QString title;
    std::vector<PrintedSection> sections;
};

inline constexpr double partTypePoints = 9.0;
inline constexpr double partValueLeftIn = 1.8;
inline constexpr int partColumns = 2;
inline constexpr double partSectionGapLines = 0.6;

// Draws the parts; `newPage` ends a page and starts the next (false when it cannot, which
// ends the drawing). Leaves ending the document to the caller. False when a page could
// not be started.
bool printParts(platform::DrawingSurface& page, const std::vector<PrintedPart>& parts,
                const std::function<bool()>& newPage);

} // namespace orlinde
