#include "platform/surface/printerpage.h"

#include <QPrinter>

namespace platform {

PrinterPage::PrinterPage(QPrinter& printer) : printer_(printer) {}

PrinterPage::~PrinterPage()
{
    flush();
    if (painter_.isActive())
        painter_.end();
}

bool PrinterPage::endDoc()
{
    flush();
    if (!painter_.isActive())
        return true;
    const bool sent = painter_.end();
    ++ended_;
    return sent;
}

bool PrinterPage::newPage()
{
    flush();
    if (!painter_.isActive() && !painter_.begin(&printer_))
        return false;
    return printer_.newPage();
}

bool PrinterPage::documentOpen() const { return painter_.isActive(); }
int PrinterPage::documentsEnded() const { return ended_; }
QPrinter& PrinterPage::printer() { return printer_; }

double PrinterPage::dpiX() const { return printer_.logicalDpiX(); }
double PrinterPage::dpiY() const { return printer_.logicalDpiY(); }
double PrinterPage::deviceWidthPx() const { return printer_.width(); }
double PrinterPage::deviceHeightPx() const { return printer_.height(); }

QPainter* PrinterPage::beginPaint()
{
    if (!painter_.isActive() && !painter_.begin(&printer_))
        return nullptr;
    return &painter_;
}

// The painter stays open for the whole document; the surface only lets go of it.
void PrinterPage::endPaint(QPainter*) const {}

// Paper is not cleared: each document starts on a fresh page.
void PrinterPage::clearDevice(Color) {}

QPaintDevice* PrinterPage::metricsDevice() const { return &printer_; }

bool printerReusable(const QPrinter& printer) { return printer.printerState() == QPrinter::Idle; }

} // namespace platform
