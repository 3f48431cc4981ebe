// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/printerpage.h"

#include <utility>
#include <QPagedPaintDevice>
#include <QPrinter>

namespace platform {

PrinterPage::PrinterPage(QPagedPaintDevice& printer) : printer_(printer) {}

PrinterPage::~PrinterPage()
{
    flush();
    if (painter_.isActive())
        painter_.end();
}

bool PrinterPage::endDoc()
{
    flush();
    if (std::exchange(beginFailed_, false))
        return false;
    if (!painter_.isActive())
        return true;
    const bool sent = painter_.end();
    ++ended_;
    return sent;
}

bool PrinterPage::newPage()
{
    flush();
    if (!openDocument())
        return false;
    return printer_.newPage();
}

bool PrinterPage::documentOpen() const { return painter_.isActive(); }
int PrinterPage::documentsEnded() const { return ended_; }

double PrinterPage::dpiX() const { return printer_.logicalDpiX(); }
double PrinterPage::dpiY() const { return printer_.logicalDpiY(); }
double PrinterPage::deviceWidthPx() const { return printer_.width(); }
double PrinterPage::deviceHeightPx() const { return printer_.height(); }

QPainter* PrinterPage::beginPaint()
{
    return openDocument();
}

QPainter* PrinterPage::openDocument()
{
    if (painter_.isActive())
        return &painter_;
    // Every further try would fail as well, each with Qt's warning on stderr.
    if (beginFailed_ || !painter_.begin(&printer_)) {
        beginFailed_ = true;
        return nullptr;
    }
    return &painter_;
}

// The painter stays open for the whole document; the surface only lets go of it.
void PrinterPage::endPaint(QPainter*) const {}

// Paper is not cleared: each document starts on a fresh page.
void PrinterPage::clearDevice(Color) {}

QPaintDevice* PrinterPage::metricsDevice() const { return &printer_; }

bool printerReusable(const QPrinter& printer) { return printer.printerState() == QPrinter::Idle; }

} // namespace platform
