// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Move To: the position reached from (lat, lon) by running a course on the sheet, at
// the sheet's longitude scale (that of the mid latitude), as a plotter with dividers
// would. The result is read back as the pointer is (sheetToLatLon): the longitude
// brought into -180 .. 180, and no position (valid false) beyond a pole or when the
// arithmetic overflows.

#include "varnaby/plotitem.h"
#include "varnaby/sheetgeometry.h"

namespace varnaby {

SheetPosition moveTo(const SheetGeometry& g, const SheetMid& m, const Course& c, double lat, double lon);

} // namespace varnaby
