// SPDX-License-Identifier: GPL-3.0-or-later
// What each control of the diagram window is, as its tooltip and as a screen reader's
// name; the buttons that run an action carry the action's tip and key.
#include "orlinde/form1.h"

#include <QAction>
#include <QCoreApplication>
#include "platform/controls/button.h"
#include "orlinde/diagraminputs.h"
#include "orlinde/displaymodes.h"
#include "platform/picturebox.h"
#include "suite/accessiblenames.h"
#include "suite/tooltips.h"

namespace orlinde {

namespace {

// Ties a control, found by its objectName, to the English text of its tip. Both fields point at
// string literals, so the table is plain static data that needs no window and no translator when
// it is set up. QT_TRANSLATE_NOOP leaves each text as it is and only marks it for the catalogue;
// the translation is looked up in setToolTips(), in the language in force at that call.
struct TipRow {
    // Nothing at compile time checks the name against the form: a control renamed there must be
    // renamed here and in nameRows too. The match is exact and minds case, so "Lat" and
    // "latScroll" are two controls, and "t" is not "T".
    const char* control;   // objectName
    // The text is also the key of its translation. Reword it here and the catalogue's old entry no
    // longer matches, so the new English shows until it is translated again.
    const char* tip;
};

// Labels name their field; the Zn/Ho and Lat/Dec captions change with the display
// mode, so their tips name every meaning.
const TipRow tipRows[] = {
    {"drawEllipse", QT_TRANSLATE_NOOP("orlinde::Form1", "Draw the hour and vertical circles as ellipses")},
    {"Command5", QT_TRANSLATE_NOOP("orlinde::Form1", "Quit the program")},
    {"Command6", QT_TRANSLATE_NOOP("orlinde::Form1", "Print a blank work sheet")},
    {"Frame3D3", QT_TRANSLATE_NOOP("orlinde::Form1", "The body, the time and the observer's position")},
    {"body", QT_TRANSLATE_NOOP("orlinde::Form1", "The body observed: Sun, Moon, a planet or a star")},
    {"Label7", QT_TRANSLATE_NOOP("orlinde::Form1", "The body observed")},
    {"U", QT_TRANSLATE_NOOP("orlinde::Form1", "Universal time")},
    {"UT", QT_TRANSLATE_NOOP("orlinde::Form1", "Universal time, hh:mm:ss")},
    {"shaLabel", QT_TRANSLATE_NOOP("orlinde::Form1", "Sidereal hour angle of the star")},
    {"SHA", QT_TRANSLATE_NOOP("orlinde::Form1", "Sidereal hour angle of the star, in degrees")},
    {"Label5", QT_TRANSLATE_NOOP("orlinde::Form1", "Latitude (L1, the starting latitude, in the great-circle view)")},
    {"Lat", QT_TRANSLATE_NOOP("orlinde::Form1", "Latitude, e.g. 38N (L1 in the great-circle view)")},
    {"latScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Move the latitude by whole degrees")},
    {"Label6", QT_TRANSLATE_NOOP("orlinde::Form1", "Longitude")},
    {"lon", QT_TRANSLATE_NOOP("orlinde::Form1", "Longitude, e.g. 122W")},
    {"lonScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Move the longitude by whole degrees")},
    {"Frame3D2", QT_TRANSLATE_NOOP("orlinde::Form1", "The equator system: meridian angle and declination")},
    {"Label4", QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian angle t, local hour angle, or DLo in the great-circle view")},
    {"t", QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian angle, e.g. 060E (or LHA, or DLo in the great-circle view)")},
    {"tscroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Move the meridian angle by whole degrees")},
    {"Label3", QT_TRANSLATE_NOOP("orlinde::Form1", "Declination (L2, the destination's latitude, in the great-circle view)")},
    {"Dec", QT_TRANSLATE_NOOP("orlinde::Form1", "Declination, e.g. 20S (L2 in the great-circle view)")},
    {"decScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Move the declination by whole degrees")},
    {"LHA", QT_TRANSLATE_NOOP("orlinde::Form1", "Type the local hour angle in place of the meridian angle")},
    {"hideEquator", QT_TRANSLATE_NOOP("orlinde::Form1", "Hide the equator system's circles")},
    {"drawVertConstruct", QT_TRANSLATE_NOOP("orlinde::Form1", "Show the construction of the hour circle")},
    {"Frame3D1", QT_TRANSLATE_NOOP("orlinde::Form1", "The horizon system: azimuth and altitude")},
    {"Label1", QT_TRANSLATE_NOOP("orlinde::Form1", "Azimuth Zn (initial course Cn in the great-circle view)")},
    {"Z", QT_TRANSLATE_NOOP("orlinde::Form1", "Azimuth in degrees, e.g. 030 (Cn in the great-circle view)")},
    {"zscroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Move the azimuth by whole degrees")},
    {"Label2", QT_TRANSLATE_NOOP("orlinde::Form1", "Observed altitude Ho (co-D in the great-circle view)")},
    {"Ho", QT_TRANSLATE_NOOP("orlinde::Form1", "Altitude in degrees, e.g. 20 (co-D in the great-circle view)")},
    {"HScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Move the altitude by whole degrees")},
    {"hideHorizon", QT_TRANSLATE_NOOP("orlinde::Form1", "Hide the horizon system's circles")},
    {"distance", QT_TRANSLATE_NOOP("orlinde::Form1", "The great-circle distance")},
    {"drawHrConstruct", QT_TRANSLATE_NOOP("orlinde::Form1", "Show the construction of the vertical circle")},
    {"pic", QT_TRANSLATE_NOOP("orlinde::Form1", "The diagram: drag to read an azimuth (left button) or a meridian angle (right button); "
            "Shift, Ctrl or Alt writes it into Zn or t")},
    {"lblTheta", QT_TRANSLATE_NOOP("orlinde::Form1", "The angle the guide line marks")},
};

// What a screen reader says for each control, by what it is; the tips above, where they
// say more, become the descriptions. The captions that change with the mode keep the
// meridian-diagram names, the tips name the others.
const suite::AccessibleNameRow nameRows[] = {
    {"drawEllipse", QT_TRANSLATE_NOOP("orlinde::Form1", "Draw circles as ellipses")},
    {"Command5", QT_TRANSLATE_NOOP("orlinde::Form1", "Quit")},
    {"Command6", QT_TRANSLATE_NOOP("orlinde::Form1", "Blank form")},
    {"Command4", QT_TRANSLATE_NOOP("orlinde::Form1", "Print")},
    {"display", QT_TRANSLATE_NOOP("orlinde::Form1", "Display mode")},
    {"sightButton", QT_TRANSLATE_NOOP("orlinde::Form1", "Sight")},
    {"Frame3D3", QT_TRANSLATE_NOOP("orlinde::Form1", "Body, time and position")},
    {"body", QT_TRANSLATE_NOOP("orlinde::Form1", "Body")},
    {"Label7", QT_TRANSLATE_NOOP("orlinde::Form1", "Body label")},
    {"U", QT_TRANSLATE_NOOP("orlinde::Form1", "Universal time label")},
    {"UT", QT_TRANSLATE_NOOP("orlinde::Form1", "Universal time")},
    {"shaLabel", QT_TRANSLATE_NOOP("orlinde::Form1", "Sidereal hour angle label")},
    {"SHA", QT_TRANSLATE_NOOP("orlinde::Form1", "Sidereal hour angle")},
    {"Label5", QT_TRANSLATE_NOOP("orlinde::Form1", "Latitude label")},
    {"Lat", QT_TRANSLATE_NOOP("orlinde::Form1", "Latitude")},
    {"latScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Latitude by degrees")},
    {"Label6", QT_TRANSLATE_NOOP("orlinde::Form1", "Longitude label")},
    {"lon", QT_TRANSLATE_NOOP("orlinde::Form1", "Longitude")},
    {"lonScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Longitude by degrees")},
    {"Frame3D2", QT_TRANSLATE_NOOP("orlinde::Form1", "Equator system")},
    {"Label4", QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian angle label")},
    {"t", QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian angle t")},
    {"tscroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian angle by degrees")},
    {"Label3", QT_TRANSLATE_NOOP("orlinde::Form1", "Declination label")},
    {"Dec", QT_TRANSLATE_NOOP("orlinde::Form1", "Declination")},
    {"decScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Declination by degrees")},
    {"LHA", QT_TRANSLATE_NOOP("orlinde::Form1", "Use LHA instead of t")},
    {"hideEquator", QT_TRANSLATE_NOOP("orlinde::Form1", "Hide the equator system")},
    {"drawVertConstruct", QT_TRANSLATE_NOOP("orlinde::Form1", "Hour circle construction")},
    {"Frame3D1", QT_TRANSLATE_NOOP("orlinde::Form1", "Horizon system")},
    {"Label1", QT_TRANSLATE_NOOP("orlinde::Form1", "Azimuth label")},
    {"Z", QT_TRANSLATE_NOOP("orlinde::Form1", "Azimuth Zn")},
    {"zscroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Azimuth by degrees")},
    {"Label2", QT_TRANSLATE_NOOP("orlinde::Form1", "Altitude label")},
    {"Ho", QT_TRANSLATE_NOOP("orlinde::Form1", "Altitude Ho")},
    {"HScroll", QT_TRANSLATE_NOOP("orlinde::Form1", "Altitude by degrees")},
    {"hideHorizon", QT_TRANSLATE_NOOP("orlinde::Form1", "Hide the horizon system")},
    {"distance", QT_TRANSLATE_NOOP("orlinde::Form1", "Great-circle distance")},
    {"drawHrConstruct", QT_TRANSLATE_NOOP("orlinde::Form1", "Vertical circle construction")},
    {"pic", QT_TRANSLATE_NOOP("orlinde::Form1", "Meridian diagram")},
    {"lblTheta", QT_TRANSLATE_NOOP("orlinde::Form1", "Guide line angle")},
    {"Line1", QT_TRANSLATE_NOOP("orlinde::Form1", "Guide line")},
    {"symbol_", QT_TRANSLATE_NOOP("orlinde::Form1", "Body symbol %1")},
};

// What the diagram shows, for a screen reader: the mode and the triangle's values as
// entered, each under the caption the mode gives it.
QString diagramDescription(const DiagramInputs& in)
{
    // Read afresh at each call, so the captions follow the display mode. The texts in it are
    // source strings, which is why each one goes through translate() below, in the context they
    // are marked with.
    const DisplayModeTexts& mode = displayModeTexts(in.displayMode());
    // The order of the rows is the order a screen reader speaks them: position, then declination
    // and meridian angle, then azimuth and altitude. Each caption must stand beside the field it
    // labels in the window: label5 with Lat, label3 with Dec, label1 with Z, label2 with Ho. T
    // takes its caption from tLabelCaption(), which needs the inputs and not the mode alone, as
    // the field can hold t, LHA or DLo. "Lon" is the one caption that is the same in every mode.
    const struct {
        // Held by value and already translated: the captions are made as temporaries in the
        // initialiser, and a pointer into one would dangle by the time the loop reads it.
        QString caption;
        // Only the key of the input; its text is fetched in the loop, as the inputs hold it and
        // not as a number worked from it.
        InputText field;
    } values[] = {
        {QCoreApplication::translate("orlinde::Form1", mode.label5), InputText::Lat}, {QCoreApplication::translate("orlinde::Form1", "Lon"), InputText::Lon},
        {QCoreApplication::translate("orlinde::Form1", mode.label3), InputText::Dec}, {tLabelCaption(in), InputText::T},
        {QCoreApplication::translate("orlinde::Form1", mode.label1), InputText::Z},   {QCoreApplication::translate("orlinde::Form1", mode.label2), InputText::Ho},
    };
    // Collected in a list so that the separator falls only between entries, with none after the
    // last.
    QStringList parts;
    // Each row gives one entry, caption first: "Lon" and 122W become "Lon 122W". An empty field is
    // not skipped; its caption stands with nothing after it. Both values go to one arg() call,
    // which fills the two places in a single pass, so a per cent sign and digit typed into a field
    // stay as typed.
    for (const auto& v : values)
        parts << QCoreApplication::translate("orlinde::Form1", "%1 %2").arg(v.caption, in.text(v.field));
    // The mode's title comes first, so the listener knows which figure the values belong to, then
    // the entries in the order of the array. Here too one arg() call takes both strings: with two
    // chained calls, a "%2" inside the first string would be filled by the second. The pattern and
    // the separator are translatable, for languages that punctuate a list otherwise.
    return QCoreApplication::translate("orlinde::Form1", "%1: %2")
        .arg(QCoreApplication::translate("orlinde::Form1", mode.title),
             parts.join(QCoreApplication::translate("orlinde::Form1", ", ")));
}

} // namespace

// Call it once, after the controls are made and named: findChild() sees only controls that are
// already in the window's tree, and the ui pointers are used directly. A second call would connect
// the description signal a second time, so every change of the inputs would be announced twice.
void Form1::setToolTips()
{
    // findChild() searches the whole tree below the window, so controls inside the frames are
    // found as well. tr() gets a variable here, which works because the rows are already marked
    // for the catalogue under this class's context. Controls such as "display" and "sightButton"
    // have no row, as they take their tips from actions below.
    for (const TipRow& row : tipRows)
        suite::setToolTip(findChild<QWidget*>(QString::fromLatin1(row.control)), tr(row.tip));
    // The action itself is passed, not a text, so its tip is worded in one place. A row for such a
    // button in tipRows would be a second wording, replaced here because these calls come after
    // the loop.
    suite::setToolTip(ui.printButton, ui.actionPrint);
    suite::setToolTip(ui.display, ui.actionDisplayMode);
    // The button's click is connected to openSightWindow() in connectSight(), not to this action.
    // The shared tip is right as long as the action opens the same window.
    suite::setToolTip(ui.sightButton, ui.actionSight);
    // The boxes are reached through the array, not by name, and share one tip. Their accessible
    // names come from the single "symbol_" row, whose text has a %1 in it.
    for (int k = 0; k < ui.symbol.count(); ++k)
        suite::setToolTip(ui.symbol[k], tr("A body's symbol"));
    // Comes after the tips, since it is not handed tipRows and the fuller tips are to serve as
    // descriptions. The context is given as a string because the lookup is made outside this
    // class; it must be the very context nameRows is marked with, or the names stay in English.
    suite::setAccessibleNames(this, "orlinde::Form1", nameRows);
    // The description follows the drawing, which follows the inputs; it is made when
    // it is asked for, not on every keystroke.
    ui.pic->setAccessibleDescriber([this] { return diagramDescription(inputs_); });
    // Only tells that the description is out of date; the describer set above builds the text.
    // diagramDescription() reads nothing but these inputs, so their signal is the only one
    // connected here. Qt drops the connection when either object is destroyed.
    connect(&inputs_, &DiagramInputs::changed, ui.pic, &platform::PictureBox::descriptionChanged);
}

} // namespace orlinde
