// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PDF document drawn in memory on a printer page and written whole to its file by
// finish(), through the checked file path (platform/checkedfile.h): the target is never
// opened, and a failed write leaves the old file and no part of the new one.
// The page is the one a high-resolution PDF printer gives (its resolution, paper and
// margins), so a page drawn for the printer looks the same here.

#include <memory>
#include <optional>
#include <QByteArray>
#include <QPageSize>
#include <QString>
#include "platform/files/checkedfile.h"

class QBuffer;
class QPdfWriter;

namespace platform {

class PrinterPage;

class PdfFile {
public:
    // The paper of the PDF printer's default unless `paper` is given; the title goes into
    // the document's properties.
    explicit PdfFile(const QString& path, const QString& title = {}, std::optional<QPageSize> paper = std::nullopt);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    PrinterPage& page();
    // Ends the document and writes the file. A document with nothing drawn is not written.
    WriteResult finish();

private:
    QString path_;
    QByteArray bytes_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<PrinterPage> page_;
};

} // namespace platform
