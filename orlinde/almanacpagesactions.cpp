// SPDX-License-Identifier: GPL-3.0-or-later
// The Almanac Pages window's commands: Print, Preview and Export PDF, with their keys,
// Close (Esc, Ctrl+W), the guide at its section on the tables, and About.
#include "orlinde/almanacpages.h"

#include <iterator>
#include <QAction>
#include "orlinde/guide.h"
#include "orlinde/print/printjob.h"
#include "platform/controls/button.h"
#include "platform/dialogs.h"
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"
#include "platform/printpreview.h"
#include "platform/surface/printerpage.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/standardkeys.h"
#include "suite/tooltips.h"
#include "suite/windowactions.h"

namespace orlinde {

namespace {

const suite::WindowActionRow<AlmanacPages> actionRows[] = {
    {"actionPrint", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Print\u2026"), "Ctrl+P",
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Print the pages"), &AlmanacPages::printPages},
    {"actionPrintPreview", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Print Preview"), "Ctrl+Shift+P",
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "The pages in a preview, the first %1 of a longer run"), &AlmanacPages::previewPages},
    {"actionExport", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Export PDF\u2026"), "Ctrl+E",
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Write the pages to a PDF file"), &AlmanacPages::exportWithDialog},
    {"actionClose", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Close"), "Esc; Ctrl+W",
     QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Close the window"), &AlmanacPages::closeWindow},
};

} // namespace

void AlmanacPages::connectActions()
{
    const std::vector<QAction*> made = suite::addWindowActions<AlmanacPages>(*this, actionRows);
    for (std::size_t k = 0; k < made.size(); ++k) {
        made[k]->setText(tr(actionRows[k].text));
        made[k]->setToolTip(tr(actionRows[k].tip));
    }
    made[1]->setToolTip(made[1]->toolTip().arg(previewPageLimit));
    suite::setToolTip(ui.pagePrint, made[0]);
    suite::setToolTip(ui.pagePreview, made[1]);
    suite::setToolTip(ui.pageExport, made[2]);
    // Ctrl+Q is the diagram window's Quit, from here as from any window of the program.
    suite::addQuitAction(*this);
    addGuideAction(*this, QStringLiteral("almanac-pages"));
    suite::addAboutAction(this);
    suite::installActionMenu(this);
}

platform::PrintTarget& AlmanacPages::printTarget()
{
    // The diagram's printing rule: the dialog offers a file, for machines without a printer.
    if (!printTarget_)
        printTarget_ = platform::systemPrinter({}, platform::PrintToFile::Offered);
    return *printTarget_;
}

void AlmanacPages::printPages()
{
    if (!requestReads())
        return;
    const std::optional<int> copies = printTarget().askCopies(this);
    if (!copies)
        return;
    platform::PrintTarget& out = printTarget();
    for (int copy = 1; copy <= *copies; ++copy) {
        if (!printOneDocument(
                out, [this](const QString& text) { hooks_.message(this, text); },
                [this, &out](platform::DrawingSurface& page) { drawPages(page, [&out] { return out.newPage(); }); }))
            return;
    }
}

void AlmanacPages::previewPages()
{
    if (!requestReads())
        return;
    platform::showPrintPreview(
        this, tr("Almanac Pages"),
        [this](platform::PrinterPage& page) {
            // A range of reduction tables runs to thousands of pages, more than a preview holds.
            int pages = 1;
            drawPages(page, [&] { return ++pages <= previewPageLimit && page.newPage(); });
            page.endDoc();
        },
        // The preview's Print is the Print button's job: its dialog, its copies, its messages.
        [this] { printPages(); }, pageSizeOf(st.paper));
}

std::optional<QString> AlmanacPages::exportPdf(const QString& fileName)
{
    if (!st.request)
        return tr("Nothing to export: %1.").arg(QString::fromStdString(st.request.error));
    // A place the PDF cannot go is found before the pages are drawn.
    if (const QString obstacle = platform::writeObstacle(fileName); !obstacle.isEmpty())
        return tr("Cannot write \"%1\": %2.").arg(fileName, obstacle);
    platform::PdfFile pdf(fileName, tr("Almanac pages"), pageSizeOf(st.paper));
    if (!drawPages(pdf.page(), [&pdf] { return pdf.page().newPage(); }))
        return tr("The pages could not be drawn; \"%1\" was left as it was.").arg(fileName);
    const platform::WriteResult wrote = pdf.finish();
    if (!wrote)
        return tr("Cannot write \"%1\": %2. The file there was left as it was.").arg(fileName, wrote.error);
    return std::nullopt;
}

void AlmanacPages::exportWithDialog()
{
    if (!requestReads())
        return;
    const platform::SaveChoice choice =
        platform::showSaveDialog(this, tr("Export PDF"), tr("PDF Files|*.pdf"), QStringLiteral("pdf"));
    if (choice.cancelled)
        return;
    if (const std::optional<QString> error = exportPdf(choice.fileName))
        hooks_.message(this, *error);
}

} // namespace orlinde
