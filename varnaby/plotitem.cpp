// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/plotitem.h"

#include <QCoreApplication>
#include <cmath>
#include "varnaby/sheetgeometry.h"
#include "numbers/numberformat.h"

namespace varnaby {

// Refuses positions no line can start from and turns signed coordinates into entry texts. Each
// absolute value must survive its clamp unchanged, latitude being tested first: 61 clamps to 60
// and 190 folds to 170, so both are refused.
std::optional<QString> lineStartProblem(double lat, double lon)
{
    // A NaN differs from everything, its clamp included, and so is refused too.
    const double aLat = std::fabs(lat), aLon = std::fabs(lon);
    if (!(clampMidLat(aLat) == aLat))
        return QCoreApplication::translate("varnaby::PlotItem", "Invalid Lat: %1").arg(numbers::signedText(toFloat(lat)));
    if (!(normalizeLon(aLon) == aLon))
        return QCoreApplication::translate("varnaby::PlotItem", "Invalid Lon: %1").arg(numbers::signedText(toFloat(lon)));
    return std::nullopt;
}

namespace {
TakeBack takeBack(double v, const char* positive, const char* negative)
{
    // The sign is dropped here and comes back only as the letter. With west positive, a longitude
    // of -122.5 gives "122", "30.0", "E"; zero takes the positive letter.
    const DegreesMinutes dm = splitDegrees(std::fabs(v));
    return {numbers::formatPattern(dm.degrees, QStringLiteral("000")),
            numbers::formatPattern(dm.minutes, QStringLiteral("00.0")),
            QString::fromLatin1(v < 0 ? negative : positive)};
}
}

TakeBack takeBackLat(double lat) { return takeBack(lat, "N", "S"); }
TakeBack takeBackLon(double lon) { return takeBack(lon, "W", "E"); }

} // namespace varnaby
