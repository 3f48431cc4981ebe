// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's print preview, fed by the same drawing a program does for the printer: the
// preview's printer is wrapped in a PrinterPage and handed to `paint`, which draws one
// copy of the job on it exactly as it would for real printing. The preview asks again
// whenever it needs the pages (page setup, zoom does not), so `paint` must be repeatable.
//
// Inside `paint`, endDoc() ends the copy and the next drawing goes on a fresh preview
// page, so a routine that prints several documents shows them one after another.

#include <functional>
#include <optional>
#include <QPageSize>
#include <QString>

class QWidget;

namespace platform {

class PrinterPage;

// Modal. The preview's Print closes the preview and then runs `print`, the program's own
// Print (its printer dialog, one document per copy, its failure messages), so printing
// from the preview is printing from the window; without `print` the preview offers no
// Print. True when the user chose Print (or the dialog was accepted); false when it was
// closed or cancelled. An empty title keeps Qt's own. The preview's page starts on
// `paper` when given (its page setup may change it), else on the printer's default.
bool showPrintPreview(QWidget* parent, const QString& title,
                      const std::function<void(PrinterPage& page)>& paint,
                      const std::function<void()>& print = {},
                      const std::optional<QPageSize>& paper = std::nullopt);

} // namespace platform
