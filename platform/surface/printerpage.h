// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer as a drawing surface: device pixels of the printer's own resolution
// (x and y apart), origin at the top-left of the printable area. It starts as every
// printer page does: black, width 1, solid, transparent fill, default font, twips.
// The first drawing opens a document; endDoc() ends it and sends it to the printer,
// and the next drawing opens a new one. Point() has no pixels to read: −1.
// A document that cannot be begun (no printer, an unwritable file) is tried once: the
// drawing after it draws nothing, and endDoc() reports the failure.

#include <QPainter>
#include "platform/surface/drawingsurface.h"

class QPagedPaintDevice;
class QPrinter;

namespace platform {

class PrinterPage : public DrawingSurface {
public:
    // The printer (or a PDF writer) must outlive the page.
    explicit PrinterPage(QPagedPaintDevice& printer);
    // A document still open is ended and sent.
    ~PrinterPage() override;

    bool endDoc() override;
    // Ends the page and goes on on a fresh one of the same document.
    bool newPage();
    bool documentOpen() const;
    int documentsEnded() const;

protected:
    double dpiX() const override;
    double dpiY() const override;
    double deviceWidthPx() const override;
    double deviceHeightPx() const override;
    QPainter* beginPaint() override;
    void endPaint(QPainter* painter) const override;
    void clearDevice(Color background) override;
    QPaintDevice* metricsDevice() const override;

private:
    // The open document's painter, beginning the document if none is open; null when it
    // cannot be begun.
    QPainter* openDocument();

    QPagedPaintDevice& printer_;
    QPainter painter_;
    int ended_ = 0;
    bool beginFailed_ = false;   // this document could not be begun; not tried again
};

// Whether a printer can begin another job. Qt leaves a printer whose document could not
// be begun (no printer, an unwritable file) active for good: it takes no new settings
// and begins nothing more, so it must be replaced before the next job.
bool printerReusable(const QPrinter& printer);

} // namespace platform
