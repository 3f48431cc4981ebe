// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/print/tableprinter.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>
#include <QHash>
#include "platform/surface/drawingsurface.h"

namespace orlinde {

namespace {

// Prints tables of right-aligned columns, each starting on a page of its own and running on under
// a repeated heading. A TableLayout is built for each table: its constructor finds a type size at
// which the columns fit, and draw then places the rows with the widths and line height left from
// that last measurement. A narrow table may fill several groups of columns side by side before it
// needs another page. A page that cannot be started ends the printing with false.
constexpr int mostGroups = 12;   // copies of a narrow table's columns across one page

class TableLayout {
public:
    // The scale mode must be inches already, since the page's sizes are compared with widths
    // measured here. The page and the table are kept by reference and must outlive the layout.
    TableLayout(platform::DrawingSurface& page, const PrintedTable& table) : page_(page), table_(table)
    {
        // Widths at the normal type, then smaller in proportion (and again, as shaping is
        // not quite linear) until the columns fit across the page.
        double points = tableTypePoints;
        for (int attempt = 0;; ++attempt) {
            setType(points, false);
            measure();
            double shrink = page_.scaleWidth() / totalWidth();
            // A table meant for one page must fit in height as well.
            if (table_.onePage)
                shrink = std::min(shrink, page_.scaleHeight() / totalHeight(points));
            // Leaves before the size changes again, so the column widths and line height kept are
            // those of the size chosen. The smallest type is taken as it is.
            if (shrink >= 1.0 || points <= smallestTablePoints || attempt == 8)
                break;
            // The extra 2 percent makes up for text that shrinks less than its type: 10 points at
            // a ratio of 0.75 become 7.35.
            points = std::max(smallestTablePoints, points * shrink * 0.98);
        }
        points_ = points;
    }

    bool draw(const std::function<bool()>& newPage, bool firstTable)
    {
        if (!firstTable && !newPage())
            return false;
        const double bottom = page_.scaleHeight();
        // A narrow table runs down as many copies of its columns side by side as fit.
        const double groupWidth = totalWidth() + tableGroupGapIn;
        // The last group needs no gap after it, so one gap is added to the page's width. With a
        // width of 7.5, columns of 2.0 and a gap of 0.5, this is 8.0 / 2.5 = 3.2, so three groups.
        const double fit = std::floor((page_.scaleWidth() + tableGroupGapIn) / groupWidth);
        // The finite check and the clamp come before the cast, as converting a NaN or an oversized
        // double to int is undefined.
        groups_ = table_.sideBySide && std::isfinite(fit) ? int(std::clamp(fit, 1.0, double(mostGroups))) : 1;
        // Must follow the choice of groups_, since the column headings are repeated over each
        // group.
        double top = heading(false);
        int group = 0;
        double y = top;
        for (const QStringList& row : table_.rows) {
            // Fills a group to the foot, then the next one beside it, and asks for a page only
            // after the last group.
            if (y + line_ > bottom) {
                y = top;
                if (++group == groups_) {
                    if (!newPage())
                        return false;
                    group = 0;
                    // The continued title is measured afresh, so the first row's height may differ
                    // from the previous page's.
                    top = y = heading(true);
                }
            }
            cells(row, double(group) * groupWidth, y);
            y += line_;
        }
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

    // bold_ only picks the cache; the caller must have set the page to the matching weight, or a
    // wrong width is stored. Cached widths hold for one type size, which is why measure clears
    // them.
    double widthOf(const QString& text)
    {
        auto& cache = bold_ ? boldWidths_ : widths_;
        const auto found = cache.constFind(text);
        if (found != cache.constEnd())
            return *found;
        const double w = page_.textWidth(text);
        cache.insert(text, w);
        return w;
    }

    // Works at the size already set on the page and leaves the regular weight in force. The
    // headings fix the number of columns; surplus cells in a row are ignored.
    void measure()
    {
        measuredPoints_ = page_.fontSize();
        widths_.clear();
        boldWidths_.clear();
        columns_.assign(std::size_t(table_.headings.size()), 0.0);
        for (const QStringList& row : table_.rows)
            for (qsizetype c = 0; c < row.size() && c < table_.headings.size(); ++c)
                columns_[std::size_t(c)] = std::max(columns_[std::size_t(c)], widthOf(row[c]));
        bold_ = true;
        setType(page_.fontSize(), true);
        for (qsizetype c = 0; c < table_.headings.size(); ++c)
            columns_[std::size_t(c)] = std::max(columns_[std::size_t(c)], widthOf(table_.headings[c]));
        bold_ = false;
        setType(page_.fontSize(), false);
        line_ = page_.textHeight(QStringLiteral("X")) * 1.15;
    }

    double totalWidth() const
    {
        double total = 0.0;
        for (double w : columns_)
            total += w;
        // One gap fewer than columns; the max keeps the unsigned subtraction from wrapping when
        // there are none.
        return total + gap() * double(std::max<std::size_t>(columns_.size(), 1) - 1);
    }

    // The gap between columns goes with the type.
    double gap() const { return tableColumnGapIn * measuredPoints_ / tableTypePoints; }

    // The title, the headings and every row, at the type measured.
    double totalHeight(double points)
    {
        setType(points * 1.25, true);
        const double title = page_.textHeight(table_.title) * 1.3;
        setType(points, false);
        // The title's factor and the 1.2 lines for the headings repeat the steps in heading and
        // must change with them.
        return title + line_ * (1.2 + double(table_.rows.size()));
    }

    // The title and the headings; the top of the first row.
    double heading(bool continued)
    {
        setType(points_ * 1.25, true);
        page_.setCurrentX(0.0);
        page_.setCurrentY(0.0);
        const QString title = continued
                                  ? QCoreApplication::translate("orlinde::TablePages", "%1 (continued)").arg(table_.title)
                                  : table_.title;
        page_.print(title);
        const double titleHeight = page_.textHeight(title) * 1.3;
        setType(points_, true);
        // Set together with the bold type so that cells looks up bold widths.
        bold_ = true;
        for (int g = 0; g < groups_; ++g)
            cells(table_.headings, double(g) * (totalWidth() + tableGroupGapIn), titleHeight);
        bold_ = false;
        setType(points_, false);
        return titleHeight + line_ * 1.2;
    }

    // Each text, headings included, ends at its column's right edge. Empty cells print nothing but
    // still move x on.
    void cells(const QStringList& row, double left, double y)
    {
        double x = left;
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            if (qsizetype(c) < row.size() && !row[qsizetype(c)].isEmpty()) {
                const QString& text = row[qsizetype(c)];
                page_.setCurrentX(x + columns_[c] - widthOf(text));
                page_.setCurrentY(y);
                page_.print(text);
            }
            x += columns_[c] + gap();
        }
    }

    platform::DrawingSurface& page_;
    const PrintedTable& table_;
    std::vector<double> columns_;
    QHash<QString, double> widths_, boldWidths_;
    bool bold_ = false;
    double points_ = tableTypePoints;
    int groups_ = 1;
    double measuredPoints_ = tableTypePoints;
    double line_ = 0.15;
};

} // namespace

// Each table is measured before its page is asked for; the first uses the page already there. An
// empty list gives true.
bool printTables(platform::DrawingSurface& page, const std::vector<PrintedTable>& tables,
                 const std::function<bool()>& newPage)
{
    page.setScaleMode(platform::ScaleMode::Inches);
    bool first = true;
    for (const PrintedTable& table : tables) {
        TableLayout layout(page, table);
        if (!layout.draw(newPage, first))
            return false;
        first = false;
    }
    return true;
}

} // namespace orlinde
