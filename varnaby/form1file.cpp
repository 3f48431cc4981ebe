// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load of the plot file.
#include "varnaby/form1.h"

#include <QCoreApplication>
#include "platform/controls/button.h"
#include "platform/dialogs.h"
#include "numbers/numbertext.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/textbox.h"
#include "platform/files/textfile.h"
#include "varnaby/plotfile.h"
#include "varnaby/sheetview.h"

namespace varnaby {

namespace {
// The dialogs' classic filter: names and patterns between the bars.
QString plotFilter()
{
    //: The file dialogs' types: a name, then its patterns, each after a |; keep the patterns.
    return QCoreApplication::translate("varnaby::Form1", "Text Files|*.txt|All Files|*.*");
}
}

bool Form1::savePlot()
{
    const platform::SaveChoice choice = platform::showSaveDialog(this, tr("Save Plot"), plotFilter(),
                                                                 QStringLiteral(".txt"));
    if (choice.cancelled)
        return false;
    const QStringList lines = plotFileLines(currentPlot());
    // Written whole or not at all: a failure leaves any old file as it was.
    if (const platform::WriteResult wrote = platform::writeTextLines(choice.fileName, lines); !wrote) {
        message(tr("The plot could not be saved to %1: %2.").arg(choice.fileName, wrote.error));
        return false;
    }
    history_.markSaved();
    return true;
}

// The mid values as the sheet is drawn for them, not the boxes' texts: an emptied
// degrees box draws 0 and is saved as 0.
PlotFile Form1::currentPlot() const
{
    const MidTexts lat = midValueTexts(st.mid.midLat);
    const MidTexts lon = midValueTexts(st.mid.midLon);
    return {lat.deg, lat.min, st.mid.midLatHem, lon.deg, lon.min, st.mid.midLonHem, items()};
}

void Form1::loadPlot()
{
    const platform::OpenChoice choice = platform::showOpenDialog(this, tr("Load Plot"), plotFilter());
    if (choice.cancelled)
        return;
    loadPlotFile(choice.fileName);
}

bool Form1::loadPlotFile(const QString& path)
{
    // The three head lines keep their places even when empty, so that a refusal names the
    // right line; empty item lines are skipped by the reader anyway.
    const auto lines = platform::readTextLines(path, {kMaxPlotFileBytes, 3});
    if (const auto* why = std::get_if<QString>(&lines)) {
        message(tr("The file %1 %2.").arg(path, *why));
        return false;
    }
    const auto read = readPlotFile(std::get<QStringList>(lines));
    if (const auto* error = std::get_if<PlotFileError>(&read)) {
        message(tr("%1 is not a plot that Varnaby can load: line %2, %3.").arg(path, QString::number(error->line), error->reason));
        return false;
    }
    const PlotFile& plot = std::get<PlotFile>(read);
    ItemRows rows = itemRows(plot.items);
    // A file of other line ends, or with a longer head than Save writes, may hold more.
    if (!(rows.bytes <= kMaxPlotItemBytes)) {
        message(tr("%1 holds a larger plot than Varnaby keeps (64 MiB as a plot file); nothing was loaded.").arg(path));
        return false;
    }
    SheetView::Batch once(*sheet_);
    ui.Lat[0]->setText(plot.latDeg);
    ui.Lat[1]->setText(plot.latMin);
    ui.latNam->setCaption(plot.latNam);
    ui.Lon[0]->setText(plot.lonDeg);
    ui.Lon[1]->setText(plot.lonMin);
    ui.lonNam->setCaption(plot.lonNam);
    ListEdit edit = document_->replaceAll(std::move(rows));
    ui.plotList->setListIndex(-1);

    // The mid values straight from the checked file, and one drawing of the sheet.
    st.mid.midLat = toFloat(clampMidLat(numbers::numberOfText(plot.latDeg) + numbers::numberOfText(plot.latMin) / 60));
    st.mid.midLatHem = plot.latNam;
    st.mid.midLon = toFloat(normalizeLon(numbers::numberOfText(plot.lonDeg) + numbers::numberOfText(plot.lonMin) / 60));
    st.mid.midLonHem = plot.lonNam;
    ui.RefHilite->hide();
    ui.lblRefPoint->setCaption(QString());
    referenceAtCentre();
    st.midEditing = false;
    sheet_->draw();
    // A step of its own, so that Undo returns to the plot before the load.
    plotChanged(std::move(edit));
    history_.markSaved();
    return true;
}

} // namespace varnaby
