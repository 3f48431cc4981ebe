// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the plot to scale on one page, and the same page as a PDF or PNG file.
#include "varnaby/form1.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>
#include <QFileInfo>
#include <QPrinter>
#include "platform/files/checkedfile.h"
#include "platform/dialogs.h"
#include "platform/surface/drawingsurface.h"
#include "platform/surface/imagesurface.h"
#include "numbers/numberformat.h"
#include "platform/surface/printerpage.h"
#include "platform/pdffile.h"
#include "platform/printpreview.h"
#include "platform/printtarget.h"
#include "varnaby/sheetview.h"

namespace varnaby {

namespace {
// The widest latitude label, which stands right of the sheet.
const QString kWidestLabel = QStringLiteral("  99N'");

// A PNG export is a Letter page at the image surface's 96 pixels per inch.
constexpr int kPngWidth = 816;
constexpr int kPngHeight = 1056;

QString rescaled(const char* what, float s)
{
    return QCoreApplication::translate("varnaby::Form1", "%1\nRescaled %2\n")
        .arg(QCoreApplication::translate("varnaby::Form1", what), numbers::formatPattern(1.0 / s, QStringLiteral("0.00")));
}
}

bool Form1::fitToPage(platform::DrawingSurface& page, bool askUser)
{
    layoutSheet(1);
    page.setScaleMode(platform::ScaleMode::Inches);
    page.setFontSize(8);
    const double innerW = page.scaleWidth(), innerH = page.scaleHeight();
    if (!(std::isfinite(innerW) && std::isfinite(innerH) && innerW > 0 && innerH > 0)) {
        message(tr("The printer gives no printable area on the page."));
        return false;
    }
    const double height = double(st.sheet.sheetBottom) + st.sheet.marginLen - st.sheet.sheetTop;
    if (height > innerH) {
        const float s = toFloat(height / innerH);
        layoutSheet(s);
        if (askUser && !ask(rescaled(QT_TR_NOOP("Plot too tall for printer page"), s)))
            return false;
    }
    const double labelWidth = page.textWidth(kWidestLabel);
    st.rightExtent = toFloat(st.sheet.sheetRight + labelWidth);
    const double width = double(st.rightExtent) - st.sheet.sheetLeft;
    if (width > innerW) {
        const float s = toFloat(width / innerW * st.sheet.sheetScale);
        layoutSheet(s);
        if (askUser && !ask(rescaled(QT_TR_NOOP("Plot too wide for printer page"), s)))
            return false;
    }
    const double overBottom = double(st.sheet.sheetBottom) + st.sheet.marginLen - innerH;
    if (overBottom > 0) {
        st.sheet.sheetTop = toFloat(st.sheet.sheetTop - overBottom);
        st.sheet.sheetBottom = toFloat(st.sheet.sheetBottom - overBottom);
    }
    st.rightExtent = toFloat(st.sheet.sheetRight + labelWidth);
    if (st.rightExtent > innerW) {
        const float left = st.sheet.sheetLeft;
        st.sheet.sheetLeft -= left;
        st.sheet.sheetCenterX -= left;
        st.sheet.sheetRight -= left;
    }
    return true;
}

void Form1::restoreScreen(float savedScale)
{
    layoutSheet(savedScale);
    drawSheet();
}

void Form1::printSheet(platform::DrawingSurface& page, const std::function<bool()>& begun)
{
    const QString header = tr("Vers:%1 Scale: %2  Ref Pt:%3")
                               .arg(programVersion(), numbers::formatPattern(1.0 / st.sheet.sheetScale, QStringLiteral("0.00")),
                                    st.refText);
    drawSheetFigure(page, st.sheet, st.mid, SheetMedium::paper(), header);
    // On a page that could not begin its document every item would fail as well.
    if (begun && !begun())
        return;
    drawTypedItems(page, st.sheet, st.mid, SheetMedium::paper(), document_->items(),
                   [this](const QString& m) { message(m); });
}

int Form1::printCopies(platform::PrintTarget& target, int copies, bool askToRescale)
{
    const float saved = st.sheet.sheetScale;
    int sent = 0;
    if (fitToPage(target.page(), askToRescale)) {
        for (int k = 0; k < copies; ++k) {
            printSheet(target.page(), [&target] { return target.documentBegun(); });
            if (!target.documentBegun()) {
                message(tr("The printer could not begin the document; nothing was printed."));
                break;
            }
            if (!target.endDocument()) {
                message(tr("The document could not be sent to the printer."));
                break;
            }
            ++sent;
        }
    }
    restoreScreen(saved);
    return sent;
}

void Form1::printPlot()
{
    // A job that could not begin leaves the printer unusable; the next one gets a new one.
    if (printer_ && !platform::printerReusable(*printer_))
        printer_.reset();
    const platform::PrintChoice choice = platform::showPrinterDialog(this, printer(), tr("Print Plot"), true);
    if (choice.cancelled)
        return;
    platform::PrinterPage page(printer());
    platform::PrinterPageTarget target(page, choice.copies);
    printCopies(target, choice.copies);
}

QString Form1::exportSheet(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("pdf") && suffix != QLatin1String("png"))
        return tr("The export file name must end in .pdf or .png: %1").arg(path);
    const bool isPdf = suffix == QLatin1String("pdf");
    const QString cannot = (isPdf ? tr("The PDF file could not be written: %1") : tr("The PNG file could not be written: %1"))
                               .arg(path);
    // A place the file cannot go is said once, before any page is drawn for it.
    if (const QString obstacle = platform::writeObstacle(path); !obstacle.isEmpty())
        return tr("%1: %2").arg(cannot, obstacle);
    const float saved = st.sheet.sheetScale;
    QString problem;
    platform::WriteResult wrote;
    if (isPdf) {
        // Drawn in memory and written whole: the target is never opened half-done.
        platform::PdfFile pdf(path);
        if (fitToPage(pdf.page(), false)) {
            printSheet(pdf.page(), [&pdf] { return pdf.page().documentOpen(); });
            wrote = pdf.finish();
        } else {
            problem = tr("The PDF page has no room for the sheet.");
        }
    } else {
        platform::ImageSurface image(kPngWidth, kPngHeight);
        image.setBackColor(platform::rgb(255, 255, 255));
        image.cls();
        if (fitToPage(image, false)) {
            printSheet(image);
            wrote = platform::writeImageFile(path, image.image(), "png");
        }
    }
    if (!wrote)
        problem = tr("%1: %2").arg(cannot, wrote.error);
    restoreScreen(saved);
    return problem;
}

void Form1::exportClick()
{
    const platform::SaveChoice choice = platform::showSaveDialog(
        this, tr("Export Sheet"),
        //: The file dialog's types: a name, then its patterns, each after a |; keep the patterns.
        tr("PDF Files|*.pdf|PNG Images|*.png"), QStringLiteral(".pdf"));
    if (choice.cancelled)
        return;
    const QString problem = exportSheet(choice.fileName);
    if (!problem.isEmpty())
        message(problem);
}

void Form1::printPreview()
{
    // The preview redraws whenever it likes, so it shows the page fitted without asking,
    // and what its drawing reports waits until it has closed, each message once: a
    // message box inside the preview's page generation lets the preview repaint pages
    // that the generation has already thrown away.
    QStringList reported;
    auto shown = std::exchange(hooks_.message, [&reported](QWidget*, const QString& text) {
        if (!reported.contains(text))
            reported << text;
    });
    bool printChosen = false;
    platform::showPrintPreview(
        this, tr("Print Preview"),
        [this](platform::PrinterPage& page) {
            platform::PrinterPageTarget target(page);
            printCopies(target, 1, false);
        },
        [&printChosen] { printChosen = true; });
    hooks_.message = std::move(shown);
    for (const QString& text : reported)
        message(text);
    // The preview's Print is the Print button's job: its dialog, its copies, its messages.
    if (printChosen)
        printPlot();
}

} // namespace varnaby
