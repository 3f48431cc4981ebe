// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting the diagram window's pictures to files.
#include "orlinde/form1.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <QFile>
#include <QImageWriter>
#include <QPrinter>
#include <QStringList>

#include "orlinde/displaymodes.h"
#include "orlinde/exportformat.h"
#include "orlinde/print/diagramprinter.h"
#include "platform/files/checkedfile.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "platform/surface/printerpage.h"
#include "platform/surface/svgsurface.h"
#include "platform/controls/twips.h"
#include "platform/pdffile.h"

namespace orlinde {

namespace {

QString cannotWrite(const QString& fileName, const QString& why = {})
{
    if (why.isEmpty())
        return QCoreApplication::translate("orlinde::Form1", "Cannot write \"%1\".").arg(fileName);
    // Both places are filled in one call, so a file name that itself contains "%2" is left as it
    // is; two chained calls would put the reason inside the name.
    return QCoreApplication::translate("orlinde::Form1", "Cannot write \"%1\": %2.").arg(fileName, why);
}

// The file types the export dialog offers, in its order.
struct ExportType {
    const char* label;
    const char* pattern;
    ExportContent content;
};

// The position in this table is the file type's number after the dialog, so the filter text and
// the lookup must both use this order. The two PDF entries share a pattern and differ in content
// alone.
constexpr ExportType exportTypes[] = {
    {QT_TRANSLATE_NOOP("orlinde::Form1", "PDF Document (the printed page)"), "*.pdf", ExportContent::Diagram},
    {QT_TRANSLATE_NOOP("orlinde::Form1", "PNG Picture (the diagram)"), "*.png", ExportContent::Diagram},
    {QT_TRANSLATE_NOOP("orlinde::Form1", "SVG Drawing (the diagram)"), "*.svg", ExportContent::Diagram},
    {QT_TRANSLATE_NOOP("orlinde::Form1", "PDF Document (the blank form)"), "*.pdf", ExportContent::BlankForm},
};

} // namespace

// Returns nothing on success, or a translated message for the user. It shows no message itself, so
// the caller decides where the text goes.
std::optional<QString> Form1::exportDiagram(const QString& fileName, ExportContent content)
{
    const std::optional<ExportFormat> format = exportFormatOf(fileName);
    const bool blankForm = content == ExportContent::BlankForm;
    // Comes before the general test, so a blank form asked for under an unknown extension gets
    // this more exact message: an empty format also differs from Pdf.
    if (blankForm && format != ExportFormat::Pdf)
        return tr("The blank form is a printed page: use a name ending in .pdf for \"%1\".").arg(fileName);
    if (!format)
        return tr("Cannot tell the format of \"%1\": use a name ending in .pdf, .png or .svg.")
            .arg(fileName);

    switch (*format) {
    case ExportFormat::Pdf: {
        // A place the PDF cannot go is found before the page is drawn, without touching it.
        if (const QString obstacle = platform::writeObstacle(fileName); !obstacle.isEmpty())
            return cannotWrite(fileName, obstacle);
        // The printed page, drawn as for the printer, in memory until it is written whole.
        platform::PdfFile pdf(fileName, windowTitle(), QPageSize(QPageSize::Letter));
        // Read once, before the choice of page, so the blank form and the diagram page are given
        // the same kind of inputs.
        const PrintInputs in = printInputs();
        if (blankForm)
            DiagramPrinter(pdf.page(), st, in).printBlankPage();
        else
            DiagramPrinter(pdf.page(), st, in).printPage();
        if (const platform::WriteResult wrote = pdf.finish(); !wrote)
            return cannotWrite(fileName, wrote.error);
        return std::nullopt;
    }
    case ExportFormat::Png: {
        // Writes the picture box's image as it stands, with no redraw, so the file has the size
        // and content of that image.
        if (const platform::WriteResult wrote = platform::writeImageFile(fileName, ui.pic->image(), "png"); !wrote)
            return cannotWrite(fileName, wrote.error);
        return std::nullopt;
    }
    case ExportFormat::Svg: {
        // The same redraw as on screen, on a drawing of the picture box's size.
        platform::DrawingSurface& screen = ui.pic->surface();
        // Converts twips to whole pixels: a quotient of 479.6 gives 480. The range is tested
        // before the cast, since converting a double too large for an int is undefined; zero,
        // negative, huge and NaN sizes become 0.
        const auto side = [](double twips) {
            const double px = std::round(twips / platform::twipsPerPixel);
            return px > 0 && px < 1e6 ? int(px) : 0;
        };
        platform::SvgSurface svg(fileName, side(screen.scaleWidth()), side(screen.scaleHeight()), windowTitle());
        // The screen's colours, fill and font are copied before the redraw, so that drawing starts
        // from the same state as on the screen.
        svg.setBackColor(screen.backColor());
        svg.setFillStyle(screen.fillStyle());
        svg.setFillColor(screen.fillColor());
        svg.setFont(screen.font());
        svg.setForeColor(screen.foreColor());
        drawDiagramOn(svg);
        if (!svg.finish())
            return cannotWrite(fileName, svg.error());
        return std::nullopt;
    }
    }
    return std::nullopt;
}

void Form1::exportWithDialog()
{
    QStringList filter;
    // Each type adds two entries, label then pattern, which the join turns into
    // "label|*.pdf|label|*.png" and so on.
    for (const ExportType& type : exportTypes)
        filter << tr(type.label) << QString::fromLatin1(type.pattern);
    const platform::SaveChoice choice =
        platform::showSaveDialog(this, tr("Export"), filter.join(QLatin1Char('|')), QStringLiteral("pdf"));
    if (choice.cancelled)
        return;
    // Keeps the index inside the table whatever the dialog gives: -1 becomes 0 and 7 becomes 3.
    const int type = std::clamp(choice.fileType, 0, int(std::size(exportTypes)) - 1);
    // The chosen type decides the content alone; the format comes from the name's extension. A
    // diagram type with a name ending in .svg writes an SVG, and the blank form with .png is
    // refused.
    const ExportContent content = exportTypes[std::size_t(type)].content;
    if (const std::optional<QString> error = exportDiagram(choice.fileName, content))
        hooks_.message(this, *error);
}

} // namespace orlinde
