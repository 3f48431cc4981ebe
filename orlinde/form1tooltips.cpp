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

struct TipRow {
    const char* control;   // objectName
    const char* tip;
};

// Labels name their field; the Zn/Ho and Lat/Dec captions change with the display
// mode, so their tips name every meaning.
const TipRow tipRows[] = {
    {"drawEllipse", "Draw the hour and vertical circles as ellipses"},
    {"Command5", "Quit the program"},
    {"Command6", "Print a blank work sheet"},
    {"Frame3D3", "The body, the time and the observer's position"},
    {"body", "The body observed: Sun, Moon, a planet or a star"},
    {"Label7", "The body observed"},
    {"U", "Universal time"},
    {"UT", "Universal time, hh:mm:ss"},
    {"shaLabel", "Sidereal hour angle of the star"},
    {"SHA", "Sidereal hour angle of the star, in degrees"},
    {"Label5", "Latitude (L1, the starting latitude, in the great-circle view)"},
    {"Lat", "Latitude, e.g. 38N (L1 in the great-circle view)"},
    {"latScroll", "Move the latitude by whole degrees"},
    {"Label6", "Longitude"},
    {"lon", "Longitude, e.g. 122W"},
    {"lonScroll", "Move the longitude by whole degrees"},
    {"Frame3D2", "The equator system: meridian angle and declination"},
    {"Label4", "Meridian angle t, local hour angle, or DLo in the great-circle view"},
    {"t", "Meridian angle, e.g. 060E (or LHA, or DLo in the great-circle view)"},
    {"tscroll", "Move the meridian angle by whole degrees"},
    {"Label3", "Declination (L2, the destination's latitude, in the great-circle view)"},
    {"Dec", "Declination, e.g. 20S (L2 in the great-circle view)"},
    {"decScroll", "Move the declination by whole degrees"},
    {"LHA", "Type the local hour angle in place of the meridian angle"},
    {"hideEquator", "Hide the equator system's circles"},
    {"drawVertConstruct", "Show the construction of the hour circle"},
    {"Frame3D1", "The horizon system: azimuth and altitude"},
    {"Label1", "Azimuth Zn (initial course Cn in the great-circle view)"},
    {"Z", "Azimuth in degrees, e.g. 030 (Cn in the great-circle view)"},
    {"zscroll", "Move the azimuth by whole degrees"},
    {"Label2", "Observed altitude Ho (co-D in the great-circle view)"},
    {"Ho", "Altitude in degrees, e.g. 20 (co-D in the great-circle view)"},
    {"HScroll", "Move the altitude by whole degrees"},
    {"hideHorizon", "Hide the horizon system's circles"},
    {"distance", "The great-circle distance"},
    {"drawHrConstruct", "Show the construction of the vertical circle"},
    {"pic", "The diagram: drag to read an azimuth (left button) or a meridian angle (right button); "
            "Shift, Ctrl or Alt writes it into Zn or t"},
    {"lblTheta", "The angle the guide line marks"},
};

// What a screen reader says for each control, by what it is; the tips above, where they
// say more, become the descriptions. The captions that change with the mode keep the
// meridian-diagram names, the tips name the others.
const suite::AccessibleNameRow nameRows[] = {
    {"drawEllipse", "Draw circles as ellipses"},
    {"Command5", "Quit"},
    {"Command6", "Blank form"},
    {"Command4", "Print"},
    {"display", "Display mode"},
    {"sightButton", "Sight"},
    {"Frame3D3", "Body, time and position"},
    {"body", "Body"},
    {"Label7", "Body label"},
    {"U", "Universal time label"},
    {"UT", "Universal time"},
    {"shaLabel", "Sidereal hour angle label"},
    {"SHA", "Sidereal hour angle"},
    {"Label5", "Latitude label"},
    {"Lat", "Latitude"},
    {"latScroll", "Latitude by degrees"},
    {"Label6", "Longitude label"},
    {"lon", "Longitude"},
    {"lonScroll", "Longitude by degrees"},
    {"Frame3D2", "Equator system"},
    {"Label4", "Meridian angle label"},
    {"t", "Meridian angle t"},
    {"tscroll", "Meridian angle by degrees"},
    {"Label3", "Declination label"},
    {"Dec", "Declination"},
    {"decScroll", "Declination by degrees"},
    {"LHA", "Use LHA instead of t"},
    {"hideEquator", "Hide the equator system"},
    {"drawVertConstruct", "Hour circle construction"},
    {"Frame3D1", "Horizon system"},
    {"Label1", "Azimuth label"},
    {"Z", "Azimuth Zn"},
    {"zscroll", "Azimuth by degrees"},
    {"Label2", "Altitude label"},
    {"Ho", "Altitude Ho"},
    {"HScroll", "Altitude by degrees"},
    {"hideHorizon", "Hide the horizon system"},
    {"distance", "Great-circle distance"},
    {"drawHrConstruct", "Vertical circle construction"},
    {"pic", "Meridian diagram"},
    {"lblTheta", "Guide line angle"},
    {"Line1", "Guide line"},
    {"symbol_", "Body symbol %1"},
};

// What the diagram shows, for a screen reader: the mode and the triangle's values as
// entered, each under the caption the mode gives it.
QString diagramDescription(const DiagramInputs& in)
{
    const DisplayModeTexts& mode = displayModeTexts(in.displayMode());
    const struct {
        QString caption;
        InputText field;
    } values[] = {
        {QString::fromLatin1(mode.label5), InputText::Lat}, {QStringLiteral("Lon"), InputText::Lon},
        {QString::fromLatin1(mode.label3), InputText::Dec}, {tLabelCaption(in), InputText::T},
        {QString::fromLatin1(mode.label1), InputText::Z},   {QString::fromLatin1(mode.label2), InputText::Ho},
    };
    QStringList parts;
    for (const auto& v : values)
        parts << QCoreApplication::translate("orlinde::Form1", "%1 %2").arg(v.caption, in.text(v.field));
    return QCoreApplication::translate("orlinde::Form1", "%1: %2")
        .arg(QCoreApplication::translate("orlinde::Form1", mode.title),
             parts.join(QCoreApplication::translate("orlinde::Form1", ", ")));
}

} // namespace

void Form1::setToolTips()
{
    for (const TipRow& row : tipRows)
        suite::setToolTip(findChild<QWidget*>(QString::fromLatin1(row.control)), QString::fromLatin1(row.tip));
    suite::setToolTip(ui.printButton, ui.actionPrint);
    suite::setToolTip(ui.display, ui.actionDisplayMode);
    suite::setToolTip(ui.sightButton, ui.actionSight);
    for (int k = 0; k < ui.symbol.count(); ++k)
        suite::setToolTip(ui.symbol[k], QStringLiteral("A body's symbol"));
    suite::setAccessibleNames(this, "orlinde::Form1", nameRows);
    // The description follows the drawing, which follows the inputs.
    const auto describe = [this] { ui.pic->setAccessibleDescription(diagramDescription(inputs_)); };
    connect(&inputs_, &DiagramInputs::changed, this, describe);
    describe();
}

} // namespace orlinde
