// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/print/sightprinter.h"

#include <QCoreApplication>
#include "platform/surface/drawingsurface.h"

namespace orlinde {

SightPrinter::SightPrinter(platform::DrawingSurface& page, const std::vector<SheetBlock>& blocks)
    : page_(page), blocks_(blocks)
{
}

void SightPrinter::printPage()
{
    page_.setScaleMode(platform::ScaleMode::Inches);
    QFont font = page_.font();
    const double bodySize = page_.fontSize();
    font.setBold(true);
    page_.setFont(font);
    page_.setFontSize(bodySize * 1.5);
    page_.setCurrentX(sheetLabelLeftIn);
    page_.setCurrentY(sheetTitleTopIn);
    page_.print(QCoreApplication::translate("orlinde::SightWindow", "Sight Reduction"));
    page_.setFontSize(bodySize);

    const double line = page_.textHeight(QStringLiteral("X")) * 1.2;
    double y = sheetFirstBlockTopIn;
    for (const SheetBlock& block : blocks_) {
        font = page_.font();
        font.setBold(true);
        page_.setFont(font);
        page_.setFontSize(bodySize);
        page_.setCurrentX(sheetLabelLeftIn);
        page_.setCurrentY(y);
        page_.print(block.heading);
        y += line;
        font.setBold(false);
        page_.setFont(font);
        page_.setFontSize(bodySize);
        for (const SheetRow& row : block.rows) {
            page_.setCurrentX(sheetLabelLeftIn);
            page_.setCurrentY(y);
            page_.print(row.label);
            page_.setCurrentX(sheetValueLeftIn);
            page_.setCurrentY(y);
            page_.print(row.value);
            y += line;
        }
        y += line / 2.0;
    }
}

} // namespace orlinde
