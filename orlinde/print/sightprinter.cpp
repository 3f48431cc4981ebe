// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/print/sightprinter.h"

#include <algorithm>
#include <QStringList>
#include <QCoreApplication>
#include "platform/surface/drawingsurface.h"

namespace orlinde {

// Sets out a title and blocks of labelled rows on a single page. printPage first adds up the
// height of all blocks at the body size, picks one text size for them from that, then draws them
// from top to bottom. The blocks are kept by reference and must outlive the printer, while the
// title is its own copy.
SightPrinter::SightPrinter(platform::DrawingSurface& page, const std::vector<SheetBlock>& blocks, QString title)
    : page_(page), blocks_(blocks),
      title_(title.isEmpty() ? QCoreApplication::translate("orlinde::SightWindow", "Sight Reduction") : std::move(title))
{
}

void SightPrinter::printPage()
{
    page_.setScaleMode(platform::ScaleMode::Inches);
    QFont font = page_.font();
    // Read before the title enlarges the type, so that the body can return to it.
    const double bodySize = page_.fontSize();
    font.setBold(true);
    page_.setFont(font);
    page_.setFontSize(bodySize * 1.5);
    page_.setCurrentX(sheetLabelLeftIn);
    page_.setCurrentY(sheetTitleTopIn);
    page_.print(title_);
    page_.setFontSize(bodySize);

    // A form longer than the page (a long log) is set smaller to keep it on the one page.
    double line = page_.textHeight(QStringLiteral("X")) * 1.2;
    double lines = 0;
    for (const SheetBlock& block : blocks_)
        lines += 1.5 + double(block.rows.size());
    // On a page 11 inches high this leaves 11 - 1 - 0.25 = 9.75.
    const double room = page_.scaleHeight() - sheetFirstBlockTopIn - sheetBottomMarginIn;
    // Blocks needing 13 inches where 9.75 are free get 0.75 of the body size. Without positive
    // room the size is left alone.
    const double textSize = lines * line > room && room > 0 ? bodySize * room / (lines * line) : bodySize;
    // The spacing shrinks in the same ratio as the type.
    line *= textSize / bodySize;
    double y = sheetFirstBlockTopIn;
    for (const SheetBlock& block : blocks_) {
        font = page_.font();
        font.setBold(true);
        page_.setFont(font);
        page_.setFontSize(textSize);
        page_.setCurrentX(sheetLabelLeftIn);
        page_.setCurrentY(y);
        page_.print(block.heading);
        y += line;
        font.setBold(false);
        page_.setFont(font);
        page_.setFontSize(textSize);
        for (const SheetRow& row : block.rows) {
            page_.setCurrentX(sheetLabelLeftIn);
            page_.setCurrentY(y);
            page_.print(row.label);
            // Without tab stops the value stays whole, tabs included.
            const QStringList cells = block.tabsIn.empty() ? QStringList{row.value} : row.value.split(QLatin1Char('\t'));
            for (qsizetype k = 0; k < cells.size(); ++k) {
                const std::size_t tab = std::size_t(k);
                // Cells beyond the last stop share it: with three stops, a fifth cell is placed at
                // the third.
                page_.setCurrentX(block.tabsIn.empty() ? sheetValueLeftIn
                                                       : block.tabsIn[std::min(tab, block.tabsIn.size() - 1)]);
                page_.setCurrentY(y);
                page_.print(cells[k]);
            }
            y += line;
        }
        y += line / 2.0;
    }
}

} // namespace orlinde
