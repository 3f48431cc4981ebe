// SPDX-License-Identifier: GPL-3.0-or-later
// The Print and Form buttons and the print preview: the inputs read from the controls,
// one document per copy, and the printer's failures reported once.
#include "orlinde/form1.h"

#include "orlinde/displaymodes.h"
#include "orlinde/print/diagramprinter.h"
#include "orlinde/print/printjob.h"
#include "sphere/angletext.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/surface/printerpage.h"
#include "platform/printpreview.h"
#include "platform/printtarget.h"
#include "numbers/rounding.h"
#include "platform/controls/textbox.h"

namespace orlinde {

PrintInputs Form1::printInputs() const
{
    PrintInputs in;
    in.modeCaption = ui.display->caption();
    in.title = QString::fromLatin1(displayModeOf(in.modeCaption).title);
    in.greatCircle = in.modeCaption == greatCircleCaption;
    in.body = ui.body->text();
    in.ut = ui.UT->text();
    in.sha = ui.SHA->text();
    in.lat = ui.Lat->text();
    in.lon = ui.lon->text();
    in.t = ui.t->text();
    in.dec = ui.Dec->text();
    in.z = ui.Z->text();
    in.ho = ui.Ho->text();
    in.label1 = ui.Label1->caption();
    in.label2 = ui.Label2->caption();
    in.label3 = ui.Label3->caption();
    in.label4 = ui.Label4->caption();
    in.label5 = ui.Label5->caption();
    in.star = isStar();
    in.hideHorizon = ui.hideHorizon->isTicked();
    in.hideEquator = ui.hideEquator->isTicked();
    in.options = meridianOptions();
    in.zn = sphere::angleValue(in.z);
    in.altitude = sphere::angleValue(in.ho);
    in.latitude = sphere::signedLatitude(in.lat);
    in.declination = sphere::signedLatitude(in.dec);
    in.westHourAngle = westwardHourAngle();
    in.time = timeInputs();
    in.symbols = symbolBoxes();
    return in;
}

platform::PrintTarget& Form1::printTarget()
{
    // A file is offered beside the printers: without a printer installed it is the
    // only way to print.
    if (!printTarget_)
        printTarget_ = platform::systemPrinter({}, platform::PrintToFile::Offered);
    return *printTarget_;
}

bool Form1::printDocument(const std::function<void(platform::DrawingSurface&)>& paint)
{
    return printOneDocument(printTarget(), [this](const QString& text) { hooks_.message(this, text); }, paint);
}

void Form1::printDiagram()
{
    const std::optional<int> copies = printTarget().askCopies(this);
    if (!copies)
        return;
    st.printCopies = numbers::toInt16(*copies).value_or(1);
    const PrintInputs in = printInputs();
    for (int copy = 1; copy <= st.printCopies; ++copy) {
        if (!printDocument([&](platform::DrawingSurface& page) { DiagramPrinter(page, st, in).printPage(); }))
            return;
    }
}

void Form1::printBlankForm()
{
    const PrintInputs in = printInputs();
    printDocument([&](platform::DrawingSurface& page) { DiagramPrinter(page, st, in).printBlankPage(); });
}

void Form1::printPreview()
{
    const PrintInputs in = printInputs();
    platform::showPrintPreview(
        this, QStringLiteral("Print Preview"),
        [&](platform::PrinterPage& page) {
            DiagramPrinter(page, st, in).printPage();
            page.endDoc();
        },
        // The preview's Print is the Print button's job: its dialog, its copies, its messages.
        [this] { printDiagram(); });
}

} // namespace orlinde
