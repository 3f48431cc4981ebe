// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/print/exerciseprinter.h"

#include "platform/surface/drawingsurface.h"

namespace orlinde {

namespace {

// Flows titled parts of text down the columns of a page and on to further pages. printParts uses
// one PartLayout for all parts, which keeps the current column and height between calls. Before
// anything is placed, room decides whether it fits and otherwise moves to the next column or page.
// A refused page passes back as false through section and draw, and ends the printing.
constexpr double titleScale = 1.5;
constexpr double lineSpacing = 1.15;

class PartLayout {
public:
    // The line height is measured after the scale mode and the body type are set, since it depends
    // on both. `newPage` is kept by reference and must outlive the layout.
    PartLayout(platform::DrawingSurface& page, const std::function<bool()>& newPage) : page_(page), newPage_(newPage)
    {
        page_.setScaleMode(platform::ScaleMode::Inches);
        setType(partTypePoints, false);
        line_ = page_.textHeight(QStringLiteral("X")) * lineSpacing;
    }

    bool draw(const PrintedPart& part, bool first)
    {
        if (!first && !newPage_())
            return false;
        column_ = 0;
        y_ = 0.0;
        setType(partTypePoints * titleScale, true);
        text(0.0, part.title);
        y_ += line_ * titleScale;
        // Both columns of this first page start below the title.
        top_ = y_;
        for (const PrintedSection& s : part.sections)
            if (!section(s))
                return false;
        return true;
    }

private:
    void setType(double points, bool bold)
    {
        QFont f = page_.font();
        f.setBold(bold);
        page_.setFont(f);
        page_.setFontSize(points);
    }

    void text(double x, const QString& t)
    {
        // Columns share the width equally: on a page 7.5 inches wide the second starts at 3.75.
        page_.setCurrentX(double(column_) * page_.scaleWidth() / partColumns + x);
        page_.setCurrentY(y_);
        page_.print(t);
    }

    // The next column, or a fresh page, when the next `lines` do not fit below; false
    // when a page cannot be had.
    bool room(double lines)
    {
        // At the top of a column the answer is yes whatever the height, since moving on from an
        // empty column would only waste it.
        if (y_ + lines * line_ <= page_.scaleHeight() || y_ <= top_)
            return true;
        if (++column_ == partColumns) {
            if (!newPage_())
                return false;
            column_ = 0;
            // Later pages of a part carry no title, so their columns start at the top edge.
            top_ = 0.0;
        }
        y_ = top_;
        return true;
    }

    bool section(const PrintedSection& s)
    {
        // The lines and their heading.
        const double height = double(s.lines.size() + 1);
        // Kept whole where a page holds it; else started where it is.
        if (height * line_ <= page_.scaleHeight() - top_ && !room(height))
            return false;
        if (!room(1.0))
            return false;
        setType(partTypePoints, true);
        text(0.0, s.heading);
        y_ += line_;
        setType(partTypePoints, false);
        for (const PrintedLine& l : s.lines) {
            if (!room(1.0))
                return false;
            text(0.0, l.label);
            if (!l.value.isEmpty())
                text(partValueLeftIn, l.value);
            y_ += line_;
        }
        // The gap may pass the foot of the column; the next call of room then moves on.
        y_ += line_ * partSectionGapLines;
        return true;
    }

    platform::DrawingSurface& page_;
    const std::function<bool()>& newPage_;
    double line_ = 0.0;
    double y_ = 0.0;
    double top_ = 0.0;   // of the columns on this page: below the part's title on its first
    int column_ = 0;
};

} // namespace

bool printParts(platform::DrawingSurface& page, const std::vector<PrintedPart>& parts,
                const std::function<bool()>& newPage)
{
    PartLayout layout(page, newPage);
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (!layout.draw(parts[k], k == 0))
            return false;
    return true;
}

} // namespace orlinde
