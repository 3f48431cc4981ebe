// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/positionitem.h"

namespace varnaby {

EntryFields entryFieldsOf(const EntryTexts& e)
{
    return {e.latDeg, e.latMin, e.latNam, e.lonDeg, e.lonMin, e.lonNam};
}

QString positionItemText(const SheetPosition& p, PlotSymbol symbol)
{
    // Both steps reuse the entry path, so a change to either text layout shows in computed
    // positions too.
    return positionText(entryFieldsOf(entryTexts(p)), symbol);
}

} // namespace varnaby
