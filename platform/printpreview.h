#pragma once
// Qt's print preview, fed by the same drawing a program does for the printer: the
// preview's printer is wrapped in a PrinterPage and handed to `paint`, which draws one
// copy of the job on it exactly as it would for real printing. The preview asks again
// whenever it needs the pages (page setup, zoom does not), so `paint` must be repeatable.
//
// Inside `paint`, endDoc() ends the copy and the next drawing goes on a fresh preview
// page, so a routine that prints several documents shows them one after another.

#include <functional>
#include <QString>

class QWidget;

namespace platform {

class PrinterPage;

// Modal. True when the user printed from the preview (the dialog prints through the same
// `paint`); false when it was closed or cancelled. An empty title keeps Qt's own.
bool showPrintPreview(QWidget* parent, const QString& title,
                      const std::function<void(PrinterPage& page)>& paint);

} // namespace platform
