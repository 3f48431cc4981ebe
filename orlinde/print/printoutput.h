#pragma once
// Where the Print and Form buttons send their documents: the system printer chosen in
// its dialog by default; tests give a recording page of their own.

#include <memory>
#include <optional>

class QWidget;

namespace platform {
class DrawingSurface;
}

namespace orlinde {

class PrintOutput {
public:
    virtual ~PrintOutput();
    // The printer dialog: the number of copies asked for, none when it was cancelled.
    virtual std::optional<int> askCopies(QWidget* parent) = 0;
    // The surface the next document is drawn on; its endDoc() ends and sends it.
    virtual platform::DrawingSurface& page() = 0;
    // Whether the document drawn since the last endDoc() could be begun on the device.
    virtual bool documentBegun() const = 0;
};

// The system's printer, one document per copy (the dialog leaves it at one copy).
std::unique_ptr<PrintOutput> systemPrinter();

} // namespace orlinde
