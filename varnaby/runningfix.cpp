// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/runningfix.h"

#include <cmath>
#include "numbers/numbertext.h"
#include "varnaby/moveto.h"
#include "varnaby/plotitem.h"
#include "varnaby/positionitem.h"

namespace varnaby {

namespace {
bool isDirection(const QString& d) { return d == QLatin1String("T") || d == QLatin1String("A"); }
}

bool isValidRun(const RunFields& run)
{
    // The texts are tested as numbers before they are read as such. The direction must match
    // exactly: "T," as an item's field holds it would fail.
    if (!numbers::isNumber(run.distance) || !numbers::isNumber(run.azimuth) || !isDirection(run.direction))
        return false;
    const double distance = numbers::numberOfText(run.distance);
    const double azimuth = numbers::numberOfText(run.azimuth);
    // Only the distance needs the finite test, since NaN and infinity already fail the azimuth's
    // two bounds.
    return std::isfinite(distance) && distance >= 0 && azimuth >= 0 && azimuth <= 360;
}

std::variant<QString, AdvanceProblem> advanceLine(const SheetGeometry& g, const SheetMid& m,
                                                  const QString& interceptItem, const RunFields& run)
{
    const PlotItem item = parsePlotItem(interceptItem);
    // The kind is judged before the run, so a vector line with a bad run is reported as
    // NotAnIntercept.
    if (item.kind != ItemKind::Intercept)
        return AdvanceProblem::NotAnIntercept;
    if (!isValidRun(run))
        return AdvanceProblem::BadRun;
    const double lat = parseCoordinate(item.latField);
    const double lon = parseCoordinate(item.lonField);
    if (lineStartProblem(lat, lon))
        return AdvanceProblem::BadStart;
    // The run read as Move To reads the Plotting fields.
    const Course course = courseOf(QStringLiteral("a") + run.distance, run.direction, QStringLiteral("z") + run.azimuth);
    // The "a" and "z" put before the run's fields are there for courseOf to drop. A run of 10,
    // "T", 90 gives the angle 0, to the right; with "A" it gives 180, to the left.
    const SheetPosition moved = moveTo(g, m, course, lat, lon);
    // Must come before the texts are made, as an invalid position has no place to write.
    if (!moved.valid)
        return AdvanceProblem::BeyondPole;
    // The line's own fields as the take-back shows them, without the blanks around.
    return lineItemText(ItemKind::Intercept, withoutFirst(item.lengthField).trimmed(), item.dirField.left(1),
                        withoutFirst(item.azField).trimmed(), entryFieldsOf(entryTexts(moved)));
}

} // namespace varnaby
