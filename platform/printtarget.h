// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a program sends its printed documents. The printer dialog (or its stand-in)
// says how many copies; each document is drawn on page(), whose first drawing begins
// it; endDocument() ends it and sends it. One page per document: the programs print
// each copy as a document of its own.

#include <memory>
#include <optional>
#include "platform/dialogs.h"

class QString;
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
    // Ends the document and sends it; false when it could not be sent.
    virtual bool endDocument();
};

// The system's printer, in a dialog titled dialogTitle (Qt's own title when empty) that
// offers the page range 1 to 1 and printing to a file as toFile says. A job that could
// not begin leaves Qt's printer unusable: the next dialog gets a fresh one. A document
// printed to a file is written whole or not at all (platform::writeFileWhole): Qt's
// printer writes a temporary file, which replaces the chosen one only once it is done.
std::unique_ptr<PrintTarget> systemPrinter(const QString& dialogTitle, PrintToFile toFile);

// A printer page set up elsewhere (the print preview's, or after a dialog of the
// program's own): its dialog is already answered with `copies`.
class PrinterPageTarget : public PrintTarget {
public:
    explicit PrinterPageTarget(PrinterPage& page, int copies = 1);
    std::optional<int> askCopies(QWidget* parent) override;
    DrawingSurface& page() override;
    bool documentBegun() const override;

private:
    PrinterPage& page_;
    int copies_;
};

} // namespace platform
