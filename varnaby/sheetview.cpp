// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/sheetview.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>

#include "platform/picturebox.h"
#include "platform/programenv.h"
#include "platform/surface/color.h"
#include "platform/surface/drawingsurface.h"
#include "varnaby/plotdocument.h"

namespace varnaby {

// Keeps the picture of the sheet in step with the plot document. Rows added at the end are drawn
// over the existing picture, while other changes to the model clear it and draw everything again.
// An open Batch holds drawing back and leaves one redraw for its end. Messages about items go out
// once per item text.
SheetView::SheetView(platform::PictureBox& pic, const PlotDocument& document, const SheetGeometry& sheet,
                     const SheetMid& mid, QString header, MessageSink message, QObject* parent)
    : QObject(parent), pic_(pic), document_(document), sheet_(sheet), mid_(mid), header_(std::move(header)),
      message_(std::move(message))
{
    connect(&document, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rowsAdded(first, last); });
    connect(&document, &QAbstractItemModel::rowsRemoved, this, &SheetView::changed);
    connect(&document, &QAbstractItemModel::rowsMoved, this, &SheetView::changed);
    connect(&document, &QAbstractItemModel::modelReset, this, &SheetView::changed);
    connect(&document, &QAbstractItemModel::dataChanged, this, &SheetView::changed);
    connect(&document, &QAbstractItemModel::layoutChanged, this, &SheetView::changed);
}

SheetView::Batch::Batch(SheetView& view)
    : view_(view)
{
    // Batches may nest, as only the count matters; the last one to end does the drawing.
    ++view_.batches_;
}

SheetView::Batch::~Batch()
{
    // The count must fall before draw is called, which would otherwise just mark itself pending
    // again.
    if (--view_.batches_ == 0 && view_.pending_) {
        view_.pending_ = false;
        view_.draw();
    }
}

void SheetView::draw()
{
    if (batches_ > 0) {
        pending_ = true;
        return;
    }
    // The accessible description is renewed even while the view is not shown.
    describe();
    if (!shown_)
        return;
    ++draws_;
    platform::DrawingSurface& s = pic_.surface();
    s.cls();
    // Drawing leaves its own colour, style and mode on the surface, so a full redraw starts from
    // known ones.
    s.setForeColor(platform::black);
    s.setDrawStyle(platform::DrawStyle::Solid);
    s.setDrawMode(platform::DrawMode::CopyPen);
    drawSheetFigure(s, sheet_, mid_, screenMedium(), header_);
    platform::WaitPointer wait;
    // An empty document gives a last row of -1; the loop does not run and the result is true.
    lastAddDrawn_ = drawRows(0, document_.size() - 1);
}

SheetMedium SheetView::screenMedium() const
{
    // pic stands a little left of the window's edge, as designed: the Version line
    // starts at that edge, so that its first letter shows whole at every zoom.
    SheetMedium medium = SheetMedium::screen();
    // With pic 8 pixels left of the edge, the header starts 8 pixels in, converted to surface
    // units; a pic at or right of the edge gives 0.
    medium.headerLeft = std::max(0.0, pic_.pixelsToUnits(QPointF(-pic_.x(), 0)).x());
    return medium;
}

// Draws over what is there, without clearing or looking at open batches.
void SheetView::drawItems() { drawRows(0, document_.size() - 1); }

bool SheetView::drawRows(int first, int last)
{
    const SheetProjection projection(sheet_, mid_);
    platform::DrawingSurface& s = pic_.surface();
    bool drawn = true;
    const TypedItem* item = nullptr;   // the one being drawn, whose message this is
    const MessageSink once = [this, &item](const QString& text) {
        // The key is the item's text, not the message: an item with both a missing comma and a bad
        // latitude reports only the first, and equal rows speak once.
        if (!reported_.contains(item->text)) {
            reported_.insert(item->text);
            if (message_)
                message_(text);
        }
    };
    const SheetMedium screen = SheetMedium::screen();
    for (int row = first; row <= last; ++row) {
        item = &document_.at(row);
        drawn = drawTypedItem(s, sheet_, projection, screen, *item, once) && drawn;
    }
    return drawn;
}

void SheetView::rowsAdded(int first, int last)
{
    // A row put in before others would have to lie beneath them, so only rows at the end can be
    // added to the picture.
    if (batches_ > 0 || last != document_.size() - 1) {
        changed();
        return;
    }
    describe();
    // A view not shown counts as drawn.
    lastAddDrawn_ = !shown_ || drawRows(first, last);
}

namespace {

// Whole degrees and minutes, as the mid boxes hold them.
QString degreesAndMinutes(double value, const QString& hemisphere)
{
    // Rounding the whole value before splitting lets minutes carry: 37.9999 becomes 2280 minutes,
    // shown as 38°00' and not 37°60'.
    const int minutes = int(std::lround(std::abs(value) * 60));
    return QCoreApplication::translate("varnaby::SheetView", "%1\u00b0%2' %3")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'))
        .arg(hemisphere);
}

} // namespace

void SheetView::describe()
{
    pic_.setAccessibleDescription(
        QCoreApplication::translate("varnaby::SheetView", "Mid latitude %1, mid longitude %2; plot items: %3")
            .arg(degreesAndMinutes(mid_.midLat, mid_.midLatHem), degreesAndMinutes(mid_.midLon, mid_.midLonHem))
            .arg(document_.size()));
}

void SheetView::changed() { draw(); }

} // namespace varnaby
