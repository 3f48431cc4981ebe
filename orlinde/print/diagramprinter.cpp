// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/print/diagramprinter.h"

#include <QCoreApplication>
#include <QStringList>
#include "platform/surface/drawingsurface.h"

namespace orlinde {

// Draws the diagram page or the blank work sheet by handing one circle, held in the shared state
// record, to the drawing functions of sphere. setupPrinterPage puts that circle at the meridian
// diagram's place; the page routines then move it down for the time dial, and the value block
// takes its height from where it ends up. The order of calls therefore decides where each figure
// lands. The inputs are kept by reference, so they too must outlive the printer.
DiagramPrinter::DiagramPrinter(platform::DrawingSurface& page, Form1State& state, const PrintInputs& in)
    : page_(page), st_(state), in_(in)
{
}

// Read anew from the state for each figure, so a change of centre or radius affects just the
// figures drawn after it.
sphere::DiagramCircle DiagramPrinter::circle() const
{
    return {st_.prnCenterX, st_.prnCenterY, st_.prnRadius};
}

// The scale mode comes first because the width of "X" must be in inches. On a page 8 inches wide
// with an "X" of 0.1, the centre is at 4.0 - 0.2 = 3.8.
void DiagramPrinter::setupPrinterPage()
{
    page_.setScaleMode(platform::ScaleMode::Inches);
    const double wX = page_.textWidth(QStringLiteral("X"));
    st_.prnCenterX = float(page_.scaleWidth() / 2.0 - (4.0 * wX) / 2.0);
    st_.prnCenterY = 3.0f;
    st_.prnRadius = 2.0f;
}

void DiagramPrinter::printPage()
{
    setupPrinterPage();
    printFrame();
    if (!in_.hideHorizon) {
        printVerticalCircle(in_.zn);
        // The same routine draws both parallels: 90 as the second argument for the altitude, the
        // latitude for the declination.
        printParallel(in_.altitude, 90.0f);
    }
    if (!in_.hideEquator) {
        printEquatorAndPoles(in_.latitude);
        printHourCircle(in_.westHourAngle, in_.latitude);
        printParallel(in_.declination, in_.latitude);
    }
    // 3 + 2 + 2 puts the centre at 7. The move is made in the great-circle mode too, where no time
    // diagram is drawn, because printValueBlock measures from this circle: 7 + 1.1 + 1 = 9.1.
    st_.prnCenterY = st_.prnCenterY + st_.prnRadius + 2.0f;
    st_.prnRadius = 1.1f;
    if (!in_.greatCircle)
        printTimeDiagram(false);
    printValueBlock();
}

void DiagramPrinter::printBlankPage()
{
    setupPrinterPage();
    printFrame();
    // 3 + 2 * 2 + 1 = 8; the radius stays 2, so the dial reaches from 6 to 10 inches, clear of the
    // frame, which ends at 5.
    st_.prnCenterY = st_.prnCenterY + 2.0f * st_.prnRadius + 1.0f;
    printTimeDiagram(true);
}

void DiagramPrinter::printFrame()
{
    sphere::drawFrame(page_, circle(), in_.options, sphere::paperMedium());
}

void DiagramPrinter::printVerticalCircle(float zn)
{
    sphere::drawVerticalCircle(page_, circle(), zn, in_.options, sphere::paperMedium());
}

void DiagramPrinter::printParallel(float p, float q)
{
    sphere::drawParallel(page_, circle(), p, q, sphere::paperMedium());
}

void DiagramPrinter::printEquatorAndPoles(float lat)
{
    sphere::drawEquatorAndPoles(page_, circle(), lat, sphere::paperMedium());
}

void DiagramPrinter::printHourCircle(float h, float lat)
{
    sphere::drawHourCircle(page_, circle(), h, lat, in_.options, sphere::paperMedium());
}

void DiagramPrinter::printTimeDiagram(bool blankOnly)
{
    sphere::drawTimeDiagram(page_, circle(), in_.time, in_.symbols, sphere::paperTimeMedium(), blankOnly);
}

// Gives six lines, or four in the great-circle mode, which leaves out the body and time.
QStringList DiagramPrinter::valueLines(const PrintInputs& in)
{
    QStringList lines{in.title};
    if (!in.greatCircle) {
        lines << QCoreApplication::translate("orlinde::DiagramPrinter", "Body: %1").arg(in.body);
        lines << (in.star ? QCoreApplication::translate("orlinde::DiagramPrinter", "UT: %1  SHA: %2").arg(in.ut, in.sha) : QCoreApplication::translate("orlinde::DiagramPrinter", "UT: %1").arg(in.ut));
    }
    lines << QCoreApplication::translate("orlinde::DiagramPrinter", "%1: %2  Lon: %3").arg(in.label5, in.lat, in.lon);
    lines << QCoreApplication::translate("orlinde::DiagramPrinter", "%1:   %2  %3: %4").arg(in.label4, in.t, in.label3, in.dec);
    lines << QCoreApplication::translate("orlinde::DiagramPrinter", "%1:  %2  %3:  %4").arg(in.label1, in.z, in.label2, in.ho);
    return lines;
}

void DiagramPrinter::printValueBlock()
{
    // The y is set once; the lines after the first rely on print moving the current position down.
    page_.setCurrentY(double(st_.prnCenterY) + double(st_.prnRadius) + 1.0);
    for (const QString& line : valueLines(in_)) {
        page_.setCurrentX(1.0);
        page_.print(line);
    }
}

} // namespace orlinde
