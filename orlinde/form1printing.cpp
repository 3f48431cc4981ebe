// SPDX-License-Identifier: GPL-3.0-or-later
// The Print and Form buttons and the print preview: the page drawn from the inputs,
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
    const DisplayModeTexts& mode = displayModeTexts(inputs_.displayMode());
    PrintInputs in;
    in.modeCaption = QCoreApplication::translate("orlinde::Form1", mode.caption);
    in.title = QCoreApplication::translate("orlinde::Form1", mode.title);
    in.greatCircle = inputs_.displayMode() == DisplayMode::GreatCircle;
    in.body = inputs_.text(InputText::Body);
    in.ut = inputs_.text(InputText::Ut);
    in.sha = inputs_.text(InputText::Sha);
    in.lat = inputs_.text(InputText::Lat);
    in.lon = inputs_.text(InputText::Lon);
    in.t = inputs_.text(InputText::T);
    in.dec = inputs_.text(InputText::Dec);
    in.z = inputs_.text(InputText::Z);
    in.ho = inputs_.text(InputText::Ho);
    // The labels the window shows in this mode, as the value block names the fields.
    in.label1 = QCoreApplication::translate("orlinde::Form1", mode.label1);
    in.label2 = QCoreApplication::translate("orlinde::Form1", mode.label2);
    in.label3 = QCoreApplication::translate("orlinde::Form1", mode.label3);
    in.label4 = tLabelCaption(inputs_);
    in.label5 = QCoreApplication::translate("orlinde::Form1", mode.label5);
    in.star = inputs_.isStar();
    in.hideHorizon = inputs_.checked(InputCheck::HideHorizon);
    in.hideEquator = inputs_.checked(InputCheck::HideEquator);
    in.options = inputs_.meridianOptions();
    in.zn = inputs_.azimuth();
    in.altitude = inputs_.altitude();
    in.latitude = inputs_.latitude();
    in.declination = inputs_.declination();
    in.westHourAngle = inputs_.westHourAngle();
    in.time = inputs_.time();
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
        this, tr("Print Preview"),
        [&](platform::PrinterPage& page) {
            DiagramPrinter(page, st, in).printPage();
            page.endDoc();
        },
        // The preview's Print is the Print button's job: its dialog, its copies, its messages.
        [this] { printDiagram(); });
}

} // namespace orlinde
