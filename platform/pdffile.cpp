// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pdffile.h"

#include <QCoreApplication>
#include <algorithm>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include "platform/surface/printerpage.h"

namespace platform {

namespace {

// Builds a PDF in a byte array and passes it to writeFileWhole() only after it has been checked.
// Both constructors take paper, resolution and creator from a QPrinter, which itself prints
// nothing here. What is drawn on page() goes through the PDF writer to SpoolBuffer::writeData(),
// which records a write cut short. finish() ends the document, then consults that record and the
// first and last bytes.
qint64 spoolRoom = -1;   // bytes a document may take, -1 no limit (ScopedSpoolFault)

// The last thing a complete PDF holds, blanks and line ends after it aside.
bool endsAsPdf(const QByteArray& bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

} // namespace

// The document's bytes as the PDF engine writes them; a write that is not taken whole
// is remembered, since the engine does not look at what its writes return.
class SpoolBuffer : public QBuffer {
public:
    explicit SpoolBuffer(QByteArray* bytes) : QBuffer(bytes) {}
    bool failed() const { return failed_; }

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        // With room for 100 bytes, 90 written and 30 offered, 10 fit: they are kept, 10 is
        // returned and the failure stays recorded. A further non-empty write finds no room and
        // returns -1.
        const qint64 fits = spoolRoom < 0 ? len : std::clamp<qint64>(spoolRoom - pos(), 0, len);
        const qint64 wrote = fits > 0 ? QBuffer::writeData(data, fits) : 0;
        if (wrote == len)
            return wrote;
        failed_ = true;
        return wrote > 0 ? wrote : -1;
    }

private:
    bool failed_ = false;
};

PdfFile::PdfFile(const QString& path, const QString& title, std::optional<QPageSize> paper) : path_(path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    if (paper)
        printer.setPageSize(*paper);
    setUp(printer, title);
}

PdfFile::PdfFile(const QString& path, const QPrinter& printer) : path_(path)
{
    setUp(printer, printer.docName());
}

void PdfFile::setUp(const QPrinter& printer, const QString& title)
{
    // Each object is built on the one before it, and the members are declared in the same order,
    // so destruction runs back from the page to the bytes.
    buffer_ = std::make_unique<SpoolBuffer>(&bytes_);
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(printer.resolution());
    writer_->setPageLayout(printer.pageLayout());
    writer_->setTitle(title);
    writer_->setCreator(printer.creator());
    page_ = std::make_unique<PrinterPage>(*writer_);
}

PdfFile::~PdfFile() = default;

PrinterPage& PdfFile::page() { return *page_; }

WriteResult PdfFile::finish()
{
    // Read before endDoc() ends the document, while an open one still shows that drawing began.
    const bool drawn = page_->documentOpen() || page_->documentsEnded() > 0;
    if (!page_->endDoc() || !drawn || bytes_.isEmpty())
        return {QCoreApplication::translate("platform::PdfFile", "the document could not be made")};
    if (buffer_->failed() || !endsAsPdf(bytes_))
        return {QCoreApplication::translate("platform::PdfFile", "the document could not be made whole")};
    return writeFileWhole(path_, bytes_);
}

// One limit serves all documents and is read at each write. The destructor sets no limit rather
// than the former one, so guards do not nest.
ScopedSpoolFault::ScopedSpoolFault(qint64 roomBytes) { spoolRoom = roomBytes; }
ScopedSpoolFault::~ScopedSpoolFault() { spoolRoom = -1; }

WriteResult writePdfPages(const QString& path, const QString& title, const QPageSize& paper, const DrawPdfPages& draw)
{
    if (const QString obstacle = writeObstacle(path); !obstacle.isEmpty())
        return {obstacle};
    PdfFile pdf(path, title, paper);
    draw(pdf.page(), [&pdf] { return pdf.page().newPage(); });
    return pdf.finish();
}

} // namespace platform
