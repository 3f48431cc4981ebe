// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/print/dailypageprinter.h"

#include <algorithm>
#include <map>
#include <QHash>
#include "orlinde/dailypagesheets.h"
#include "platform/surface/drawingsurface.h"

namespace orlinde {

namespace {

// A narrow face, without kerning, so that a cell is as wide as its characters' advances
// added up: a page has some 1,500 cells, and each is measured and aligned.
QFont pageFont(bool bold)
{
    QFont f(QStringLiteral("Liberation Sans Narrow"));
    f.setKerning(false);
    f.setBold(bold);
    return f;
}

constexpr double titleScale = 1.2;
constexpr double lineSpacing = 1.12;

// The advances of single characters at one type, inches, kept for the document.
class Widths {
public:
    Widths(platform::DrawingSurface& page, double points, bool bold) : page_(page), points_(points), bold_(bold) {}

    // Adds up the cached advances. A character not seen before makes the page switch to this type,
    // so measuring can change the font in force; code that draws must select its own type after
    // measuring in another.
    double of(const QString& text)
    {
        double w = 0.0;
        for (QChar c : text) {
            auto found = advances_.constFind(c.unicode());
            if (found == advances_.constEnd()) {
                select();
                found = advances_.insert(c.unicode(), page_.textWidth(QString(c)));
            }
            w += *found;
        }
        return w;
    }
    double lineHeight()
    {
        // A negative value marks the height as not yet measured.
        if (line_ < 0.0) {
            select();
            line_ = page_.textHeight(QStringLiteral("X"));
        }
        return line_;
    }
    void select()
    {
        page_.setFont(pageFont(bold_));
        page_.setFontSize(points_);
    }

private:
    platform::DrawingSurface& page_;
    double points_;
    bool bold_;
    QHash<char16_t, double> advances_;
    double line_ = -1.0;
};

class SheetPrinter {
public:
    explicit SheetPrinter(platform::DrawingSurface& page) : page_(page) {}

    // Everything is measured before the title is selected, because measuring may leave another
    // type in force. The vertical steps here must stay the same as those in totalHeight, or the
    // chosen type no longer matches what is drawn.
    void draw(const DailySheet& sheet)
    {
        const double points = fittingPoints(sheet);
        Widths& regular = widths(points, false);
        Widths& bold = widths(points, true);
        Widths& title = widths(points * titleScale, true);
        const std::vector<double> columns = columnWidths(sheet, points);
        const double line = regular.lineHeight() * lineSpacing;

        title.select();
        page_.setCurrentX(0.0);
        page_.setCurrentY(0.0);
        page_.print(sheet.title);
        double y = title.lineHeight() * lineSpacing * 1.2;

        bold.select();
        cells(sheet, columns, points, bold, y, [](const SheetColumn& c) { return c.top; });
        y += line;
        cells(sheet, columns, points, bold, y, [](const SheetColumn& c) { return c.bottom; });
        // The two heading lines take 1 and 1.3 lines, which is the 2.3 in totalHeight.
        y += line * 1.3;
        regular.select();
        for (const QStringList& row : sheet.rows) {
            rowCells(sheet, columns, points, regular, y, row);
            y += line;
        }
    }

private:
    // References handed out stay valid while further types are added, since a std::map does not
    // move its elements; draw holds three of them at once. The key compares sizes exactly.
    Widths& widths(double points, bool bold)
    {
        const auto key = std::pair{points, bold};
        auto found = widths_.find(key);
        if (found == widths_.end())
            found = widths_.emplace(key, Widths(page_, points, bold)).first;
        return found->second;
    }

    static double gap(const SheetColumn& c, double points)
    {
        const double inches = c.gap == ColumnGap::Table  ? dailyTableGapIn
                              : c.gap == ColumnGap::Body ? dailyBodyGapIn
                                                         : dailyFigureGapIn;
        // Gaps shrink in proportion to the type: a gap of 0.08 inches at 9 points is 0.04 at 4.5.
        return inches * points / dailyPageTypePoints;
    }

    // Headings are measured in bold and rows in regular, as they are drawn. A row shorter than the
    // column list adds nothing to the columns it lacks, and surplus cells are ignored.
    std::vector<double> columnWidths(const DailySheet& sheet, double points)
    {
        Widths& regular = widths(points, false);
        Widths& bold = widths(points, true);
        std::vector<double> w(sheet.columns.size(), 0.0);
        for (std::size_t c = 0; c < w.size(); ++c)
            w[c] = std::max(bold.of(sheet.columns[c].top), bold.of(sheet.columns[c].bottom));
        for (const QStringList& row : sheet.rows)
            for (std::size_t c = 0; c < w.size() && qsizetype(c) < row.size(); ++c)
                w[c] = std::max(w[c], regular.of(row[qsizetype(c)]));
        return w;
    }

    // The first column has no gap before it; rowCells advances by the same rule.
    double totalWidth(const DailySheet& sheet, const std::vector<double>& columns, double points) const
    {
        double total = 0.0;
        for (std::size_t c = 0; c < columns.size(); ++c)
            total += columns[c] + (c == 0 ? 0.0 : gap(sheet.columns[c], points));
        return total;
    }

    double totalHeight(const DailySheet& sheet, double points)
    {
        const double line = widths(points, false).lineHeight() * lineSpacing;
        // With 50 rows this is the title's height plus 52.3 lines.
        return widths(points * titleScale, true).lineHeight() * lineSpacing * 1.2 + line * (2.3 + double(sheet.rows.size()));
    }

    // The largest type up to the page's own at which the sheet fits: widths and heights go
    // nearly as the type, so a step or two from the largest finds it.
    double fittingPoints(const DailySheet& sheet)
    {
        double points = dailyPageTypePoints;
        for (int attempt = 0; attempt < 8; ++attempt) {
            const double wide = std::max(totalWidth(sheet, columnWidths(sheet, points), points),
                                         widths(points * titleScale, true).of(sheet.title));
            // The tighter of the two directions decides: below 1, the sheet is too wide or too
            // tall at this size.
            const double shrink = std::min(page_.scaleWidth() / wide, page_.scaleHeight() / totalHeight(sheet, points));
            // Written as a negation so that a NaN ratio also ends the search. The smallest type is
            // taken without a further step.
            if (!(shrink < 1.0) || points <= smallestDailyPagePoints)
                break;
            // Rounds down to a twentieth of a point and takes off one more step, so the size falls
            // even when the ratio is just under 1. From 9 points with a ratio of 0.87: 7.83, down
            // to 7.80, then 7.75.
            points = std::max(smallestDailyPagePoints, std::floor(points * shrink * 20.0) / 20.0 - 0.05);
        }
        return points;
    }

    // Builds one heading line, top or bottom as the callable picks, and sends it through rowCells
    // so that headings align exactly like the figures under them.
    template <typename Heading>
    void cells(const DailySheet& sheet, const std::vector<double>& columns, double points, Widths& w, double y,
               const Heading& heading)
    {
        QStringList row;
        for (const SheetColumn& c : sheet.columns)
            row << heading(c);
        rowCells(sheet, columns, points, w, y, row);
    }

    // Expects the type of `w` to be selected on the page already. An empty or absent cell prints
    // nothing but still takes its column's width, which keeps later columns in place.
    void rowCells(const DailySheet& sheet, const std::vector<double>& columns, double points, Widths& w, double y,
                  const QStringList& row)
    {
        double x = 0.0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c > 0)
                x += gap(sheet.columns[c], points);
            if (qsizetype(c) < row.size() && !row[qsizetype(c)].isEmpty()) {
                const QString& text = row[qsizetype(c)];
                // Right alignment puts the text's end at the column's end: a column at 1.0 inch,
                // 0.5 wide, with text 0.3 wide starts the text at 1.2.
                page_.setCurrentX(sheet.columns[c].alignLeft ? x : x + columns[c] - w.of(text));
                page_.setCurrentY(y);
                page_.print(text);
            }
            x += columns[c];
        }
    }

    platform::DrawingSurface& page_;
    std::map<std::pair<double, bool>, Widths> widths_;
};

} // namespace

// One printer serves all sheets, so widths measured for one page are reused on the next. The first
// sheet goes on the page already there and each later one asks for its own: two openings with days
// make four sheets and three calls of `newPage`. With nothing to draw the result is true.
bool printDailyPages(platform::DrawingSurface& page, const std::vector<almanac::DailyOpening>& openings,
                     const std::function<bool()>& newPage)
{
    page.setScaleMode(platform::ScaleMode::Inches);
    SheetPrinter printer(page);
    bool first = true;
    for (const almanac::DailyOpening& o : openings) {
        // An opening without days takes up no page.
        if (o.days.empty())
            continue;
        for (const DailySheet& sheet : {leftDailySheet(o), rightDailySheet(o)}) {
            if (!first && !newPage())
                return false;
            first = false;
            printer.draw(sheet);
        }
    }
    return true;
}

} // namespace orlinde
