// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pdffile.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include "platform/surface/printerpage.h"

namespace platform {

// The members build on one another: the page draws on the writer, which writes through the buffer
// into bytes_, so their declaration order also keeps destruction right.
PdfFile::PdfFile(const QString& path, const QString& title, std::optional<QPageSize> paper)
    : path_(path), buffer_(std::make_unique<QBuffer>(&bytes_))
{
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    // Nothing is drawn on this printer; it only supplies settings, so the paper must be set before
    // pageLayout() is read.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (paper)
        printer.setPageSize(*paper);
    writer_->setResolution(printer.resolution());
    writer_->setPageLayout(printer.pageLayout());
    writer_->setTitle(title);
    writer_->setCreator(printer.creator());
    page_ = std::make_unique<PrinterPage>(*writer_);
}

// Defined here because the header only forward-declares the types its unique_ptrs delete.
PdfFile::~PdfFile() = default;

PrinterPage& PdfFile::page() { return *page_; }

WriteResult PdfFile::finish()
{
    // Taken before endDoc() changes the state; documentsEnded() covers a document the caller
    // already ended.
    const bool drawn = page_->documentOpen() || page_->documentsEnded() > 0;
    if (!page_->endDoc() || !drawn || bytes_.isEmpty())
        return {QStringLiteral("the document could not be made")};
    return writeFileWhole(path_, bytes_);
}

} // namespace platform
