// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed pages of the diagram window, drawn on any page surface in inches: the
// diagram page (the meridian-plane diagram at the top, the time diagram below it except
// in the great-circle mode, and the block of values at 9.1 inches) and the blank work
// sheet. The figures are the screen's own, drawn through the paper media.
//
// Page layout, inches from the top-left of the printable area: the meridian diagram's
// circle at (half the width less two widths of "X", 3) with radius 2; the time diagram
// at the same x, y 7, radius 1.1 (on the blank sheet y 8, radius 2); the value block's
// first line at (1, 9.1). Each routine draws one copy and leaves ending the document
// to the caller, who knows whether the page was begun.

#include "orlinde/form1state.h"
#include "orlinde/print/printinputs.h"

namespace platform {
class DrawingSurface;
}

namespace orlinde {

class DiagramPrinter {
public:
    // The page and the state record must outlive the printer.
    DiagramPrinter(platform::DrawingSurface& page, Form1State& state, const PrintInputs& in);

    // One copy of the diagram page, without its EndDoc.
    void printPage();
    // The blank work sheet: the meridian frame and the empty time dial, radius 2.
    void printBlankPage();

    // The printer in inches; the meridian diagram's circle.
    void setupPrinterPage();
    void printFrame();
    void printVerticalCircle(float zn);
    void printParallel(float p, float q);
    void printEquatorAndPoles(float lat);
    void printHourCircle(float h, float lat);
    void printTimeDiagram(bool blankOnly);
    // The caption and the input values, one line each, from (1, first line's y).
    void printValueBlock();

    // The lines of the value block in the current mode.
    static QStringList valueLines(const PrintInputs& in);

private:
    sphere::DiagramCircle circle() const;

    platform::DrawingSurface& page_;
    Form1State& st_;
    const PrintInputs& in_;
};

} // namespace orlinde
