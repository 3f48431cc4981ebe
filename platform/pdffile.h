// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF document drawn in memory on a printer page and written whole to its file by
// finish(), through the checked file path (platform/checkedfile.h): the target is never
// opened, and a failed write leaves the old file and no part of the new one.
// The page is the one a high-resolution PDF printer gives (its resolution, paper and
// margins), so a page drawn for the printer looks the same here. Qt's PDF engine goes on
// past a write that failed; the document's own writes are checked here, and only a
// document whose every byte was kept and that ends as a PDF ends is written.

#include <functional>
#include <memory>
#include <optional>
#include <QByteArray>
#include <QPageSize>
#include <QString>
#include "platform/files/checkedfile.h"

class QPdfWriter;
class QPrinter;

namespace platform {

class PrinterPage;
class SpoolBuffer;

class PdfFile {
public:
    // The paper of the PDF printer's default unless `paper` is given; the title goes into
    // the document's properties.
    explicit PdfFile(const QString& path, const QString& title = {}, std::optional<QPageSize> paper = std::nullopt);
    // The page `setUp` was given in the printer dialog (paper, orientation, margins,
    // resolution), titled with its document name: printing to a file.
    PdfFile(const QString& path, const QPrinter& setUp);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    PrinterPage& page();
    // Ends the document and writes the file. A document with nothing drawn, one of whose
    // bytes could not be kept, or one that does not end as a PDF ends is not written.
    WriteResult finish();

private:
    void setUp(const QPrinter& printer, const QString& title);

    QString path_;
    QByteArray bytes_;
    std::unique_ptr<SpoolBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PrinterPage> page_;
};

// A document of pages written to `path`: the place is found writable before `draw` draws
// the pages (calling newPage between them), so that a file that cannot be written costs
// no drawing; then the document is finished as above.
using DrawPdfPages = std::function<void(PrinterPage& page, const std::function<bool()>& newPage)>;
WriteResult writePdfPages(const QString& path, const QString& title, const QPageSize& paper, const DrawPdfPages& draw);

// For tests: the memory a document is made in runs out after `roomBytes` bytes, as a
// full disk stopped the spool file Qt's printer writes, while the guard lives.
class ScopedSpoolFault {
public:
    explicit ScopedSpoolFault(qint64 roomBytes);
    ~ScopedSpoolFault();
    ScopedSpoolFault(const ScopedSpoolFault&) = delete;
    ScopedSpoolFault& operator=(const ScopedSpoolFault&) = delete;
};

} // namespace platform
