// SPDX-License-Identifier: GPL-3.0-or-later
// The window's commands as its actions, each with its keys, so that the context menu
// lists them all: Load, Save, Export, Print and Print Preview (as their buttons run
// them), the plot's Fix, Advance (for a running fix), Copy, Paste, Undo and Redo, the
// other buttons' commands, Close, Quit, the guide, the zoom and About; and the steps of
// the plot that Undo and Redo take back.
#include "varnaby/form1.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/popupmenu.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/textbox.h"
#include "varnaby/pastelines.h"
#include "varnaby/plotfix.h"
#include "varnaby/runningfix.h"
#include "varnaby/sheetview.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/buttonactions.h"
#include "suite/formzoom.h"
#include "suite/standardkeys.h"
#include "suite/windowactions.h"
#include "varnaby/guide.h"

namespace varnaby {

namespace {

// The keys act wherever the focus is, except that a focused text box keeps Ctrl+C,
// Ctrl+V and the undo keys for its own editing (platform::isTextEditingKey); elsewhere
// those act on the plot. Load, Save and Print run what their buttons run.
const suite::WindowActionRow<Form1> kActions[] = {
    {"actionLoad", QT_TRANSLATE_NOOP("suite::WindowActions", "Load\u2026"), "Ctrl+O", QT_TRANSLATE_NOOP("suite::WindowActions", "Load a plot saved by Save"), &Form1::loadPlot},
    {"actionSave", QT_TRANSLATE_NOOP("suite::WindowActions", "Save\u2026"), "Ctrl+S", QT_TRANSLATE_NOOP("suite::WindowActions", "Save the plot to a text file"), &Form1::saveClick},
    {"actionExport", QT_TRANSLATE_NOOP("suite::WindowActions", "Export\u2026"), "Ctrl+E", QT_TRANSLATE_NOOP("suite::WindowActions", "Save the printed page as a PDF or PNG file"), &Form1::exportClick},
    {"actionPrint", QT_TRANSLATE_NOOP("suite::WindowActions", "Print\u2026"), "Ctrl+P", QT_TRANSLATE_NOOP("suite::WindowActions", "Print the sheet to scale on one page"), &Form1::printPlot},
    {"actionPrintPreview", QT_TRANSLATE_NOOP("suite::WindowActions", "Print Preview"), "Ctrl+Shift+P", QT_TRANSLATE_NOOP("suite::WindowActions", "The printed page in a preview"), &Form1::printPreview},
    {"actionFix", QT_TRANSLATE_NOOP("suite::WindowActions", "Fix"), "Ctrl+Shift+F", QT_TRANSLATE_NOOP("suite::WindowActions", "Plot the fix from the lines of position"), &Form1::fixClick},
    {"actionAdvance", QT_TRANSLATE_NOOP("suite::WindowActions", "Advance Line"), "Ctrl+Shift+A",
     QT_TRANSLATE_NOOP("suite::WindowActions", "Advance the selected line of position by the run in the Plotting fields, for a running fix"),
     &Form1::advanceClick},
    {"actionCopy", QT_TRANSLATE_NOOP("suite::WindowActions", "Copy"), "Ctrl+C", QT_TRANSLATE_NOOP("suite::WindowActions", "Copy the selected item, or every item, to the clipboard"), &Form1::copyClick},
    {"actionPaste", QT_TRANSLATE_NOOP("suite::WindowActions", "Paste"), "Ctrl+V", QT_TRANSLATE_NOOP("suite::WindowActions", "Add the plot items on the clipboard"), &Form1::pasteClick},
    {"actionUndo", QT_TRANSLATE_NOOP("suite::WindowActions", "Undo"), "Ctrl+Z", QT_TRANSLATE_NOOP("suite::WindowActions", "Take back the last change to the plot"), &Form1::undoClick},
    {"actionRedo", QT_TRANSLATE_NOOP("suite::WindowActions", "Redo"), "Ctrl+Shift+Z; Ctrl+Y", QT_TRANSLATE_NOOP("suite::WindowActions", "Do again the change taken back"), &Form1::redoClick},
};

} // namespace

// The context menu lists the actions in the order they are made: the table's, the
// buttons', Close, Quit, the guide, the zoom's three, About.
void Form1::buildActions()
{
    suite::addWindowActions<Form1>(*this, kActions);
    // No keys of their own: the letters they might take are the text boxes' typing.
    const suite::ButtonActionRow buttons[] = {
        {ui.plotPosition[0], "actionPlot", QT_TRANSLATE_NOOP("suite::WindowActions", "Plot"), QT_TRANSLATE_NOOP("suite::WindowActions", "Plot the entry as a position"), {}},
        {ui.symPick, "actionSymbol", QT_TRANSLATE_NOOP("suite::WindowActions", "Symbol\u2026"), QT_TRANSLATE_NOOP("suite::WindowActions", "Choose the symbol of the next plotted position"), {}},
        {ui.PlotIntercept, "actionIntercept", QT_TRANSLATE_NOOP("suite::WindowActions", "Intercept"), QT_TRANSLATE_NOOP("suite::WindowActions", "Plot a line of position from the intercept and the azimuth"),
         {}},
        {ui.PlotVector, "actionVector", QT_TRANSLATE_NOOP("suite::WindowActions", "Vector"), QT_TRANSLATE_NOOP("suite::WindowActions", "Plot a vector of that length in that direction"), {}},
        {ui.cMoveTo, "actionMoveTo", QT_TRANSLATE_NOOP("suite::WindowActions", "Move To"), QT_TRANSLATE_NOOP("suite::WindowActions", "Run the entry's position on by that distance and direction"), {}},
        {ui.clearButton, "actionClear", QT_TRANSLATE_NOOP("suite::WindowActions", "Clear"), QT_TRANSLATE_NOOP("suite::WindowActions", "Remove every plot item"), {}},
        {ui.cDelete, "actionDeleteItem", QT_TRANSLATE_NOOP("suite::WindowActions", "Delete Item"), QT_TRANSLATE_NOOP("suite::WindowActions", "Remove the selected plot item"), {}},
        {ui.cRef, "actionRef", QT_TRANSLATE_NOOP("suite::WindowActions", "REF"), QT_TRANSLATE_NOOP("suite::WindowActions", "Make the selected position the reference point"), {}},
        {ui.cTest, "actionSelfTest", QT_TRANSLATE_NOOP("suite::WindowActions", "Self-Test Step"), QT_TRANSLATE_NOOP("suite::WindowActions", "The next step of the self-test"), {}},
    };
    const std::vector<QAction*> made = suite::addButtonActions(*this, buttons);
    // Listed only where its button is shown (a "TEST" command line).
    made.back()->setVisible(false);
    suite::addCloseAction(*this);
    suite::addQuitAction(*this, [this] { quitClick(); });
    addGuideAction(*this);
    symbolMenuFont_ = ui.mnuSymbol->menu()->font();
    zoom_ = new suite::FormZoom(this);   // owned by this form
    connect(zoom_, &suite::FormZoom::zoomChanged, this, &Form1::zoomChanged);
    // A zoom kept from the last run came with the zoom's making; the sheet follows at start-up.
    zoomSymbols();
    suite::addAboutAction(this);
    suite::installActionMenu(this);
}

void Form1::saveClick() { savePlot(); }

void Form1::fixClick()
{
    std::vector<ItemReading> lines;
    for (const int row : document_->interceptRows())
        lines.push_back(document_->at(row).reading);
    const auto found = fixFromReadings(st.sheet, st.mid, lines);
    if (const auto* refused = std::get_if<FixRefusal>(&found)) {
        message(refused->message);
        return;
    }
    const Fix& fix = std::get<Fix>(found);
    std::optional<ListEdit> edit = appendItem(typedItem(fixItemText(fix)));
    if (!edit)
        return;
    writeEntry(entryTexts(fix.position));
    ui.readout->setCaption(fixReadout(fix));
    plotChanged(std::move(*edit));
}

void Form1::advanceClick()
{
    const int index = ui.plotList->listIndex();
    if (index < 0 || index >= document_->size()) {
        beep();
        return;
    }
    const RunFields run{ui.intercept->text(), ui.intDirection->caption(), ui.azimuth->text()};
    const auto advanced = advanceLine(st.sheet, st.mid, document_->at(index).text, run);
    const auto* line = std::get_if<QString>(&advanced);
    if (!line) {
        beep();
        return;
    }
    addDrawableLine(typedItem(*line));
}

void Form1::copyClick()
{
    const int index = ui.plotList->listIndex();
    const QString text = index >= 0 && index < document_->size() ? document_->at(index).text
                                                                  : copyText(items(), index);
    if (text.isEmpty()) {
        beep();
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

void Form1::pasteClick()
{
    PasteReading pasted = readPastedText(QGuiApplication::clipboard()->text());
    if (pasted.items.isEmpty() && pasted.refused.isEmpty() && pasted.undrawable.isEmpty()) {
        beep();
        return;
    }
    if (!pasted.items.isEmpty()) {
        // All or nothing: a plot larger than a plot file could not be saved and loaded.
        if (!document_->fits(pasted.rows.bytes)) {
            message(tr("Nothing was pasted: the plot would be larger than a plot file can be (64 MiB)."));
            return;
        }
        plotChanged(document_->append(std::move(pasted.rows)));
    }
    const QString refusal = pasteMessage(pasted);
    if (!refusal.isEmpty())
        message(refusal);
}

void Form1::undoClick()
{
    SheetView::Batch once(*sheet_);
    if (const PlotSnapshot* s = history_.undo(*document_))
        restore(*s);
    else
        beep();
}

void Form1::redoClick()
{
    SheetView::Batch once(*sheet_);
    if (const PlotSnapshot* s = history_.redo(*document_))
        restore(*s);
    else
        beep();
}

void Form1::plotChanged(ListEdit edit) { history_.push(std::move(edit), snapshot()); }

PlotSnapshot Form1::snapshot() const
{
    PlotSnapshot s;
    s.latDeg = ui.Lat[0]->text();
    s.latMin = ui.Lat[1]->text();
    s.latNam = ui.latNam->caption();
    s.lonDeg = ui.Lon[0]->text();
    s.lonMin = ui.Lon[1]->text();
    s.lonNam = ui.lonNam->caption();
    s.mid = st.mid;
    s.refText = st.refText;
    s.refX = st.refX;
    s.refY = st.refY;
    s.refLat = st.refLat;
    s.refLon = st.refLon;
    s.refMarkShown = !ui.RefHilite->isHidden();
    s.refLabel = ui.lblRefPoint->caption();
    return s;
}

void Form1::restore(const PlotSnapshot& s)
{
    ui.plotList->setListIndex(-1);
    ui.Lat[0]->setText(s.latDeg);
    ui.Lat[1]->setText(s.latMin);
    ui.latNam->setCaption(s.latNam);
    ui.Lon[0]->setText(s.lonDeg);
    ui.Lon[1]->setText(s.lonMin);
    ui.lonNam->setCaption(s.lonNam);
    st.mid = s.mid;
    st.refText = s.refText;
    st.refX = s.refX;
    st.refY = s.refY;
    st.refLat = s.refLat;
    st.refLon = s.refLon;
    placeRefHilite();
    ui.RefHilite->setVisible(s.refMarkShown);
    ui.lblRefPoint->setCaption(s.refLabel);
    // Drawn even while a mid box has the focus (Undo from a menu): the boxes now hold
    // the values drawn, and leaving them applies the same again.
    st.midEditing = false;
    sheet_->draw();
}

} // namespace varnaby
