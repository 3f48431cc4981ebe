// SPDX-License-Identifier: GPL-3.0-or-later
// What each control of the plotting window is, as its tooltip and as a screen reader's
// name; the buttons that run an action carry the action's tip and key.
#include "varnaby/form1.h"

#include <QAction>
#include <QCoreApplication>
#include "platform/controls/button.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/textbox.h"
#include "suite/accessiblenames.h"
#include "suite/tooltips.h"

namespace varnaby {

namespace {

// Walks constant tables of English text and puts each translated text on its control of the
// window. The tables hold plain literals that are only marked for translation; the lookup in the
// language in use waits until setToolTips() runs. Controls are reached in three ways: single ones
// by objectName, the buttons that share a command with an action through a pointer to member, and
// the numbered groups of boxes and symbol pictures by walking the group. The accessible names come
// after the tips. Rows keyed by name are tied to their controls by spelling alone, so a renamed
// control needs its rows here renamed too.
struct TipRow {
    // Matched exactly, capitals included, by findChild(), so "List1" does not find "list1". It is
    // read as Latin-1, which suits plain ASCII names. A name with a suffix, such as
    // "plotPosition_0", stands for one control of a numbered group.
    const char* control;   // objectName
    // The English source text, which is also the key of its translation: rewording it here leaves
    // an existing translation unmatched until the catalogue is updated, and the English text shows
    // instead.
    const char* tip;       // UTF-8
};

// The degree and minute boxes have no rows here because tipEach in setToolTips() serves them by
// index, and Load, Save and Print have none because they take the tip of their action. The context
// written in each row must stay "varnaby::Form1", the one tr() searches when the row is used;
// under another context the text would be extracted but not found.
const TipRow tipRows[] = {
    {"pic", QT_TRANSLATE_NOOP("varnaby::Form1", "The plotting sheet: move the pointer to read its position, click to plot it; "
            "Shift and a button draw a rubber band from the reference point")},
    {"lblRefPoint", QT_TRANSLATE_NOOP("varnaby::Form1", "The reference point, from which Rng and Brg are measured")},
    {"Frame3D5", QT_TRANSLATE_NOOP("varnaby::Form1", "The plot's controls")},
    {"Frame3D1", QT_TRANSLATE_NOOP("varnaby::Form1", "The mid latitude of the sheet")},
    {"latNam", QT_TRANSLATE_NOOP("varnaby::Form1", "North or south mid latitude")},
    {"Frame3D2", QT_TRANSLATE_NOOP("varnaby::Form1", "The mid longitude of the sheet")},
    {"lonNam", QT_TRANSLATE_NOOP("varnaby::Form1", "West or east mid longitude")},
    {"List1", QT_TRANSLATE_NOOP("varnaby::Form1", "The plot items; double-click one to put its values back into the entry fields")},
    {"Command1", QT_TRANSLATE_NOOP("varnaby::Form1", "Remove every plot item")},
    {"cDelete", QT_TRANSLATE_NOOP("varnaby::Form1", "Remove the selected plot item")},
    {"cRef", QT_TRANSLATE_NOOP("varnaby::Form1", "Make the selected position the reference point")},
    {"Position", QT_TRANSLATE_NOOP("varnaby::Form1", "The position to plot, or to start a line or a move from")},
    {"Label1", QT_TRANSLATE_NOOP("varnaby::Form1", "Latitude")},
    {"Label2", QT_TRANSLATE_NOOP("varnaby::Form1", "Longitude")},
    {"posLatNam", QT_TRANSLATE_NOOP("varnaby::Form1", "North or south latitude")},
    {"posLonNam", QT_TRANSLATE_NOOP("varnaby::Form1", "West or east longitude")},
    {"symPick", QT_TRANSLATE_NOOP("varnaby::Form1", "Choose the symbol of the next plotted position")},
    {"plotPosition_0", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot the entry as a position")},
    {"Frame3D3", QT_TRANSLATE_NOOP("varnaby::Form1", "An intercept, a vector or a move from the entry's position")},
    {"intercept", QT_TRANSLATE_NOOP("varnaby::Form1", "The intercept or the distance, in nautical miles")},
    {"intDirection", QT_TRANSLATE_NOOP("varnaby::Form1", "Toward (T) or away (A)")},
    {"azimuth", QT_TRANSLATE_NOOP("varnaby::Form1", "The azimuth or the course, in degrees true")},
    {"PlotIntercept", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot a line of position from the intercept and the azimuth")},
    {"PlotVector", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot a vector of that length in that direction")},
    {"cMoveTo", QT_TRANSLATE_NOOP("varnaby::Form1", "Run the entry's position on by that distance and direction")},
    {"Frame3D4", QT_TRANSLATE_NOOP("varnaby::Form1", "The pointer's position, and its range and bearing from the reference point")},
    {"readout", QT_TRANSLATE_NOOP("varnaby::Form1", "The pointer's position, and its range (Rng, miles) and true bearing (Brg) from the reference point")},
    {"Frame3D6", QT_TRANSLATE_NOOP("varnaby::Form1", "The plot's file and printing")},
    {"Command2", QT_TRANSLATE_NOOP("varnaby::Form1", "Quit the program")},
    {"cTest", QT_TRANSLATE_NOOP("varnaby::Form1", "The next step of the self-test")},
    {"ShowRef", QT_TRANSLATE_NOOP("varnaby::Form1", "Show or hide the red box round the reference point")},
};

// The buttons of commands that are actions: their tips are the actions' with the key.
const struct {
    // A pointer to member names the control at compile time, so a misspelt button fails to build,
    // where a misspelt objectName shows up only at run time. It holds no button itself; it is
    // applied to this window's ui when the tips are set.
    platform::Button* Form1Controls::*button;
    // The objectName of a QAction below the form, not of the button. For instance cLoad looks up
    // "actionLoad", so the command's wording is kept in one place.
    const char* action;
} actionButtons[] = {
    {&Form1Controls::cLoad, "actionLoad"},
    {&Form1Controls::cSave, "actionSave"},
    {&Form1Controls::printThePlot, "actionPrint"},
};

// What a screen reader says for each control, by what it is; the tips, where they say
// more, become the descriptions.
const suite::AccessibleNameRow nameRows[] = {
    {"pic", QT_TRANSLATE_NOOP("varnaby::Form1", "Plotting sheet")},
    {"lblRefPoint", QT_TRANSLATE_NOOP("varnaby::Form1", "Reference point")},
    {"RefHilite", QT_TRANSLATE_NOOP("varnaby::Form1", "Reference point box")},
    {"Line1", QT_TRANSLATE_NOOP("varnaby::Form1", "Range and bearing line")},
    {"Frame3D5", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot controls")},
    {"Frame3D1", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid latitude")},
    {"Lat_0", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid latitude degrees")},
    {"Lat_1", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid latitude minutes")},
    {"latNam", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid latitude north or south")},
    {"Frame3D2", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid longitude")},
    {"Lon_0", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid longitude degrees")},
    {"Lon_1", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid longitude minutes")},
    {"lonNam", QT_TRANSLATE_NOOP("varnaby::Form1", "Mid longitude west or east")},
    {"List1", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot items")},
    {"Command1", QT_TRANSLATE_NOOP("varnaby::Form1", "Clear")},
    {"cDelete", QT_TRANSLATE_NOOP("varnaby::Form1", "Delete item")},
    {"cRef", QT_TRANSLATE_NOOP("varnaby::Form1", "Make reference point")},
    {"Position", QT_TRANSLATE_NOOP("varnaby::Form1", "Position")},
    {"Label1", QT_TRANSLATE_NOOP("varnaby::Form1", "Latitude label")},
    {"Label2", QT_TRANSLATE_NOOP("varnaby::Form1", "Longitude label")},
    {"posLat_0", QT_TRANSLATE_NOOP("varnaby::Form1", "Latitude degrees")},
    {"posLat_1", QT_TRANSLATE_NOOP("varnaby::Form1", "Latitude minutes")},
    {"posLatNam", QT_TRANSLATE_NOOP("varnaby::Form1", "Latitude north or south")},
    {"posLon_0", QT_TRANSLATE_NOOP("varnaby::Form1", "Longitude degrees")},
    {"posLon_1", QT_TRANSLATE_NOOP("varnaby::Form1", "Longitude minutes")},
    {"posLonNam", QT_TRANSLATE_NOOP("varnaby::Form1", "Longitude west or east")},
    {"symPick", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol")},
    {"mnuSymbol", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol menu")},
    {"Image1_0", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol picture: cross")},
    {"Image1_1", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol picture: fix")},
    {"Image1_2", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol picture: dead reckoning")},
    {"Image1_3", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol picture: estimated position")},
    {"Image1_4", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol picture: known position")},
    {"Image1_5", QT_TRANSLATE_NOOP("varnaby::Form1", "Symbol picture: dot")},
    {"plotPosition_0", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot position")},
    {"Frame3D3", QT_TRANSLATE_NOOP("varnaby::Form1", "Plotting")},
    {"intercept", QT_TRANSLATE_NOOP("varnaby::Form1", "Intercept or distance")},
    {"intDirection", QT_TRANSLATE_NOOP("varnaby::Form1", "Toward or away")},
    {"azimuth", QT_TRANSLATE_NOOP("varnaby::Form1", "Azimuth or course")},
    {"PlotIntercept", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot intercept")},
    {"PlotVector", QT_TRANSLATE_NOOP("varnaby::Form1", "Plot vector")},
    {"cMoveTo", QT_TRANSLATE_NOOP("varnaby::Form1", "Move to")},
    {"Frame3D4", QT_TRANSLATE_NOOP("varnaby::Form1", "Cursor")},
    {"readout", QT_TRANSLATE_NOOP("varnaby::Form1", "Cursor position, range and bearing")},
    {"Frame3D6", QT_TRANSLATE_NOOP("varnaby::Form1", "File and printing")},
    {"cSave", QT_TRANSLATE_NOOP("varnaby::Form1", "Save")},
    {"cLoad", QT_TRANSLATE_NOOP("varnaby::Form1", "Load")},
    {"printThePlot", QT_TRANSLATE_NOOP("varnaby::Form1", "Print")},
    {"Command2", QT_TRANSLATE_NOOP("varnaby::Form1", "Quit")},
    {"cTest", QT_TRANSLATE_NOOP("varnaby::Form1", "Self-test step")},
    {"ShowRef", QT_TRANSLATE_NOOP("varnaby::Form1", "Show reference")},
};

} // namespace

// Call this once the controls and the actions exist, bear their objectNames and are descendants of
// the form, because findChild() searches only what is there at the time. The translators must be
// installed by then as well: each text is translated during the call, and a later change of
// language shows only after another call.
void Form1::setToolTips()
{
    // findChild() searches the whole tree below the form, so a control inside one of the frames is
    // found as well as a direct child. It gives a null pointer when no widget has the name, and
    // the first match when several do, so names have to be unique.
    for (const TipRow& row : tipRows)
        suite::setToolTip(findChild<QWidget*>(QString::fromLatin1(row.control)), tr(row.tip));
    // Passes the action itself rather than a text, through the overload that takes a QAction. In
    // ui.*row.button the member access row.button binds first, and the resulting pointer to member
    // is then applied to ui.
    for (const auto& row : actionButtons)
        suite::setToolTip(ui.*row.button, findChild<QAction*>(QString::fromLatin1(row.action)));
    // Gives each box of a group the tip with the same index: for ui.Lat, index 0 is the degrees
    // box and takes tips[0], index 1 the minutes box and takes tips[1]. The array arrives as a
    // bare pointer without its length, so it needs an entry for every index the group hands out;
    // adding a box to a group means adding a tip first.
    const auto tipEach = [](const auto& boxes, const char* const tips[]) {
        boxes.forEach([&](int index, QWidget* box) {
            suite::setToolTip(box, QCoreApplication::translate("varnaby::Form1", tips[index]));
        });
    };
    // The mid minutes keep their first digit as the tens: "5" is 50, "15" becomes 10.
    const char* const midLat[] = {QT_TRANSLATE_NOOP("varnaby::Form1", "Degrees of the mid latitude, 0 to 60"),
                                  QT_TRANSLATE_NOOP("varnaby::Form1",
                                                    "Minutes of the mid latitude, in steps of 10 (0 to 50): "
                                                    "15 becomes 10, with a beep")};
    // Same order as midLat, degrees then minutes, but the degrees run to 180 where the mid
    // latitude stops at 60.
    const char* const midLon[] = {QT_TRANSLATE_NOOP("varnaby::Form1", "Degrees of the mid longitude, 0 to 180"),
                                  QT_TRANSLATE_NOOP("varnaby::Form1",
                                                    "Minutes of the mid longitude, in steps of 10 (0 to 50): "
                                                    "15 becomes 10, with a beep")};
    // The entry's minutes carry no word of steps, since the tens rule is told only for the sheet's
    // middle.
    const char* const posLat[] = {QT_TRANSLATE_NOOP("varnaby::Form1", "Degrees of latitude"), QT_TRANSLATE_NOOP("varnaby::Form1", "Minutes of latitude")};
    const char* const posLon[] = {QT_TRANSLATE_NOOP("varnaby::Form1", "Degrees of longitude"), QT_TRANSLATE_NOOP("varnaby::Form1", "Minutes of longitude")};
    // Pairs each group with its own array. Swapping two arrays would still compile, as they all
    // have the same type.
    tipEach(ui.Lat, midLat);
    tipEach(ui.Lon, midLon);
    tipEach(ui.posLat, posLat);
    tipEach(ui.posLon, posLon);
    // The pictures share one tip, so the index is ignored; what tells them apart for a screen
    // reader is their rows in nameRows, such as "Symbol picture: fix".
    ui.symbolImages.forEach([](int, QWidget* image) {
        suite::setToolTip(image, tr("The symbol of the next plotted position"));
    });
    // Kept last, so that the tips are already on the controls when names and descriptions are
    // given. The context is passed as a string because the rows are translated outside this class,
    // and it must equal the one in the rows.
    suite::setAccessibleNames(this, "varnaby::Form1", nameRows);
}

} // namespace varnaby
