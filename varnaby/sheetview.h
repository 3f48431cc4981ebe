// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plotting sheet on the screen as a view of the plot: `pic` shows the empty sheet
// for the mid values and then every item of the document, and follows each change of
// the document at once, whatever has the focus. Items added at the end are drawn on
// top of the sheet as it stands (what drawing it afresh would give, as items are drawn
// first to last); any other change draws the whole sheet once. Between the making and
// the end of a Batch, changes only mark the sheet, which is drawn once at the end.
//
// A line the sheet cannot draw ("Invalid Lat: ", "No comma: ") is said once, when it is
// first drawn, and not again at redraws, zooms, undos and redos.

#include <QObject>
#include <QSet>
#include <QString>
#include "varnaby/sheetfigures.h"

namespace platform {
class PictureBox;
}

namespace varnaby {

class PlotDocument;

class SheetView : public QObject {
public:
    // The geometry and mid values are the window's, read at each drawing; header is
    // the line above the sheet. All must outlive the view.
    SheetView(platform::PictureBox& pic, const PlotDocument& document, const SheetGeometry& sheet,
              const SheetMid& mid, QString header, MessageSink message, QObject* parent);

    // Off: nothing is drawn (a window that is never shown).
    void setShown(bool shown) { shown_ = shown; }
    // The whole sheet, now or at the end of the open batch.
    void draw();
    // The items alone, on the sheet as it stands.
    void drawItems();
    // The screen's medium the sheet is drawn with: the header line at the window's edge.
    SheetMedium screenMedium() const;
    int draws() const { return draws_; }
    // Whether every stroke of the rows added last could be drawn (a line too long for
    // the surface could not).
    bool lastAddDrawn() const { return lastAddDrawn_; }

    class Batch {
    public:
        explicit Batch(SheetView& view);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SheetView& view_;
    };

private:
    void rowsAdded(int first, int last);
    void changed();
    bool drawRows(int first, int last);
    // What the sheet shows, for a screen reader, as pic's description.
    void describe();

    platform::PictureBox& pic_;
    const PlotDocument& document_;
    const SheetGeometry& sheet_;
    const SheetMid& mid_;
    QString header_;
    MessageSink message_;
    QSet<QString> reported_;   // the lines said once
    bool shown_ = true;
    int batches_ = 0;
    bool pending_ = false;
    int draws_ = 0;
    bool lastAddDrawn_ = true;
};

} // namespace varnaby
