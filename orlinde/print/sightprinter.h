// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked sight form, drawn on any page surface in inches, as a navigator writes a
// sight out: the title, then four blocks, each a heading and its rows (label at 1 inch,
// value at 3 inches), one line apart, the first heading at y 1:
//   Sight      the body, date and UT, the assumed position, and what was observed
//   Almanac    GHA, Dec, SHA, GHA Aries, SD, HP
//   Altitude   Hs, IC, Dip, Ha, Refraction, SD, Parallax, Ho (with an Hs)
//   Reduction  LHA, Hc, Zn, and with an Hs Ho and the intercept
// It draws one copy and leaves ending the document to the caller.
//
// The log's form takes the same shape under its own title, its blocks of sights set out
// as a table: a block with tab stops prints each row's value cut at its tabs, each cell
// at its stop (inches), the label at 1 inch as before. A form that would run past
// sheetBottomMarginIn above the page's foot is set in smaller type, to fit the page.

#include <vector>
#include <QString>
#include "orlinde/sightsheet.h"

namespace platform {
class DrawingSurface;
}

namespace orlinde {

struct SheetBlock {
    QString heading;
    std::vector<SheetRow> rows;
    std::vector<double> tabsIn;   // none: the value at 3 inches
};

inline constexpr double sheetTitleTopIn = 0.5;
inline constexpr double sheetFirstBlockTopIn = 1.0;
inline constexpr double sheetLabelLeftIn = 1.0;
inline constexpr double sheetValueLeftIn = 3.0;
inline constexpr double sheetBottomMarginIn = 0.25;

class SightPrinter {
public:
    SightPrinter(platform::DrawingSurface& page, const std::vector<SheetBlock>& blocks,
                 QString title = {});   // empty: "Sight Reduction"
    void printPage();

private:
    platform::DrawingSurface& page_;
    const std::vector<SheetBlock>& blocks_;
    QString title_;
};

} // namespace orlinde
