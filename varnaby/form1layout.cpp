// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the plotting window at their designed places, sizes (twips, relative
// to their container), captions, colours and fonts, and the Tab order.
#include "varnaby/form1.h"

#include <QCoreApplication>
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/surface/color.h"
#include "suite/fonts.h"
#include "suite/formbuild.h"
#include "platform/controls/frame.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/listview.h"
#include "platform/picturebox.h"
#include "platform/controls/popupmenu.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/textbox.h"
#include "platform/controls/twips.h"
#include "platform/controls/widgetcolors.h"
#include "suite/formzoom.h"
#include "varnaby/symbolpicture.h"

namespace varnaby {

namespace {

// Creates the window's controls and sets their starting state. The small helpers each make one
// kind of control from twips and a literal caption, and buildControls calls them from the outside
// in, because a frame must exist before it can be the parent of its contents. The pointers are
// kept in ui, through which the rest of the form reaches the controls. The symbol pictures and the
// Tab order come last, since they use controls made earlier.
constexpr platform::Color formBack = platform::rgb(192, 192, 192);
// Shared by the reference box's border, the reference caption and the REF button, so that what
// belongs to the reference point has one colour.
constexpr platform::Color red = platform::rgb(255, 0, 0);
constexpr platform::Color darkRed = platform::rgb(128, 0, 0);
using platform::twipsPerInch;


// The name is a QString because control arrays supply theirs through elementName. The text goes in
// untranslated, as a value the user overwrites.
platform::TextBox* textBox(QWidget* parent, const QString& name, double l, double t, double w, double h,
                           const char* text)
{
    return suite::makeControl<platform::TextBox>(parent, l, t, w, h, name, QString::fromLatin1(text));
}

// The caption is translated here, in the context tr() uses for this class. Callers wrap the
// literal in QT_TR_NOOP so that the translation tools find it; without that the caption would have
// no entry to look up.
platform::Button* button(QWidget* parent, const char* name, double l, double t, double w, double h,
                         const char* caption)
{
    return suite::makeControl<platform::Button>(parent, l, t, w, h, QString::fromLatin1(name),
                                                QCoreApplication::translate("varnaby::Form1", caption));
}

// A button whose caption is a letter the window reads back (a hemisphere, toward or
// away): a value, never translated.
platform::Button* letterButton(QWidget* parent, const char* name, double l, double t, double w, double h,
                               const char* letter)
{
    return suite::makeControl<platform::Button>(parent, l, t, w, h, QString::fromLatin1(name), QString::fromLatin1(letter));
}

// An empty caption bypasses the translation and gives an empty string; the frames without a title
// rely on this.
platform::Frame* frame(QWidget* parent, const char* name, double l, double t, double w, double h,
                       const char* caption)
{
    return suite::makeControl<platform::Frame>(parent, l, t, w, h, QString::fromLatin1(name),
                                               *caption ? QCoreApplication::translate("varnaby::Form1", caption) : QString());
}

// Takes an empty caption as frame does, for a label whose text is set while the program runs, such
// as the read-out.
platform::Label* label(QWidget* parent, const char* name, double l, double t, double w, double h,
                       const char* caption)
{
    return suite::makeControl<platform::Label>(parent, l, t, w, h, QString::fromLatin1(name),
                                               *caption ? QCoreApplication::translate("varnaby::Form1", caption) : QString());
}

// Degrees and minutes boxes with their hemisphere button, as the mid frames and the
// entry share them: lefts 240 and 840, the button at buttonLeft.
platform::Button* anglePair(QWidget* parent, platform::ControlArray<platform::TextBox>& boxes, double top,
                            double minutesWidth, const char* deg, const char* min, const char* buttonName,
                            double buttonLeft, const char* letter)
{
    // Element 0 is degrees and element 1 minutes, the indexes that entry() reads. In both layouts
    // used here the button starts 15 twips, one pixel at 96 per inch, before the minutes box ends:
    // 840 + 375 = 1215 against 1200, and 840 + 615 = 1455 against 1440.
    boxes.add(0, textBox(parent, boxes.elementName(0), 240, top, 495, 285, deg));
    boxes.add(1, textBox(parent, boxes.elementName(1), 840, top, minutesWidth, 285, min));
    return letterButton(parent, buttonName, buttonLeft, top, 255, 285, letter);
}

} // namespace

void Form1::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Varnaby"));
    setFont(suite::designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    platform::setBackColor(this, formBack);

    // The sheet starts 45 twips outside the window's left edge and ends at 5850, so it reaches 15
    // twips under the panel that begins at 5835.
    ui.pic = suite::makeControl<platform::PictureBox>(this, -45, 0, 5895, 6855, QStringLiteral("pic"));
    platform::PictureBox* pic = ui.pic;
    pic->setAutoRedraw(true);
    pic->setBackColor(platform::rgb(255, 255, 255));
    const QFont modern = suite::designFont(QStringLiteral("Modern"), 8.25, false);
    pic->setFont(modern);
    pic->surface().setFont(modern);
    pic->setPointer(platform::PictureBox::Pointer::Crosshair);

    // Designed in twips; pic measures its children in inches once start-up scales it.
    ui.RefHilite = new platform::ShapeControl(pic, QStringLiteral("RefHilite"),
                                              platform::ShapeControl::RoundedRectangle, pic);   // owned by pic
    // A first place only: placeRefHilite moves the box to the reference point and gives it the
    // same size, 630 by 540 twips. The bounds are in inches, so 630 / 1440 = 0.4375.
    ui.RefHilite->setBounds(1335 / twipsPerInch, 2970 / twipsPerInch, 630 / twipsPerInch, 540 / twipsPerInch);
    ui.RefHilite->setBorderColor(red);
    ui.RefHilite->hide();

    ui.lblRefPoint = label(pic, "lblRefPoint", 2115, 30, 3600, 345, QT_TR_NOOP("Ref Pt:"));
    // Lets the sheet show through, as the label lies over the top of the plot.
    ui.lblRefPoint->setTransparent(true);
    ui.lblRefPoint->setFont(suite::designFont(QStringLiteral("MS Serif"), 9.75, true));
    platform::setForeColor(ui.lblRefPoint, red);

    ui.rangeLine = new platform::LineControl(pic, QStringLiteral("Line1"), pic);   // owned by pic
    // These ends are placeholders; handlePointer sets both from the reference point and the
    // pointer.
    ui.rangeLine->setPoints(765 / twipsPerInch, 1395 / twipsPerInch, 2714 / twipsPerInch, 2640 / twipsPerInch);
    ui.rangeLine->hide();

    // Parent of the frames, the list and the buttons beside the sheet, so their coordinates count
    // from its corner and not from the window's.
    ui.controlPanel = frame(this, "Frame3D5", 5835, 0, 3615, 6855, "");
    QWidget* panel = ui.controlPanel;

    ui.midLatFrame = frame(panel, "Frame3D1", 240, 120, 1575, 855, QT_TR_NOOP("Mid Lat"));
    // The mid values start at 38 0 N and, below, 122 0 W. These are real contents of the boxes,
    // not hints.
    ui.latNam = anglePair(ui.midLatFrame, ui.Lat, 360, 375, "38", "0", "latNam", 1200, "N");
    ui.midLonFrame = frame(panel, "Frame3D2", 1920, 120, 1575, 855, QT_TR_NOOP("Mid Lon"));
    ui.lonNam = anglePair(ui.midLonFrame, ui.Lon, 360, 375, "122", "0", "lonNam", 1200, "W");

    ui.plotList = suite::makeControl<platform::ListView>(panel, 255, 1035, 3255, 1005, QStringLiteral("List1"));
    ui.clearButton = button(panel, "Command1", 405, 2190, 735, 300, QT_TR_NOOP("Clear"));
    ui.cDelete = button(panel, "cDelete", 1245, 2190, 1515, 300, QT_TR_NOOP("Delete Item"));
    ui.cRef = button(panel, "cRef", 2835, 2190, 520, 300, QT_TR_NOOP("REF"));
    platform::setBackColor(ui.cRef, red);

    ui.Position = frame(panel, "Position", 240, 2580, 3255, 1215, QT_TR_NOOP("Position"));
    QWidget* position = ui.Position;
    ui.posLatLabel = label(position, "Label1", 8, 360, 255, 255, QT_TR_NOOP("L"));
    ui.posLonLabel = label(position, "Label2", 8, 720, 255, 255, QT_TR_NOOP("Lo"));
    // "Deg" and "Min" are ordinary text in the boxes, so entry() returns these words until
    // something else is written there.
    ui.posLatNam = anglePair(position, ui.posLat, 360, 615, "Deg", "Min", "posLatNam", 1440, "N");
    ui.posLonNam = anglePair(position, ui.posLon, 720, 615, "Deg", "Min", "posLonNam", 1440, "W");
    ui.symPick = button(position, "symPick", 2025, 150, 1080, 285, QT_TR_NOOP("Symbol"));
    // The index of each image is its PlotSymbol value, and the loop ends at Dot, so a symbol
    // numbered after Dot would get no image. The images lie on one another at the same place; only
    // one should be visible at a time, at first the cross.
    for (int k = 0; k <= int(PlotSymbol::Dot); ++k) {
        platform::ImageControl* image = ui.symbolImages.create(k, position);
        platform::place(image, 2310, 390, 480, 480);
        image->setVisible(k == int(PlotSymbol::Cross));
    }
    // A control array with the single element 0, which is why the Tab order names plotPosition[0].
    ui.plotPosition.add(0, button(position, "plotPosition_0", 2085, 840, 975, 300, QT_TR_NOOP("Plot")));

    ui.plottingFrame = frame(panel, "Frame3D3", 240, 3810, 3255, 975, QT_TR_NOOP("Plotting"));
    QWidget* plotting = ui.plottingFrame;
    // Like the position boxes, this one and the azimuth box start with a word in them instead of a
    // number.
    ui.intercept = textBox(plotting, QStringLiteral("intercept"), 240, 255, 615, 285, "a");
    ui.intDirection = letterButton(plotting, "intDirection", 840, 255, 255, 285, "A");
    ui.azimuth = textBox(plotting, QStringLiteral("azimuth"), 1200, 255, 615, 285, "Zn");
    ui.PlotIntercept = button(plotting, "PlotIntercept", 2115, 135, 930, 300, QT_TR_NOOP("Intercept"));
    ui.PlotVector = button(plotting, "PlotVector", 2115, 480, 930, 300, QT_TR_NOOP("Vector"));
    ui.cMoveTo = button(plotting, "cMoveTo", 525, 600, 930, 270, QT_TR_NOOP("Move To"));

    ui.cursorFrame = frame(panel, "Frame3D4", 240, 4815, 3255, 885, QT_TR_NOOP("Cursor"));
    // Tall enough for two lines, as handlePointer writes the position on the first and range and
    // bearing on the second.
    ui.readout = label(ui.cursorFrame, "readout", 90, 240, 3075, 510, "");

    // Starts 60 twips above the end of the cursor frame (4815 + 885 = 5700). Being created later,
    // it lies on top there; the read-out ends at 4815 + 240 + 510 = 5565 and stays clear of it.
    ui.fileFrame = frame(panel, "Frame3D6", 240, 5640, 3255, 705, "");
    QWidget* files = ui.fileFrame;
    ui.cSave = button(files, "cSave", 135, 240, 735, 375, QT_TR_NOOP("Save"));
    ui.cLoad = button(files, "cLoad", 915, 240, 735, 375, QT_TR_NOOP("Load"));
    ui.printThePlot = button(files, "printThePlot", 1680, 240, 735, 375, QT_TR_NOOP("Print"));
    ui.quitButton = button(files, "Command2", 2445, 240, 735, 375, QT_TR_NOOP("Quit"));

    ui.cTest = button(panel, "cTest", 180, 6360, 975, 405, QT_TR_NOOP("Test(0)"));
    ui.cTest->hide();
    ui.ShowRef = suite::makeControl<platform::CheckBox>(panel, 1335, 6450, 1905, 270, QStringLiteral("ShowRef"),
                                          tr("Show Reference"));
    platform::setForeColor(ui.ShowRef, darkRed);
    // Ticked from the start, so the box appears with the first reference point that is chosen.
    ui.ShowRef->setValue(platform::CheckValue::Checked);

    // The two entries that are marks stay as they are; the named ones are translated.
    ui.mnuSymbol = new platform::PopupMenu(this, QStringLiteral("mnuSym"),
                                           {QStringLiteral("+"), tr("Fix"), tr("DR"), tr("EP"), tr("KP"), QStringLiteral(".")},
                                           QStringLiteral("mnuSymbol"));   // owned by this form
    // Needs the images made in the loop above, and arrangeTabOrder needs every control it lists,
    // so both calls belong at the end.
    drawSymbolPictures();
    arrangeTabOrder();
}

// The symbol pictures at the window's zoom (varnaby/symbolpicture.h).
void Form1::drawSymbolPictures()
{
    // zoom_ can still be null when buildControls calls this; the pictures are then drawn at 1.0.
    // Zoom and pixel ratio are read at the call, so a later change of either needs another call.
    const double zoom = zoom_ ? zoom_->zoom() : 1.0;
    for (int k = 0; k <= int(PlotSymbol::Dot); ++k)
        ui.symbolImages[k]->setPicture(symbolPictureAt(PlotSymbol(k), zoom, devicePixelRatioF()));
}

// Reading order: the mid values, the list and its buttons, the entry, the plotting
// fields, the file buttons, then the test button and the check box.
void Form1::arrangeTabOrder()
{
    // A new control that takes the focus must be entered here to get its place in the chain. The
    // hidden cTest may stay in the list, since Qt passes over hidden widgets when tabbing.
    QWidget* const order[] = {
        ui.Lat[0],        ui.Lat[1],       ui.latNam,        ui.Lon[0],         ui.Lon[1],
        ui.lonNam,        ui.plotList,        ui.clearButton,      ui.cDelete,        ui.cRef,
        ui.symPick,       ui.posLat[0],    ui.posLat[1],     ui.posLatNam,      ui.posLon[0],
        ui.posLon[1],     ui.posLonNam,    ui.plotPosition[0], ui.PlotIntercept, ui.intercept,
        ui.intDirection,  ui.azimuth,      ui.PlotVector,    ui.cMoveTo,        ui.cSave,
        ui.cLoad,         ui.printThePlot, ui.quitButton,      ui.cTest,          ui.ShowRef,
    };
    // Each call links one neighbouring pair, so 30 entries take 29 calls, and i + 1 keeps the last
    // one inside the array. Qt needs the pairs in chain order; made out of order, later calls
    // would break earlier links.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    // The sheet takes no keyboard focus.
    ui.pic->setFocusPolicy(Qt::NoFocus);
}

} // namespace varnaby
