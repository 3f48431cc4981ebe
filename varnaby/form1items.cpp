// SPDX-License-Identifier: GPL-3.0-or-later
// The plot items of the window: plotting from the entry, Move To, Delete, Clear, the
// take-back of a line into the entry, and REF.
#include "varnaby/form1.h"

#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/picturebox.h"
#include "platform/programenv.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/textbox.h"
#include "varnaby/moveto.h"
#include "varnaby/sheetview.h"

namespace varnaby {

// Moves plot items between the entry boxes, the document's list and the sheet. The plotting calls
// read the boxes, refuse commas with a beep, build a TypedItem and append it; the ListEdit that
// comes back goes to plotChanged, or is applied to take out a line the sheet could not draw.
// Taking back runs the other way, parsing an item's text into the boxes. Move To writes the entry
// alone and leaves the list as it is, while REF changes the reference point held in st.
QStringList Form1::items() const { return document_->lines(); }

EntryFields Form1::entry() const
{
    return {ui.posLat[0]->text(), ui.posLat[1]->text(), ui.posLatNam->caption(),
            ui.posLon[0]->text(), ui.posLon[1]->text(), ui.posLonNam->caption()};
}

// An empty edit means that the document refused the item. The user has then already been told, so
// callers get nullopt and just stop, without a second message or beep.
std::optional<ListEdit> Form1::appendItem(TypedItem item)
{
    ListEdit edit = document_->append(std::move(item));
    if (edit.isEmpty()) {
        message(tr("The plot is as large as a plot file can be (64 MiB); nothing was added."));
        return std::nullopt;
    }
    return edit;
}

// The order matters: lastAddDrawn is asked only after an append that succeeded, so that it speaks
// of this item. Unlike addDrawableLine, this neither takes out an item that was not drawn nor
// calls plotChanged.
bool Form1::addPlotItem(const QString& text) { return appendItem(typedItem(text)) && sheet_->lastAddDrawn(); }

void Form1::plotPositionEntry()
{
    const EntryFields e = entry();
    // Commas stand between the parts of an item's text, so one typed in a box would shift the
    // parts behind it. The check comes before the text is built, and the list stays untouched.
    if (hasComma(e)) {
        beep();
        return;
    }
    if (auto edit = appendItem(typedItem(positionText(e, st.symbol))))
        plotChanged(std::move(*edit));
}

void Form1::plotLineItem(ItemKind kind)
{
    const EntryFields e = entry();
    const QString length = ui.intercept->text();
    const QString direction = ui.intDirection->caption();
    const QString az = ui.azimuth->text();
    if (hasComma(e) || hasComma(length) || hasComma(direction) || hasComma(az)) {
        beep();
        return;
    }
    TypedItem item = typedItem(lineItemText(kind, length, direction, az, e));
    // The course is read from the item's own parsed text, before anything is appended. Only an
    // intercept is stopped here; a vector goes on to addDrawableLine, where the sheet decides.
    if (kind == ItemKind::Intercept && longerThanOnceRound(item.reading.course)) {
        beep();
        return;
    }
    addDrawableLine(std::move(item));
}

bool Form1::addDrawableLine(TypedItem item)
{
    std::optional<ListEdit> edit = appendItem(std::move(item));
    if (!edit)
        return false;
    // The sheet can tell whether a line is drawable only once it has been added, hence append
    // first and then ask.
    if (sheet_->lastAddDrawn()) {
        plotChanged(std::move(*edit));
        return true;
    }
    // Too long for the sheet to draw: refused like an intercept beyond once round, the
    // sheet drawn again without it.
    document_->apply(*edit);
    beep();
    return false;
}

void Form1::moveToClick()
{
    const EntryFields e = entry();
    // Puts the boxes into the form parseCoordinate reads: 38, 0 and N become "L 38 0 N".
    const double lat = parseCoordinate(QStringLiteral("L ") + e.posLat0 + QLatin1Char(' ') + e.posLat1
                                       + QLatin1Char(' ') + e.posLatNam);
    const double lon = parseCoordinate(QStringLiteral("Lo ") + e.posLon0 + QLatin1Char(' ') + e.posLon1
                                       + QLatin1Char(' ') + e.posLonNam);
    // The boxes hold bare values, so the leading letter is put on here: 12 becomes "a12".
    // takeBackItem strips it again.
    moveToPoint(QStringLiteral("a") + ui.intercept->text(), ui.intDirection->caption(),
                QStringLiteral("z") + ui.azimuth->text(), lat, lon);
}

void Form1::moveToPoint(const QString& lengthText, const QString& dirText, const QString& azText, double lat,
                        double lon)
{
    // The start is checked first, because this problem has a message of its own, while the
    // refusals below only beep.
    if (const auto problem = lineStartProblem(lat, lon)) {
        message(*problem);
        return;
    }
    const Course course = courseOf(lengthText, dirText, azText);
    const SheetPosition p = moveTo(st.sheet, st.mid, course, lat, lon);
    if (!p.valid || longerThanOnceRound(course)) {
        // Beyond a pole, or further than once round the earth: the entry stays as it was.
        beep();
        return;
    }
    writeEntry(entryTexts(p));
}

void Form1::deleteItem()
{
    // The list's index is used directly as the document's index, so both must hold the same items
    // in the same order. A negative index or one past the end does nothing.
    const int index = ui.plotList->listIndex();
    if (index < 0 || index >= document_->size())
        return;
    platform::WaitPointer wait;
    plotChanged(document_->remove(index));
}

void Form1::clearItems()
{
    // Stays in force until the function returns, so it spans the replacement, the draw and
    // plotChanged.
    SheetView::Batch once(*sheet_);
    ListEdit edit = document_->replaceAll({});
    ui.RefHilite->hide();
    ui.lblRefPoint->setCaption(QString());
    sheet_->draw();
    plotChanged(std::move(edit));
}

void Form1::takeBackItem()
{
    const int index = ui.plotList->listIndex();
    if (index < 0 || index >= document_->size())
        return;
    // The item's own fields, blanks and all, back into the entry boxes.
    const PlotItem item = parsePlotItem(document_->at(index).text);
    const TakeBack lat = takeBackLat(parseCoordinate(item.latField));
    const TakeBack lon = takeBackLon(parseCoordinate(item.lonField));
    writeEntry({lat.deg, lat.min, lat.nam, lon.deg, lon.min, lon.nam});
    // A position has only a symbol besides its coordinates. Returning here leaves the azimuth,
    // direction and intercept boxes as they were.
    if (item.kind == ItemKind::Position) {
        chooseSymbol(itemSymbol(item));
        return;
    }
    ui.azimuth->setText(withoutFirst(item.azField));
    ui.intDirection->setCaption(item.dirField.left(1));
    ui.intercept->setText(withoutFirst(item.lengthField));
}

void Form1::setReferenceFromItem(const QString& text)
{
    // The added ", 0" completes a bare position so that it parses as a Position item; text that
    // gives another kind is refused before st is changed.
    const PlotItem item = parsePlotItem(text + QStringLiteral(", 0"));
    if (item.kind != ItemKind::Position) {
        beep();
        return;
    }
    st.refText = item.latField + item.lonField;
    st.refLat = parseCoordinate(item.latField);
    st.refLon = parseCoordinate(item.lonField);
    // The sheet point is worked out from the coordinates just stored, and placeRefHilite reads
    // st.refX and st.refY, so these steps must keep their order.
    const QPointF p = latLonToSheet(st.sheet, st.mid, st.refLat, st.refLon);
    st.refX = p.x();
    st.refY = p.y();
    placeRefHilite();
    ui.RefHilite->setVisible(ui.ShowRef->isTicked());
    ui.lblRefPoint->setCaption(tr("Ref Pt: %1").arg(st.refText));
    // A step of its own, so that undoing a later step keeps this reference point.
    plotChanged();
}

} // namespace varnaby
