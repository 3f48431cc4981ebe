// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/guide.h"

#include <QCoreApplication>
#include <QAction>
#include "terms/glossary.h"
#include "terms/itemfile.h"

namespace varnaby {

namespace {

// Written for a student at the window; the names in bold are the window's captions.
const char guideHtml[] = QT_TRANSLATE_NOOP("varnaby::Guide", R"(
<h1><a name="sheet"></a>Varnaby: the plotting sheet</h1>
<p>Varnaby is a universal plotting sheet: a blank chart laid out for the mid latitude
and mid longitude you choose. You plot positions, lines of position from an intercept
and an azimuth, and vectors, and you run the position in the entry fields on by a
distance and a direction. Every plotted item is a line in the list; the sheet shows
what the list says.</p>

<h2>What the window shows</h2>
<ul>
<li>On the left, the sheet. The heavy cross is the mid meridian and the mid parallel;
the latitude scale on the right edge is in minutes of latitude, one nautical mile
each. The longitude labels run along the bottom.</li>
<li>The arcs and slanting lines at the foot of the sheet are the longitude
construction: where an arc crosses a slanting line stands a meridian, so a minute of
longitude is shorter than a minute of latitude by the cosine of the mid latitude.</li>
<li>The dashed circle is a compass rose for laying off directions.</li>
<li>The red box marks the reference point; <b>Ref Pt</b> at the top names it.</li>
<li>Under <b>Cursor</b>, the latitude and longitude of the pointer, and its range
(<b>Rng</b>, miles) and true bearing (<b>Brg</b>) from the reference point.</li>
</ul>

<h2>The inputs</h2>
<ul>
<li><b>Mid Lat</b> and <b>Mid Lon</b>: degrees, minutes and the hemisphere button
(N or S, W or E) of the sheet's middle. The sheet is drawn again when you leave the
box. The mid latitude goes up to 60&deg;. The minutes go in steps of 10, as on a
printed plotting sheet: the box keeps its first digit as the tens, so 5 is 50 minutes
and 15 becomes 10, with a beep whenever the minutes you typed are changed.</li>
<li><b>Position</b>: <b>L</b> the latitude and <b>Lo</b> the longitude of the entry,
in degrees and minutes, with their hemisphere buttons. <b>Symbol</b> picks the mark
of the next position: a cross, Fix, DR, EP, KP or a dot. <b>Plot</b> plots the entry
as a position.</li>
<li><b>Plotting</b>: the first box is a length in nautical miles (the intercept or the
distance run), the button beside it <b>T</b> (toward) or <b>A</b> (away), and
<b>Zn</b> a direction in degrees true.
<ul>
<li><b>Intercept</b> draws a line of position: from the assumed position in the entry
fields a dashed line of the intercept's length toward (or away from) the azimuth, and
through its end the line of position, 60 miles long, square to the azimuth.</li>
<li><b>Vector</b> draws a line of that length in that direction from the entry's
position.</li>
<li><b>Move To</b> runs the entry's position on by that distance and direction and
writes the new position into the entry fields; nothing is plotted.</li>
</ul>
Intercepts, vectors and moves work on sheets up to 60&deg; of latitude.</li>
<li>The list: <b>Clear</b> removes every item, <b>Delete Item</b> the selected one.
<b>REF</b> makes the selected position the reference point. A double-click puts an
item's values back into the entry fields.</li>
<li><b>Save</b> and <b>Load</b> keep the plot in a text file; <b>Print</b> prints the
sheet to scale on one page; <b>Quit</b> ends the program. <b>Show Reference</b> shows
or hides the red box.</li>
</ul>

<h2>Fixes, copy and paste, undo</h2>
<p>These have no buttons: use their keys. While you type in a box, Ctrl+C, Ctrl+V, Ctrl+Z and the redo keys edit that box;
elsewhere they act on the plot.</p>
<ul>
<li><b>Fix</b> (Ctrl+Shift+F): from all the lines of position in the list, the point
nearest to all of them (the least sum of squared distances; for two lines, where they
cross). It goes into the entry fields and is plotted with the Fix symbol, as
<b>Plot</b> would plot it. Under <b>Cursor</b> you read <i>Fix from 2 LOPs</i>, or
for three lines and more the largest miss of a line from the fix in miles. You need
two lines or more, and two of them crossing at 15&deg; or more.</li>
<li><b>Running fix</b>: when the sights were taken at different times, select the
earlier line and press <b>Advance</b> (Ctrl+Shift+A). Its assumed position is moved by
the run in the <b>Plotting</b> fields (distance, <b>T</b>, course in <b>Zn</b>, as for
<b>Move To</b>) and the advanced line is added, parallel to the old one. Delete the
earlier line (every line in the list counts in a fix), plot the later one and press
Fix: that is the running fix.</li>
<li><b>Copy</b> (Ctrl+C) puts the selected item, or every item when none is
selected, on the clipboard; <b>Paste</b> (Ctrl+V) adds the clipboard's lines that read
as plot items, such as orlinde's <i>Copy LOP</i>, and names the lines it refused.</li>
<li><b>Undo</b> (Ctrl+Z) takes back the last change to the plot (Plot, Intercept,
Vector, Delete Item, Clear, REF, Paste, Fix, Advance, Load, a new mid latitude or
longitude); <b>Redo</b> (Ctrl+Shift+Z or Ctrl+Y) does it again. <b>Quit</b> asks to
save only when the plot is not as last saved or loaded.</li>
</ul>

<h2>Mouse and keys</h2>
<ul>
<li>Move the pointer over the sheet to read its position, range and bearing.</li>
<li>Click or drag with the left button: the reference point and the entry fields
follow the pointer, and when you let go the entry is plotted as a position. Letting
go of another button plots the entry where it stands.</li>
<li>Hold Shift and press a button on the sheet: while you drag, a rubber band runs
from the reference point to the pointer, and nothing is plotted. With the left button
each move also draws a line on the sheet; these lines go at its next drawing.</li>
<li><b>Tab</b> moves from field to field; a field you enter is selected whole, so
typing replaces it.</li>
</ul>

<h2>Keys</h2>
<p>These commands have keys. A right click anywhere in the window outside the sheet
and the text boxes opens a menu of them all with their keys, and the tooltips of
<b>Load</b>, <b>Save</b> and <b>Print</b> name theirs. The keys work wherever the focus
is, except that a box you type in keeps its own editing keys.</p>
<table cellspacing="0" cellpadding="2">
<tr><td><b>Ctrl+O</b></td><td>Load a plot (the <b>Load</b> button)</td></tr>
<tr><td><b>Ctrl+S</b></td><td>Save the plot (the <b>Save</b> button)</td></tr>
<tr><td><b>Ctrl+E</b></td><td>Export: the printed page as a PDF or PNG file</td></tr>
<tr><td><b>Ctrl+P</b></td><td>Print the sheet (the <b>Print</b> button)</td></tr>
<tr><td><b>Ctrl+Shift+P</b></td><td>Print Preview: the printed page before printing</td></tr>
<tr><td><b>Ctrl+Shift+F</b>, <b>Ctrl+Shift+A</b></td><td>Fix, Advance (above)</td></tr>
<tr><td><b>Ctrl+C</b>, <b>Ctrl+V</b></td><td>Copy, Paste of plot items</td></tr>
<tr><td><b>Ctrl+Z</b>; <b>Ctrl+Shift+Z</b> or <b>Ctrl+Y</b></td><td>Undo; Redo</td></tr>
<tr><td><b>Ctrl+W</b></td><td>Close the window; as <b>Quit</b>, it asks first to save a plot that
is not as last saved (your desktop's own Close key, such as Ctrl+F4, does the same)</td></tr>
<tr><td><b>Ctrl+Q</b></td><td>Quit (the <b>Quit</b> button)</td></tr>
<tr><td><b>Shift+F10</b> or the Menu key</td><td>the menu of all the commands, at the control with
the focus (in a text box, its own editing menu)</td></tr>
<tr><td><b>F1</b></td><td>this Guide; in the guide, <b>Esc</b> or <b>Ctrl+W</b> closes it</td></tr>
<tr><td><b>Ctrl++</b> or <b>Ctrl+=</b>, <b>Ctrl+-</b>, <b>Ctrl+0</b></td><td>Zoom In,
Zoom Out, Zoom 100 %</td></tr>
</table>
<p>The menu also holds the buttons' commands: Plot, Symbol, Intercept, Vector, Move To,
Clear, Delete Item and REF, and with TEST on the command line the Self-Test step.</p>
<p>The zoom makes the whole window larger in steps from 100 to 300 %; dragging the
window's edge picks the largest step that fits, never larger than your screen, and the
zoom is kept for the next start. The sheet is drawn afresh at each size: its scale, the read-out and the printed
page stay as they are. <b>About</b>, in the menu only, shows the version, the licence
and where the data come from.</p>
)");

} // namespace

// Builds the help page from two sources, the long HTML text above and a glossary read from an item
// file, and hangs it on an action of a window. Control starts in addGuideAction(), which hands the
// suite a function instead of a finished page; when that function runs, it finds the item file and
// calls guidePage(), which asks glossaryTerms() what to look up and joins the two parts. The
// anchor travels the same way, from the window that adds the action to the page that is shown. No
// state is kept here between calls, so each page is built afresh.
QStringList glossaryTerms()
{
    // These are lookup keys, not captions, so they are left untranslated and have to match the
    // quiz's names in full, with the abbreviation in brackets where there is one: "Fix" stands
    // alone, but "Line of position (LOP)" would not equal plain "Line of position". When an item
    // is renamed in the quiz's file, its entry here has to follow. A new term belongs here only if
    // that file has an item for it.
    return {
        "Plotting sheet", "Latitude", "Longitude", "Mid latitude", "Nautical mile", "Difference of latitude",
        "Difference of longitude", "Departure", "Course", "Bearing", "Range", "Azimuth (Zn)", "Geographical position",
        "Circle of equal altitude", "Observed altitude (Ho)", "Assumed position", "Intercept",
        "Line of position (LOP)", "Fix", "Dead reckoning (DR)", "Estimated position (EP)",
    };
}

// Reads the glossary during the call, so the page reflects the item file as it is at that moment,
// and a caller may name another file than the installed one. The anchor is passed through
// unchecked; a value other than an empty one should be the name of an anchor in the HTML, as
// "sheet" is in the first heading. Renaming an anchor in the text therefore means changing the
// windows that ask for it.
suite::HelpPage guidePage(const QString& itemFile, const QString& anchor)
{
    // The values fill the page in the order title, HTML, anchor. The whole guide is one
    // translation unit: after a change to a single word of guideHtml, an existing translation no
    // longer matches and the entire guide appears in English until the catalogue is updated. The
    // glossary is appended after the translated text, so it closes the page in whatever language
    // the guide is shown, and translators do not have to leave a place for it.
    return {QCoreApplication::translate("varnaby::Guide", "Varnaby Guide"),
            QCoreApplication::translate("varnaby::Guide", guideHtml) + terms::glossaryHtml(terms::readGlossary(itemFile, glossaryTerms())),
            anchor};
}

// Adds the action without building the page, so a window opens without reading the item file for
// it. The QApplication and its translators should be in place first, because the action's
// description is translated here and now, while the guide's title and text are translated only
// when the page is built.
QAction* addGuideAction(QWidget& window, const QString& anchor)
{
    // The anchor is captured by value because the function outlives this call: a reference would
    // dangle as soon as the caller's string was gone. The path of the item file is worked out
    // inside the function too, at the time the page is wanted. The suite:: prefix is needed, since
    // the plain name would find the functions of this namespace, which take no page function.
    return suite::addGuideAction(window, [anchor] { return guidePage(terms::itemFilePath(), anchor); },
                                 QCoreApplication::translate("varnaby::Guide", "The program's guide"));
}

// Passes an empty anchor, which stands for the start of the guide. That string is a temporary that
// ends with this call, which is fine because the function above keeps its own copy.
QAction* addGuideAction(QWidget& window) { return addGuideAction(window, QString()); }

} // namespace varnaby
