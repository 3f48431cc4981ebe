// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a program sends its printed documents. The printer dialog (or its stand-in)
// says how many copies; each document is drawn on page(), whose first drawing begins
// it; newPage() goes on on a fresh page of it; endDocument() ends it and sends it. The
// programs print each copy as a document of its own.

#include <memory>
#include <optional>
#include "platform/dialogs.h"

#include <QString>
class QWidget;

namespace platform {

class DrawingSurface;
class PrinterPage;

class PrintTarget {
public:
    virtual ~PrintTarget();
    // The printer dialog: the number of copies asked for, none when it was cancelled.
    virtual std::optional<int> askCopies(QWidget* parent) = 0;
    // The surface the next document is drawn on.
    virtual DrawingSurface& page() = 0;
    // Whether the document drawn since the last end could be begun on the device.
    virtual bool documentBegun() const = 0;
    // Ends the page of the open document and goes on on a fresh one; false when it could
    // not (no document open, or the device refused).
    virtual bool newPage() = 0;
    // Ends the document and sends it; false when it could not be sent.
    virtual bool endDocument();
    // Why the last document could not be sent, as a sentence for the window; empty
    // when it was sent or the device gave no reason.
    virtual QString endProblem() const;
};

// The system's printer, in a dialog titled dialogTitle (Qt's own title when empty) that
// offers the page range 1 to 1 and printing to a file as toFile says. A job that could
// not begin leaves Qt's printer unusable: the next dialog gets a fresh one. A document
// printed to a file is made in memory on the page the dialog set up and written whole
// or not at all (platform::PdfFile): Qt's printer would write the chosen file, or a
// spool file, as it goes, and a full disk would tear it without a word.
std::unique_ptr<PrintTarget> systemPrinter(const QString& dialogTitle, PrintToFile toFile);

// A printer page set up elsewhere (the print preview's, or after a dialog of the
// program's own): its dialog is already answered with `copies`.
class PrinterPageTarget : public PrintTarget {
public:
    explicit PrinterPageTarget(PrinterPage& page, int copies = 1);
    std::optional<int> askCopies(QWidget* parent) override;
    DrawingSurface& page() override;
    bool documentBegun() const override;
    bool newPage() override;

private:
    PrinterPage& page_;
    int copies_;
};

} // namespace platform
