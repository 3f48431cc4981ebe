// Exporting the diagram window's pictures to files.
#include "orlinde/form1.h"

#include <cmath>
#include <QFile>
#include <QImageWriter>
#include <QPrinter>
#include "orlinde/displaymodes.h"
#include "orlinde/exportformat.h"
#include "orlinde/print/diagramprinter.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/surface/printerpage.h"
#include "platform/surface/svgsurface.h"
#include "platform/controls/twips.h"

namespace orlinde {

namespace {

QString cannotWrite(const QString& fileName, const QString& why = {})
{
    QString text = QStringLiteral("Cannot write \"%1\"").arg(fileName);
    if (!why.isEmpty())
        text += QStringLiteral(": ") + why;
    return text + QLatin1Char('.');
}

} // namespace

std::optional<QString> Form1::exportDiagram(const QString& fileName)
{
    const std::optional<ExportFormat> format = exportFormatOf(fileName);
    if (!format)
        return QStringLiteral("Cannot tell the format of \"%1\": use a name ending in .pdf, .png or .svg.")
            .arg(fileName);

    switch (*format) {
    case ExportFormat::Pdf: {
        // A place the PDF cannot go is found before the page is drawn, with its reason.
        {
            QFile probe(fileName);
            if (!probe.open(QIODevice::WriteOnly))
                return cannotWrite(fileName, probe.errorString());
        }
        // The printed page, drawn as for the printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setDocName(windowTitle());
        platform::PrinterPage page(printer);
        const PrintInputs in = printInputs();
        DiagramPrinter(page, st, in).printPage();
        if (!page.documentOpen())
            return cannotWrite(fileName);
        if (!page.endDoc())
            return cannotWrite(fileName);
        return std::nullopt;
    }
    case ExportFormat::Png: {
        QImageWriter writer(fileName, "png");
        if (!writer.write(ui.pic->image()))
            return cannotWrite(fileName, writer.errorString());
        return std::nullopt;
    }
    case ExportFormat::Svg: {
        // The same redraw as on screen, on a drawing of the picture box's size.
        platform::DrawingSurface& screen = ui.pic->surface();
        const auto side = [](double twips) {
            const double px = std::round(twips / platform::twipsPerPixel);
            return px > 0 && px < 1e6 ? int(px) : 0;
        };
        platform::SvgSurface svg(fileName, side(screen.scaleWidth()), side(screen.scaleHeight()), windowTitle());
        svg.setBackColor(screen.backColor());
        svg.setFillStyle(screen.fillStyle());
        svg.setFillColor(screen.fillColor());
        svg.setFont(screen.font());
        svg.setForeColor(screen.foreColor());
        drawTarget_ = &svg;
        redrawDiagram();
        drawTarget_ = nullptr;
        if (!svg.finish())
            return cannotWrite(fileName);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

void Form1::exportWithDialog()
{
    const platform::SaveChoice choice = platform::showSaveDialog(
        this, QStringLiteral("Export"),
        QStringLiteral("PDF Document (the printed page)|*.pdf|PNG Picture (the diagram)|*.png|"
                       "SVG Drawing (the diagram)|*.svg"),
        QStringLiteral("pdf"));
    if (choice.cancelled)
        return;
    if (const std::optional<QString> error = exportDiagram(choice.fileName))
        platform::showMessage(this, *error, programTitle);
}

} // namespace orlinde
