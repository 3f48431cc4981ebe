// SPDX-License-Identifier: GPL-3.0-or-later
// The pointer on the sheet: its read-out, the range and bearing from the reference
// point, the rubber band and the fan, and the reference point with its red box.
#include "varnaby/form1.h"

#include "numbers/numberformat.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/twips.h"
#include "platform/picturebox.h"
#include "platform/surface/color.h"
#include "platform/surface/drawingsurface.h"
#include "platform/surface/surfacestateguard.h"

namespace varnaby {

namespace {

using platform::twipsPerInch;
// Follows the pointer over the sheet and keeps the reference point. Press and release both pass
// through handlePointer, which turns the sheet point into latitude and longitude, fills the entry
// and read-out, and moves the reference on a plain left click. The reference is held in st twice,
// as sheet inches and as coordinates, so that it can be placed anew when the mid values change.
constexpr double refHiliteWidth = 630 / twipsPerInch;    // inches of pic
constexpr double refHiliteHeight = 540 / twipsPerInch;

} // namespace

// The comparison is exact: Shift together with another modifier key does not show the line.
void Form1::mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    if (shift == Qt::ShiftModifier)
        ui.rangeLine->show();
    handlePointer(button, shift, x, y);
}

void Form1::mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y)
{
    // Comes before the plotting below, because on a plain left release it writes the entry that
    // plotPositionEntry then reads.
    handlePointer(button, shift, x, y);
    ui.rangeLine->hide();
    st.midEditing = false;
    if (shift == Qt::NoModifier)
        plotPositionEntry();
}

void Form1::showRefClick() { ui.RefHilite->setVisible(ui.ShowRef->isTicked()); }

void Form1::rangeAndBearing(double x0, double y0, double x1, double y1)
{
    // The qualifier is needed: inside the class the bare name would find this method and not the
    // free function.
    const RangeBearing rb = varnaby::rangeAndBearing(st.sheet, x0, y0, x1, y1);
    st.refRange = toFloat(rb.refRange);
    st.refBearing = rb.refBearing;
}

void Form1::handlePointer(Qt::MouseButtons button, Qt::KeyboardModifiers shift, double x, double y)
{
    // Equality, not a bit test: the left button must be the only one and no modifier key may be
    // down.
    const bool setPoint = button == Qt::LeftButton && shift == Qt::NoModifier;
    const SheetPosition pos = sheetToLatLon(st.sheet, st.mid, x, y);
    const EntryTexts e = entryTexts(pos);
    if (setPoint)
        writeEntry(e);
    // Measured before the reference is moved further down, so a press that sets a new point shows
    // its range and bearing from the former one.
    rangeAndBearing(st.refX, st.refY, x, y);
    ui.rangeLine->setPoints(st.refX, st.refY, x, y);
    if (button == Qt::LeftButton && shift == Qt::ShiftModifier) {
        // The fan: a line on the sheet itself, gone at the next drawSheet.
        platform::DrawingSurface& s = ui.pic->surface();
        platform::SurfaceStateGuard keep(s);
        s.setDrawWidth(1);
        s.setDrawStyle(platform::DrawStyle::Solid);
        s.setDrawMode(platform::DrawMode::CopyPen);
        s.setForeColor(platform::black);
        s.line(ui.rangeLine->x1(), ui.rangeLine->y1(), ui.rangeLine->x2(), ui.rangeLine->y2());
    }
    const QString text = readoutText(e);
    if (setPoint) {
        st.refText = text;
        ui.lblRefPoint->setCaption(tr("Ref Pt: %1").arg(st.refText));
    }
    // The bearing is cut to whole degrees, not rounded: 7.9 reads 007, and 359.9 reads 359 instead
    // of 360.
    ui.readout->setCaption(tr("%1\nRng = %2 Brg = %3")
                               .arg(text, numbers::formatPattern(st.refRange, QStringLiteral("0.0")),
                                    numbers::formatPattern(int(st.refBearing), QStringLiteral("000"))));
    // Sheet place and coordinates are replaced together, and only for a valid position, so that
    // they keep naming the same point.
    if (setPoint && pos.valid) {
        st.refX = x;
        st.refY = y;
        st.refLat = pos.lat;
        st.refLon = pos.lon;
        placeRefHilite();
        ui.RefHilite->setVisible(ui.ShowRef->isTicked());
    }
    ui.readout->refresh();
}

void Form1::placeRefHilite()
{
    // Centres the box on the point: with refX at 2.0 the left edge is 2.0 - 0.4375 / 2 = 1.78125.
    ui.RefHilite->setBounds(st.refX - refHiliteWidth / 2, st.refY - refHiliteHeight / 2, refHiliteWidth,
                            refHiliteHeight);
}

void Form1::referenceAtCentre()
{
    // The empty text marks the reference as unnamed, which is what replaceReference tests.
    st.refText.clear();
    const QPointF c = sheetCentre(st.sheet);
    st.refX = c.x();
    st.refY = c.y();
    st.refLat = st.mid.midLat * latSign(st.mid.midLatHem);
    st.refLon = st.mid.midLon * lonSign(st.mid.midLonHem);
    placeRefHilite();
}

// New mid values: a named reference point stays at its position, the unnamed one (the
// sheet centre of start-up) stays the centre.
void Form1::replaceReference()
{
    if (st.refText.isEmpty()) {
        referenceAtCentre();
        return;
    }
    // st.mid must already hold the new values here, since the fixed coordinates are projected with
    // it to find the new place on the sheet.
    const QPointF p = latLonToSheet(st.sheet, st.mid, st.refLat, st.refLon);
    st.refX = p.x();
    st.refY = p.y();
    placeRefHilite();
}

} // namespace varnaby
