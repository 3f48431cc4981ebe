// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/plotfix.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>
#include "numbers/numberformat.h"
#include "varnaby/plotitem.h"
#include "varnaby/positionitem.h"
#include "varnaby/sheetfigures.h"

namespace varnaby {

namespace {

// A line of position on the sheet's plane, in nautical miles east and south of the
// sheet centre: the points X with n . X = c, n the unit vector of the intercept.
struct PlaneLine {
    double nx = 0, ny = 0, c = 0;
    double angle = 0;   // screen degrees of n, for the crossing angles
};

std::vector<PlaneLine> linesOfPosition(const SheetGeometry& g, const SheetMid& m, const std::vector<ItemReading>& items)
{
    const SheetProjection projection(g, m);
    const QPointF centre = sheetCentre(g);
    const double mile = g.latMinuteLen;
    std::vector<PlaneLine> lines;
    for (const ItemReading& r : items) {
        if (r.kind != ItemKind::Intercept || lineStartProblem(r.lat, r.lon)
            || !std::isfinite(r.course.length) || !std::isfinite(r.course.a))
            continue;
        const QPointF p = projection.at(r.lat, r.lon);
        const double a = degToRad(r.course.a);
        PlaneLine l;
        l.nx = std::cos(a);
        l.ny = std::sin(a);
        l.c = l.nx * (p.x() - centre.x()) / mile + l.ny * (p.y() - centre.y()) / mile + r.course.length;
        l.angle = r.course.a;
        if (std::isfinite(l.c))
            lines.push_back(l);
    }
    return lines;
}

// The angle between two lines, 0 to 90 degrees: their normals' angles taken modulo 180.
double crossingOffset(double a, double b)
{
    double d = std::fmod(a - b, 180.0);
    if (d > 90)
        d -= 180;
    else if (d <= -90)
        d += 180;
    return d;
}

// Whether some two lines cross at the minimum angle or more. Every line within the
// minimum of the first lies within 15 degrees of it, so the widest pair among them is
// their spread, less than 30 degrees: one pass suffices.
bool someCrossing(const std::vector<PlaneLine>& lines)
{
    double low = 0, high = 0;
    for (const PlaneLine& l : lines) {
        const double d = crossingOffset(l.angle, lines.front().angle);
        if (std::fabs(d) >= minimumCrossingDegrees)
            return true;
        low = std::min(low, d);
        high = std::max(high, d);
    }
    return high - low >= minimumCrossingDegrees;
}

FixRefusal refusal(FixProblem problem)
{
    switch (problem) {
    case FixProblem::NoLines:
        return {problem, QCoreApplication::translate("varnaby::PlotFix", "No fix: the plot has no line of position. A fix needs two or more "
                                        "intercept lines.")};
    case FixProblem::OneLine:
        return {problem, QCoreApplication::translate("varnaby::PlotFix", "No fix: the plot has only one line of position. A fix needs two or more "
                                        "intercept lines.")};
    case FixProblem::NoCrossing:
        return {problem, QCoreApplication::translate("varnaby::PlotFix", "No fix: no two lines of position cross at 15° or more, so where they "
                                        "meet cannot be told. Add a line of a body at a wider angle.")};
    case FixProblem::BeyondPole:
        break;
    }
    return {FixProblem::BeyondPole,
            QCoreApplication::translate("varnaby::PlotFix", "No fix: the lines of position meet beyond a pole, off any plotting sheet.")};
}

} // namespace

std::variant<Fix, FixRefusal> fixFromItems(const SheetGeometry& g, const SheetMid& m, const QStringList& items)
{
    std::vector<ItemReading> readings;
    readings.reserve(std::size_t(items.size()));
    for (const QString& line : items)
        readings.push_back(readPlotItem(line));
    return fixFromReadings(g, m, readings);
}

std::variant<Fix, FixRefusal> fixFromReadings(const SheetGeometry& g, const SheetMid& m,
                                              const std::vector<ItemReading>& items)
{
    const std::vector<PlaneLine> lines = linesOfPosition(g, m, items);
    if (lines.empty())
        return refusal(FixProblem::NoLines);
    if (lines.size() == 1)
        return refusal(FixProblem::OneLine);
    if (!someCrossing(lines))
        return refusal(FixProblem::NoCrossing);

    // The normal equations of the least squares, sum n nT X = sum n c. A pair crossing
    // at 15 degrees or more keeps the determinant at sin²15° or more.
    double sxx = 0, sxy = 0, syy = 0, bx = 0, by = 0;
    for (const PlaneLine& l : lines) {
        sxx += l.nx * l.nx;
        sxy += l.nx * l.ny;
        syy += l.ny * l.ny;
        bx += l.nx * l.c;
        by += l.ny * l.c;
    }
    const double det = sxx * syy - sxy * sxy;
    const double x = (syy * bx - sxy * by) / det;
    const double y = (sxx * by - sxy * bx) / det;

    Fix fix;
    fix.lines = int(lines.size());
    for (const PlaneLine& l : lines)
        fix.largestMiss = std::max(fix.largestMiss, std::fabs(l.nx * x + l.ny * y - l.c));
    const QPointF centre = sheetCentre(g);
    const double mile = g.latMinuteLen;
    fix.position = sheetToLatLon(g, m, centre.x() + x * mile, centre.y() + y * mile);
    if (!fix.position.valid || !std::isfinite(fix.largestMiss))
        return refusal(FixProblem::BeyondPole);
    return fix;
}

QString fixReadout(const Fix& fix)
{
    QString text = QCoreApplication::translate("varnaby::PlotFix", "Fix from %1 LOPs").arg(fix.lines);
    if (fix.lines >= 3)
        text = QCoreApplication::translate("varnaby::PlotFix", "Fix from %1 LOPs, largest miss %2 nm")
                   .arg(fix.lines)
                   .arg(numbers::formatPattern(fix.largestMiss, QStringLiteral("0.0")));
    return text;
}

QString fixItemText(const Fix& fix) { return positionItemText(fix.position, PlotSymbol::Fix); }

} // namespace varnaby
