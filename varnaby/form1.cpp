// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/form1.h"

#include <algorithm>
#include <utility>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/surface/color.h"
#include "platform/surface/drawingsurface.h"
#include "platform/controls/frame.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/listview.h"
#include "platform/messages.h"
#include "numbers/numbertext.h"
#include "platform/picturebox.h"
#include "platform/controls/popupmenu.h"
#include "platform/programenv.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/textbox.h"
#include "platform/controls/twips.h"
#include "varnaby/entrychecks.h"
#include "varnaby/sheetview.h"
#include "suite/standardkeys.h"
#include "suite/formzoom.h"

namespace varnaby {

namespace {

// The designed window is 9465 twips wide; the client area leaves a 3-pixel border on
// each side and is tall enough for the sheet and the panel (6855 twips) whole.
constexpr double clientWidthTw = 9465 - 2 * 45;
constexpr double clientHeightTw = 6855;
using platform::twipsPerInch;

// Any caption other than `first`, an empty one included, gives `first`; so "N" gives "S", and "S"
// gives "N".
QString toggled(const QString& caption, const char* first, const char* second)
{
    return caption == QLatin1String(first) ? QString::fromLatin1(second) : QString::fromLatin1(first);
}

void toggleNS(platform::Button* b) { b->setCaption(toggled(b->caption(), "N", "S")); }
void toggleWE(platform::Button* b) { b->setCaption(toggled(b->caption(), "W", "E")); }

void selectAllText(platform::TextBox* box)
{
    box->setSelStart(0);
    box->setSelLength(int(box->text().size()));
}

// Hides the rubber band when the pointer comes over the panel.
class PanelPointerFilter : public QObject {
public:
    // The line is borrowed, not owned; it has to live as long as events can reach this filter.
    PanelPointerFilter(QObject* parent, platform::LineControl* line) : QObject(parent), line_(line) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Enter)
            line_->hide();
        // The event is passed on to the base class, so hiding the line does not take it away from
        // the panel.
        return QObject::eventFilter(watched, event);
    }

private:
    platform::LineControl* line_;
};

} // namespace

QString programVersion() { return QStringLiteral("15 July 2014"); }

Form1::Form1(const QString& commandLine, QWidget* parent)
    : QWidget(parent)
{
    // The order matters: the list and the sheet view need the controls, the sheet view needs the
    // document, and load() draws through the sheet view and looks up an action made in
    // connectEvents().
    buildControls();
    document_ = new PlotDocument(this);   // owned by this form
    ui.plotList->setModel(document_);
    // Messages of the sheet go through message(), which looks up the hook at each call, so a hook
    // replaced after construction takes effect here too.
    sheet_ = new SheetView(*ui.pic, *document_, st.sheet, st.mid, tr("Version: %1").arg(programVersion()),
                           [this](const QString& text) { message(text); }, this);   // owned by this form
    resize(platform::twipsToPixels(clientWidthTw), platform::twipsToPixels(clientHeightTw));
    connectEvents();
    load(commandLine);
}

Form1::~Form1() = default;

QPrinter& Form1::printer()
{
    // Made at the first call and kept, so later calls get the same printer with whatever settings
    // it has by then.
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void Form1::connectEvents()
{
    using platform::Button;
    using platform::TextBox;

    connect(ui.quitButton, &Button::click, this, &Form1::quitClick);
    for (bool latitude : {true, false}) {
        const auto& boxes = latitude ? ui.Lat : ui.Lon;
        boxes.forEach([&](int index, TextBox* box) {
            // The handlers inside capture box, latitude and index by value, because they run long
            // after this loop's variables are gone.
            connect(box, &TextBox::change, this, [this, box] { midChange(box); });
            // A paste the box cannot hold leaves it as it was, where the typing filter
            // would empty it and leaving the box would apply 0.
            box->setPasteCheck([](const QString& text) { return numbers::isNumber(text); });
            connect(box, &TextBox::pasteRefused, this, &Form1::beep);
            connect(box, &TextBox::gotFocus, this, [this, box] { midGotFocus(box); });
            connect(box, &TextBox::lostFocus, this, [this, latitude, index] { midLostFocus(latitude, index); });
        });
        const auto& entries = latitude ? ui.posLat : ui.posLon;
        entries.forEach([&](int index, TextBox* box) {
            connect(box, &TextBox::gotFocus, this, [box] { selectAllText(box); });
            connect(box, &TextBox::lostFocus, this, [this, latitude, index] { entryLostFocus(latitude, index); });
        });
    }
    // The caption has to change first: applyMidLat() reads the letter back from the button.
    connect(ui.latNam, &Button::click, this, [this] {
        toggleNS(ui.latNam);
        applyMidLat();
    });
    connect(ui.lonNam, &Button::click, this, [this] {
        toggleWE(ui.lonNam);
        applyMidLon();
    });
    // The entry's letters only change their caption; unlike the mid letters they apply nothing to
    // the sheet.
    connect(ui.posLatNam, &Button::click, this, [this] { toggleNS(ui.posLatNam); });
    connect(ui.posLonNam, &Button::click, this, [this] { toggleWE(ui.posLonNam); });
    for (TextBox* box : {ui.azimuth, ui.intercept})
        connect(box, &TextBox::gotFocus, this, [box] { selectAllText(box); });
    connect(ui.intDirection, &Button::click, this, [this] {
        ui.intDirection->setCaption(ui.intDirection->caption() == QLatin1String("A") ? QStringLiteral("T")
                                                                                      : QStringLiteral("A"));
    });
    connect(ui.symPick, &Button::click, ui.mnuSymbol, &platform::PopupMenu::popUp);
    connect(ui.mnuSymbol, &platform::PopupMenu::click, this, [this](int index) {
        // An index that stands for no symbol leaves the current choice as it is.
        if (const auto symbol = plotSymbolOf(index))
            chooseSymbol(*symbol);
    });
    ui.plotPosition.connectEach(&Button::click, this, [this](int) { plotPositionEntry(); });
    connect(ui.PlotIntercept, &Button::click, this, [this] { plotLineItem(ItemKind::Intercept); });
    connect(ui.PlotVector, &Button::click, this, [this] { plotLineItem(ItemKind::Vector); });
    connect(ui.cMoveTo, &Button::click, this, &Form1::moveToClick);
    connect(ui.cDelete, &Button::click, this, &Form1::deleteItem);
    connect(ui.clearButton, &Button::click, this, &Form1::clearItems);
    connect(ui.cRef, &Button::click, this, [this] {
        const int index = ui.plotList->listIndex();
        // With no valid selection the button does nothing, and the reference stays where it was.
        if (index >= 0 && index < document_->size())
            setReferenceFromItem(document_->at(index).text);
    });
    connect(ui.plotList, &platform::ListView::dblClick, this, &Form1::takeBackItem);
    connect(ui.ShowRef, &platform::CheckBox::click, this, &Form1::showRefClick);
    connect(ui.pic, &platform::PictureBox::mouseDown, this, &Form1::mouseDown);
    connect(ui.pic, &platform::PictureBox::mouseMove, this, &Form1::handlePointer);
    connect(ui.pic, &platform::PictureBox::mouseUp, this, &Form1::mouseUp);
    ui.controlPanel->installEventFilter(new PanelPointerFilter(ui.controlPanel, ui.rangeLine));   // owned by the panel
    connect(ui.cSave, &Button::click, this, &Form1::savePlot);
    connect(ui.cLoad, &Button::click, this, &Form1::loadPlot);
    connect(ui.printThePlot, &Button::click, this, &Form1::printPlot);
    connect(ui.cTest, &Button::click, this, &Form1::selfTestStep);

    buildActions();
    setToolTips();
}

void Form1::load(const QString& commandLine)
{
    ui.RefHilite->hide();
    ui.lblRefPoint->setCaption(QString());
    // The factor divides the paper size: a sheet 6.98 inches wide at 1 is about 3.03 inches wide
    // at 2.3. The layout must be set before the mid values are applied, as they may cause a draw.
    layoutSheet(2.3f);
    ui.pic->surface().setScaleMode(platform::ScaleMode::Inches);
    // Latitude and longitude would each draw the sheet; while held they only note that a draw is
    // due, and one draw follows for both.
    holdSheetDraws_ = true;
    applyMidLat();
    applyMidLon();
    holdSheetDraws_ = false;
    // Reads the note and clears it in one step. If neither mid value differed from the stored one,
    // nothing is drawn here.
    if (std::exchange(sheetDrawHeld_, false))
        sheet_->draw();
    referenceAtCentre();
    if (commandLine.toUpper().contains(QLatin1String("TEST"))) {
        ui.cTest->show();
        suite::windowAction(*this, "actionSelfTest")->setVisible(true);
    }
    // Comes last, so that the history starts from the state with the mid values and the reference
    // already set.
    history_.clear(snapshot());
}

// ---- the sheet ------------------------------------------------------------------------

void Form1::layoutSheet(float s) { st.sheet = varnaby::layoutSheet(s); }

void Form1::applyMidLat()
{
    applyMidAngle(ui.Lat, *ui.latNam, clampMidLat, st.mid.midLat, st.mid.midLatHem);
}

void Form1::applyMidLon()
{
    applyMidAngle(ui.Lon, *ui.lonNam, normalizeLon, st.mid.midLon, st.mid.midLonHem);
}

// Shared by both mid values: box 0 holds degrees and box 1 minutes, so 38 and 30 give 38.5. `mid`
// and `hemisphere` refer to the fields of st.mid and are written in place.
void Form1::applyMidAngle(const platform::ControlArray<platform::TextBox>& boxes, const platform::Button& letterButton,
                          double (*limit)(double), float& mid, QString& hemisphere)
{
    // Narrowed to float before comparing, because `mid` is a float: 37 degrees 10 minutes as a
    // double would never equal its stored value and would count as a change each time.
    const float value = toFloat(numbers::numberOfText(boxes[0]->text())
                                + numbers::numberOfText(boxes[1]->text()) / 60);
    const QString letter = letterButton.caption();
    // Leaving a box without a real change ends here: no draw, no new reference and no
    // plotChanged().
    if (value == mid && letter == hemisphere)
        return;
    float v = value;
    // `limit` serves only as a test: a value it would alter is replaced by 0, not by the limited
    // value. The negated comparison also catches NaN, which equals nothing.
    if (!(limit(v) == v)) {
        beep();
        boxes[0]->setText(QStringLiteral("0"));
        boxes[1]->setText(QStringLiteral("0"));
        v = 0;
    }
    // Stored before the reference is replaced and the sheet drawn, so that both follow the new
    // values. After a reset to 0 the button's letter still applies.
    mid = v;
    hemisphere = letter;
    replaceReference();
    // Drawn whatever has the focus: the sheet always shows the values applied.
    if (holdSheetDraws_)
        sheetDrawHeld_ = true;
    else
        sheet_->draw();
    plotChanged();
}

void Form1::drawSheet()
{
    // Skipped while a mid box has the focus, since its text may be half typed, and when no window
    // is shown. applyMidAngle() does not pass through here.
    if (st.midEditing || windowless_)
        return;
    sheet_->draw();
}

int Form1::sheetDrawCount() const { return sheet_->draws(); }

void Form1::setWindowless()
{
    windowless_ = true;
    sheet_->setShown(false);
}

void Form1::zoomChanged()
{
    // The symbol pictures and the menu follow the zoom even without a window; only the sheet draw
    // is left out.
    zoomSymbols();
    if (!windowless_)
        sheet_->draw();
}

void Form1::zoomSymbols()
{
    drawSymbolPictures();
    // Starts from the unzoomed font, not the menu's current one, so that zooms do not multiply: 10
    // points become 15 at 1.5 and then 20 at 2, not 30. A font sized in pixels reports -1 points
    // and is left alone.
    QFont menuFont = symbolMenuFont_;
    if (menuFont.pointSizeF() > 0)
        menuFont.setPointSizeF(menuFont.pointSizeF() * zoom_->zoom());
    ui.mnuSymbol->menu()->setFont(menuFont);
}

SheetMedium Form1::screenMedium() const { return sheet_->screenMedium(); }

void Form1::redrawItems() { sheet_->drawItems(); }

void Form1::writeEntry(const EntryTexts& e)
{
    ui.posLat[0]->setText(e.latDeg);
    ui.posLat[1]->setText(e.latMin);
    ui.posLatNam->setCaption(e.latNam);
    ui.posLon[0]->setText(e.lonDeg);
    ui.posLon[1]->setText(e.lonMin);
    ui.posLonNam->setCaption(e.lonNam);
}

// ---- events -----------------------------------------------------------------------------

void Form1::midChange(platform::TextBox* box)
{
    // Text that is not a number empties the whole box, not just the last character typed.
    if (!numbers::isNumber(box->text()))
        box->setText(QString());
}

void Form1::midGotFocus(platform::TextBox* box)
{
    st.midEditing = true;
    selectAllText(box);
}

void Form1::midLostFocus(bool latitude, int index)
{
    // Cleared before the values are applied, so that drawSheet() works again from here on.
    st.midEditing = false;
    platform::TextBox* box = (latitude ? ui.Lat : ui.Lon)[index];
    const CheckedText c = index == 0 ? checkDegrees(box->text(), latitude ? 90 : 180) : checkMidMinutes(box->text());
    if (c.beep)
        beep();
    // The corrected text must be in the box before applying, which reads the boxes: with 38
    // degrees, minutes of 45 become 40 and the mid latitude 38.6667.
    box->setText(c.text);
    if (latitude)
        applyMidLat();
    else
        applyMidLon();
}

void Form1::entryLostFocus(bool latitude, int index)
{
    // Only the box is corrected; the entry reaches the sheet when a button plots it.
    platform::TextBox* box = (latitude ? ui.posLat : ui.posLon)[index];
    const CheckedText c = index == 0 ? checkEntryDegrees(box->text(), latitude ? 90 : 180)
                                     : checkEntryMinutes(box->text());
    if (c.beep)
        beep();
    box->setText(c.text);
}


void Form1::chooseSymbol(PlotSymbol symbol)
{
    // Hiding the old picture before showing the new one keeps the picture visible when the same
    // symbol is chosen again.
    ui.symbolImages[int(st.symbol)]->hide();
    st.symbol = symbol;
    ui.symbolImages[int(symbol)]->show();
}

void Form1::quitClick()
{
    if (!mayQuit())
        return;
    // The window closes inside the hook, and its close must not ask again.
    quitting_ = true;
    hooks_.quit();
    quitting_ = false;
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing the window directly asks here; after quitClick() the question has been answered
    // already. An ignored event keeps the window open.
    if (!quitting_ && !mayQuit()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
    // The guide goes with the window, so that the program ends.
    suite::closeOwnedWindows(*this);
}

bool Form1::hasUnsavedWork() const
{
    // A plot without items counts as nothing to lose, even if the mid values have changed since
    // the last save.
    return !document_->isEmpty() && !history_.isAtSaved();
}

bool Form1::mayQuit()
{
    if (!hasUnsavedWork())
        return true;
    switch (platform::askSaveDiscardCancel(this, tr("Save the plot before quitting?"),
                                           tr("Varnaby"))) {
    case platform::SaveAnswer::Save:
        // Quitting goes on only if savePlot() returns true; otherwise the window stays open with
        // the plot.
        return savePlot();
    case platform::SaveAnswer::Discard:
        return true;
    case platform::SaveAnswer::Cancel:
        break;
    }
    return false;
}

// ---- messages -------------------------------------------------------------------------

void Form1::message(const QString& text)
{
    // The hook decides where the text goes: a run with an export or a screenshot replaces it to
    // write to the error stream instead of opening a box.
    hooks_.message(this, text);
}

void Form1::beep()
{
    hooks_.beep();
}

bool Form1::ask(const QString& text)
{
    return hooks_.ask(this, text);
}

} // namespace varnaby
