// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/printtarget.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QString>
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"
#include "platform/surface/printerpage.h"

namespace platform {

PrintTarget::~PrintTarget() = default;

bool PrintTarget::endDocument()
{
    return page().endDoc();
}

QString PrintTarget::endProblem() const
{
    return {};
}

namespace {

// fileTarget_ decides the route: askCopies() sets it when the dialog leaves the printer in PDF
// format, and then page() and endDocument() work on pdf_; while it is empty they work on page_.
class SystemPrinter : public PrintTarget {
public:
    SystemPrinter(const QString& title, PrintToFile toFile) : title_(title), toFile_(toFile) { renew(); }

    std::optional<int> askCopies(QWidget* parent) override
    {
        renewIfStuck();
        // A half-drawn file document from before is dropped, and with fileTarget_ empty a
        // cancelled dialog leaves later drawing on the printer.
        pdf_.reset();
        fileTarget_.clear();
        const PrintChoice choice = showPrinterDialog(parent, *printer_, title_, true, toFile_);
        if (choice.cancelled)
            return std::nullopt;
        if (printer_->outputFormat() == QPrinter::PdfFormat)
            fileTarget_ = printer_->outputFileName();
        return choice.copies;
    }
    bool endDocument() override
    {
        // Cleared first, so endProblem() never repeats an earlier document's failure.
        problem_.clear();
        if (fileTarget_.isEmpty())
            return page_->endDoc();
        if (!pdf_)
            return false;   // nothing was drawn
        // Each copy is a document of its own: the next drawing starts a fresh one.
        const std::unique_ptr<PdfFile> pdf = std::move(pdf_);
        // pdf_ is already empty here, so even when finish() fails the next page() call makes a new
        // PdfFile for the same path.
        const WriteResult wrote = pdf->finish();
        if (!wrote)
            problem_ = QCoreApplication::translate("platform::PrintTarget",
                                                   "The document could not be written to %1: %2. The file there "
                                                   "was left as it was.")
                           .arg(fileTarget_, wrote.error);
        return wrote.ok();
    }
    QString endProblem() const override { return problem_; }
    DrawingSurface& page() override
    {
        if (!fileTarget_.isEmpty()) {
            // Made on the first call after the dialog or after endDocument(); further calls during
            // the document return the same page.
            if (!pdf_)
                pdf_ = std::make_unique<PdfFile>(fileTarget_, *printer_);
            return pdf_->page();
        }
        // May replace page_, so a reference from an earlier document must not be kept; while a
        // document is open nothing is replaced.
        renewIfStuck();
        return *page_;
    }
    bool documentBegun() const override { return pdf_ ? pdf_->page().documentOpen() : page_->documentOpen(); }
    bool newPage() override
    {
        if (pdf_)
            return pdf_->page().documentOpen() && pdf_->page().newPage();
        // The open check comes first, so newPage() is not called on a page without a document.
        return page_->documentOpen() && page_->newPage();
    }

private:
    void renew()
    {
        // The page draws on the printer, so it goes before the printer is replaced.
        page_.reset();
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        page_ = std::make_unique<PrinterPage>(*printer_);
    }
    // Between documents only.
    void renewIfStuck()
    {
        if (!page_->documentOpen() && !printerReusable(*printer_))
            renew();
    }

    QString title_;
    PrintToFile toFile_;
    QString fileTarget_;   // the file chosen in the dialog; empty when printing on a printer
    QString problem_;
    std::unique_ptr<QPrinter> printer_;
    // Declared after printer_, so it is destroyed first.
    std::unique_ptr<PrinterPage> page_;   // draws on *printer_
    std::unique_ptr<PdfFile> pdf_;        // the document being drawn for fileTarget_
};

} // namespace

std::unique_ptr<PrintTarget> systemPrinter(const QString& dialogTitle, PrintToFile toFile)
{
    return std::make_unique<SystemPrinter>(dialogTitle, toFile);
}

PrinterPageTarget::PrinterPageTarget(PrinterPage& page, int copies) : page_(page), copies_(copies) {}

std::optional<int> PrinterPageTarget::askCopies(QWidget*)
{
    // Never empty, so a caller cannot see a cancelled dialog here.
    return copies_;
}

DrawingSurface& PrinterPageTarget::page()
{
    return page_;
}

bool PrinterPageTarget::documentBegun() const
{
    return page_.documentOpen();
}

bool PrinterPageTarget::newPage()
{
    return page_.documentOpen() && page_.newPage();
}

} // namespace platform
