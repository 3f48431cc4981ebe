// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/guide.h"

#include <QAction>
#include <QCoreApplication>
#include "terms/glossary.h"
#include "terms/itemfile.h"

namespace orlinde {

namespace {

// Written for a student at the window; the control names in brackets are those the
// window's fields are labelled with.
const char guideHtml[] = QT_TRANSLATE_NOOP("orlinde::Guide", R"(
<h1><a name="diagram"></a>Orlinde: the navigational triangle</h1>
<p>Orlinde draws the celestial sphere seen from the side, on the plane of the
observer's celestial meridian, with the navigational triangle of elevated pole, zenith
and body. You place the body twice: by its meridian angle and declination (on the
equator), and by its azimuth and altitude (on the horizon). The program does not work
one pair out from the other. The body stands where the circles of each pair cross, and
when your two pairs agree, the two crossings meet.</p>

<h2>What the window shows</h2>
<ul>
<li>The large circle is the celestial meridian. The horizon runs across it from
<b>N</b> to <b>S</b>, with the zenith <b>Z</b> above and the nadir <b>Na</b> below.</li>
<li>The polar axis runs from <b>Pn</b> to <b>Ps</b>, raised above the horizon by the
latitude; the celestial equator runs from <b>Q</b> to <b>Q'</b>, square to the axis.
Both are drawn in blue.</li>
<li>From the horizon inputs: the body's vertical circle, through Z and Na, and its
parallel of altitude, drawn in red.</li>
<li>From the equator inputs: the body's hour circle, through the poles, and its
parallel of declination, drawn in red.</li>
<li>The large button under the diagram changes the view, in turn:
<b>Meridian</b> (the diagram above), <b>Time</b> (the time diagram) and <b>Great
Circle</b> (the great-circle sailing diagram).</li>
<li>The time diagram shows the plane of the equator: the circle is the equator, the
centre the pole. Radii mark the observer's meridian
(<b>M</b> upper branch, <b>m</b> lower branch), the Greenwich meridian (<b>G</b>,
<b>g</b>), the body, the first point of Aries and the Sun. West is to the left of M.</li>
<li>The great-circle view draws the same figure for a voyage. The labels change:
<b>L1</b> is the latitude of departure, <b>L2</b> the latitude of the destination,
<b>DLo</b> the difference of longitude, <b>Cn</b> the initial course and <b>co-D</b>
90&deg; less the distance; <b>Dist</b> shows the distance in nautical miles.</li>
</ul>

<h2>The inputs</h2>
<p>Type into a field or move its scroll bar: each follows the other, and the diagram
follows both. A field may hold a fraction; its bar moves in whole degrees.</p>
<ul>
<li><b>Lat</b>: the observer's latitude, such as 38N or 20S.</li>
<li><b>Lon</b>: the observer's longitude, such as 122W. The time diagram places
Greenwich from it.</li>
<li><b>t</b>: the body's meridian angle, measured from the observer's meridian east or
west up to 180&deg;, such as 060E. With <b>Use LHA instead of t</b> ticked the field
holds the local hour angle instead, measured westward from 0 to 360&deg;.</li>
<li><b>Dec</b>: the body's declination, such as 20S.</li>
<li><b>Zn</b>: the body's azimuth, clockwise from north, 0 to 360&deg;.</li>
<li><b>Ho</b>: the body's altitude above the horizon, in degrees.</li>
<li><b>Body</b>: the body's name, picked from the list or typed. For a star, type its
sidereal hour angle into <b>SHA</b>: the time diagram places Aries from it.</li>
<li><b>UT</b>: universal time as hh:mm:ss. The time diagram places the Sun from it.</li>
<li>The <b>Hide</b> boxes leave out the horizon figures or the equator figures.
<b>Vert Circle Construct</b> and <b>Hour Circle Construct</b> show how each circle is
constructed; <b>Draw Hr Circles &amp; Vert. Circles using ellipse</b> draws them as
ellipses.</li>
<li><b>Print</b> prints the diagram with a block of the values; <b>Form</b> prints a
blank work sheet; <b>Quit</b> ends the program.</li>
</ul>

<h2><a name="sight"></a>The sight workbench</h2>
<p><b>Sight&hellip;</b> under the large button (or <b>Ctrl+R</b>) opens the Sight window,
where a whole sight is worked, from the sextant reading to the line of position, and
then shown on the diagram. It takes the <b>Lat</b> and <b>Lon</b> of this window (the
assumed position, such as 38N and 24.3926E or 39 50.6N). Its own <b>Body</b> (the names
of this window's list, and Polaris) and <b>UT</b> start as this window's and follow
them until you set them in the Sight window; from then on they are the sight's own. It
adds:</p>
<ul>
<li><b>Date</b> of the sight, as 2026-12-20 (today when the window first opens; what you
type stays while orlinde runs, even when you close the window); the almanac covers 1900
to 2100.</li>
<li>The <b>UT</b> is UT1, the time of the Earth's rotation. The UTC of the time signals
differs from it by less than 0.9 s, which is up to 0.23&prime; of GHA: a correction
(DUT1) that the broadcast signals give, and that a sight to a tenth of a minute may
need. The almanac places the bodies at TT = UT1 + &Delta;T, with &Delta;T from the
polynomial expressions of Espenak and Meeus (NASA/TP-2006-214141).</li>
<li><b>Hs</b>: the sextant altitude, in degrees and minutes (24 05.0) or decimal degrees
(24.0833). Without it the window still gives the almanac and the reduction.</li>
<li><b>IC</b>: the index correction in minutes, added (negative when the index error is
on the arc); <b>Height of eye</b> in metres or feet, for the dip; <b>Limb</b>: the lower
or upper limb of the Sun or Moon, or its centre; <b>Temp</b> and <b>Pressure</b> for the
refraction (10 &deg;C and 1010 hPa unless you change them).</li>
</ul>
<p>Until a body and a UT are entered, the Sight window says so in one line.
It shows the almanac's figures (GHA, Dec, SHA of a star, GHA Aries for a star, HP of the
Moon, Venus and Mars), the LHA
(GHA plus east longitude), each correction from Hs to Ho, one a line (IC, dip, the
apparent altitude Ha, refraction, semi-diameter, parallax), the observed altitude
<b>Ho</b>, the computed altitude <b>Hc</b> and azimuth <b>Zn</b> from the assumed
position, and the intercept Ho &minus; Hc in miles, <b>T</b> (toward) or <b>A</b>
(away). When this window's Zn and Ho boxes hold your own figures, it shows how far they
are from the computed Zn and Hc. Everything follows as you type, in either window; a
field it cannot read says why beside it, and each figure still shows when the fields it
needs read (a mistyped Hs leaves the almanac, LHA, Hc and Zn standing). Each step is
shown rounded to 0.1&prime; while Ho is worked from the unrounded steps, so the steps may
add to 0.1&prime; more or less than Ho: a line under the fields, and under Ho on the
printed form, says so. Naming a star in the Body box, picked or typed in full, puts its
SHA into the SHA box.</p>
<p>The <b>Kind</b> of the sight:</p>
<ul>
<li><b>Intercept</b>: any body; the line of position runs through the intercept from the
assumed position, square to Zn.</li>
<li><b>Noon</b>: the latitude by the Sun's meridian altitude. The body is the Sun and the
UT its meridian passage at your longitude, to the minute: the time to be on deck, which
the UT field shows. With the Hs taken then, <b>Latitude</b> gives the latitude; the
Sun's bearing (south or north) comes from your Lat, the DR.</li>
<li><b>Polaris</b>: the latitude by Polaris at the UT, from its Hs; your Lat (the DR)
must be north.</li>
</ul>
<p>Copy LOP for a noon or Polaris sight copies a latitude line: an intercept of 0 with
azimuth 0 or 180 through the latitude at your longitude, which the plotting sheet draws
as that parallel.</p>
<h3>The sight log</h3>
<p>Under the fields the log keeps the sights of one exercise, one a row: its number,
kind, body, date and UT, Hs, Ho, Hc, Zn and the intercept or the latitude. It lives while
orlinde runs and is saved nowhere: the plotting sheet's file keeps the lines.</p>
<ul>
<li><b>Add</b> (<b>Ctrl+Return</b>) puts the sight in the fields into the log. No row is
chosen afterwards, so you go on with the next sight: change the Body, UT and Hs and Add
again.</li>
<li>Choosing a row puts it back into the fields; while it is chosen, every change of the
fields changes that row. <b>New Sight</b> (<b>Ctrl+Shift+N</b>) chooses none again.
<b>Remove</b> (<b>Ctrl+Shift+Del</b>) takes out the chosen row.</li>
<li>The IC, height of eye, limb, temperature and pressure are shared by the rows: the
first sight's are the log's, and a later sight taken with other conditions keeps its own
(the row says <i>own conditions</i>). Changing the conditions of a sharing row changes
them for every sharing row.</li>
<li><b>Copy All LOPs</b> (<b>Ctrl+Shift+C</b>) copies every row's line of position, one
a line in UT order, just as Copy LOP writes each: one Paste in the plotting sheet draws
them all, ready for its Fix and Advance. A row without a line (no Hs, say) is left out,
and the line under the fields names it.</li>
<li><b>Print Log</b> (<b>Ctrl+Shift+L</b>, its preview <b>Ctrl+Shift+K</b>) prints the log
as one worked form: the assumed position and the shared conditions, the sights in UT
order, each line of position and the rows' own conditions.</li>
</ul>
<p><b>An evening star fix.</b> The planner's <b>Best Three to Sight</b> puts the three
stars in the log at the star time, chooses the first and puts the cursor in <b>Hs</b>.
Type the IC and the height of eye once (the three share them), then each star's Hs
followed by <b>Enter</b>: the chosen row takes the Hs as you type, and Enter chooses the
next row without an Hs, its Hs ready for typing. After the last, Enter puts the focus on
<b>Copy All LOPs</b>, and Return presses it (or press <b>Ctrl+Shift+C</b> straight away);
then one Paste (<b>Ctrl+V</b>) and <b>Ctrl+Shift+F</b> in the plotting sheet give the
fix. Enter with no row chosen does nothing; with an empty Hs it beeps and says so beside
the field. Without the planner: for each star type its Body, UT and Hs and press
Add.</p>
<ul>
<li><b>Show on Diagram</b> turns to the meridian diagram and writes the sight's body and
UT and the computed Dec, t (or LHA), SHA, Zn and Hc into this window's boxes: the two
crossings meet.</li>
<li><b>Copy LOP</b> copies the line of position as the plotting sheet (varnaby) reads
it, such as <i>a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E</i>, and says under the
fields what it copied, with the sight's body and UT; it needs an Hs.</li>
<li><b>Print</b> prints the worked sight form: what you gave, the almanac, the
corrections and the reduction. <b>Ctrl+Shift+P</b> in the Sight window shows it
first.</li>
</ul>

<h2><a name="tables-method"></a>By the tables</h2>
<p><b>orlinde --reduce ... --method tables</b> works a body's sight as you work it in an
examination, with the printed almanac and the sight reduction tables, from
<b>--lat</b> and <b>--lon</b> as your DR: the GHA and declination of the whole hour,
the increment and the v and d corrections, the assumed position (the whole degree of
latitude nearest the DR, and the longitude nearest the DR that makes LHA a whole
degree), the tabulated Hc, d and Z with the d correction for the declination's minutes,
Zn, the altitude correction tables and the intercept, one step a line as a work form
reads. Its Hc differs from the computed method's by a few tenths of a minute, for three
reasons. The tables round every figure to 0.1&prime; and each step takes the rounded
figures of the steps before it, so the roundings add up. The d correction is linear in
the declination's minutes, while the altitude is not: where the table marks the
double-second difference, its correction takes most of that out, elsewhere up to about
0.1&prime; stays. And the intercept is measured from the assumed position, not from
your DR, so it is a different figure for the same line of position. In the student's
check, a figure is right when it equals the tables' figure at the printed 0.1&prime;,
worked from your own earlier figures; the Hc d corr, the Moon's main correction, the
parallax of Venus and Mars and the additional correction, where you interpolate and
round yourself, may be 0.1&prime; either way.</p>
<p>In the <b>Sight</b> window, choose <b>Tables</b> under <b>Method</b>: the window then
works the sight the same way from the main window's Lat and Lon as your DR, lists the
steps to the right of the fields, and its intercept, <b>Copy LOP</b> and <b>Print</b>
are the tables', from their assumed position. Under the steps it tells the Hc of both
methods at that assumed position and how far the tables' line of position lies from
the computed one. Noon and Polaris sights are worked by the computed method only.</p>
<p>To practise, tick <b>Check my work</b>: the steps become boxes, Hs and IC filled in
as given. Write each figure as the form writes it (<b>343 06.9</b>, <b>S 0 09.3</b>,
<b>W 16 41.9</b>, <b>-7.7</b>, <b>144.1</b>, <b>6.0 T</b>) and leave the box, or press
Enter to go on to the next one. Each box is marked &#x2713; right or &#x2717; wrong; a
wrong box's rule, the table and the figures it takes, stands under the boxes without
its figure, and <b>Show Figure</b> puts the figure beside it when you want it. Each box
is judged on your own earlier figures, so one slip is one wrong box. The tally under
the boxes counts your right and wrong boxes as the quiz does. While the check is on,
the window's read-outs stay empty, so that they give nothing away; choosing
<b>Computed</b> ends the check.</p>
<h2><a name="daily-pages"></a>The almanac's daily pages</h2>
<p>The printed almanac gives the bodies' places for every hour of the year, three days
to an opening of two pages. Orlinde prints such pages for any days from 1900 to 2100:
<b>orlinde --pages --from 2027-03-20 --days 3 --export pages.pdf</b> writes them as a
PDF (and with <b>.txt</b> as a list of figures for a spreadsheet), and the
<b>Almanac Pages</b> window shows and prints them. Every time on them is UT, and the
events are those of the meridian of Greenwich.</p>
<ul>
<li>The <b>left page</b>: for each UT hour of the three days, the GHA of Aries and the
GHA and Dec of Venus, Mars, Jupiter and Saturn. At their foot, for the middle day, each
planet's <b>v</b> and <b>d</b>, its magnitude, its SHA and its meridian passage
(<b>Mer. Pass.</b>), and the meridian passage of Aries. Beside them the 57 stars' SHA
and Dec for the middle day: a star's GHA is GHA Aries plus its SHA.</li>
<li>The <b>right page</b>: for each hour the Sun's GHA and Dec, and the Moon's GHA,
<b>v</b>, Dec, <b>d</b> and <b>HP</b>; under them each day's SD of the Sun and the
Moon and the Sun's d. Beside them, for 31 latitudes from 72&deg; N to 60&deg; S, the
middle day's nautical and civil twilight, sunrise, sunset and the evening twilights,
and each day's moonrise and moonset; under the latitudes each day's equation of time at
00h and 12h, the Sun's meridian passage, the Moon's upper and lower passages, its age in
days and the per cent of it lit.</li>
</ul>
<p>To take a body's GHA and Dec for a sight at 14h 38m 20s UT: read the figures of 14h,
then add the increment for 38m 20s from the increments and corrections table (the Sun
and planets, Aries and the Moon each have their column). For the Moon and the planets
add the <b>v</b> correction too, found in the same table against v; v is the amount by
which the body's hourly change of GHA exceeds 15&deg; 00.0&prime; (the Moon's
14&deg; 19.0&prime;), and it is subtracted when it is printed with a minus (Venus at
times). The declination changes by <b>d</b> an hour: take its correction from the same
table and add it when the declination is growing, subtract it when it is shrinking (d
carries no sign; compare the hour below). A declination carries its letter N or S at
the top of each day and where it changes; the lines under it have the same name.</p>
<p>The times of the events are for the Greenwich meridian. At another longitude
interpolate between the latitudes, then for the Moon between this day's time and the
next day's (by longitude over 360&deg;), and turn the local time into UT with the
longitude in time (add for west, subtract for east). The marks: <b>&#x25A1;</b> the body
stays above the horizon all day, <b>&#x25A0;</b> below it all day, <b>////</b> the
twilight lasts all night; a time past 24:00 (such as 24:18) is a moonrise or moonset
that falls after midnight, on the next day, when this day has none.</p>
<h2><a name="planner"></a>The planner: which stars to take tonight</h2>
<p><b>Planner&hellip;</b> in the context menu (or <b>Ctrl+L</b>) opens the planner, where
the evening's star fix is planned before you go on deck. It takes this window's
<b>Lat</b> and <b>Lon</b> when it first opens (your DR) and today's date; change any of
them in the planner:</p>
<ul>
<li><b>Date (UT)</b>: the UT day, as 2027-03-20. The events are those of the UT day, as
the nautical almanac gives them: far west of Greenwich the evening of your local date
falls in the next UT day.</li>
<li><b>Zone (ZD)</b>: the zone description, the hours you add to zone time to get UT:
<b>+1</b> for 15&deg; W, <b>-1</b> for 15&deg; E (UT = ZT + ZD). It follows the longitude,
15&deg; to the hour, until you type your own (a ship keeping another zone's time).</li>
<li><b>Time (UT)</b>: the instant of the sky shown. It starts at the evening's
<i>star time</i>, half-way between the end of civil twilight (the Sun 6&deg; below the
horizon) and the end of nautical twilight (12&deg;): the horizon is still sharp and the
brighter stars are out. <b>Morning Stars</b> sets the morning's, between the beginning of
nautical and of civil twilight; <b>Evening Stars</b> the evening's again. Where the day
has no such twilight (a summer night in high latitudes, or a polar night) the time is
the Sun's lowest, and a line under the buttons says why. Type a time of your own and it
stays.</li>
</ul>
<p>The list on the left gives the day's events as <i>orlinde --events</i> prints them:
twilight, sunrise, the Sun's meridian passage and its altitude there, sunset, the Moon's
rise, passage and set and its illuminated fraction, each time in UT with the zone time
beside it. The list on the right gives every body 5&deg; or more above the horizon at
that time, by azimuth, with its Hc, Zn and magnitude, as <i>orlinde --stars</i> prints
them, and under the disc the <b>best three</b> for a fix: stars and planets between
15&deg; and 70&deg; whose azimuths lie widest apart.</p>
<p>The disc is the sky overhead: the rim is the horizon, the centre the zenith, the
dotted circles every 15&deg; of altitude and the lines every 30&deg; of azimuth, north at
the top and east to the right. The best three are ringed. Choose a body by clicking it
in the list or on the disc: it is chosen in both, and drawn in a square. <b>To Sight</b>
(<b>Ctrl+R</b> in the planner) starts a sight of it in the Sight window at that date and
time, chooses its row and puts the cursor in its Hs. <b>Best Three to Sight</b>
(<b>Ctrl+Shift+R</b>) starts a sight of each of the best three at once, in the order of
their azimuths; it beeps and says why under the disc when there is no best three.
<b>Ctrl+P</b> prints the disc, <b>Ctrl+Shift+P</b> shows the page first, and
<b>Ctrl+E</b> saves it as a PDF page, a PNG picture or an SVG drawing. <b>Esc</b> or
<b>Ctrl+W</b> closes the planner; what you typed stays for the next time.</p>
<p><b>An evening star fix, step by step</b> (a student at 50&deg; N 0&deg; E on
20 March 2027, IC &minus;1.2&prime;, eye 3 m): type <b>Lat</b> 50N and <b>Lon</b> 0E in
this window, <b>Ctrl+L</b>, <b>Date (UT)</b> 2027-03-20. The time stands at 19:04, the
best three are Alioth, Procyon and Mifak. <b>Ctrl+Shift+R</b>: in the Sight window type
IC &minus;1.2 and height 3, then Hs 39 30.7 <b>Enter</b>, 44 08.7 <b>Enter</b>, 57 10.6
and <b>Ctrl+Shift+C</b>. In the plotting sheet (laid out for 50&deg; N 0&deg;),
<b>Ctrl+V</b> and <b>Ctrl+Shift+F</b>: the fix is 50&deg; 06.0&prime; N
0&deg; 12.0&prime; W. Sixteen actions in all.</p>

<h2><a name="exercises"></a>Exercise sets</h2>
<p><b>Exercises&hellip;</b> in this window's context menu (or <b>Ctrl+Shift+X</b>) opens
the Exercises window, which makes sets of sights with their answer keys. Each exercise
is a complete sight drawn from a true position that the key keeps: the date, the UT to
the second, your DR a few miles from the truth, the body, Hs, the index correction, the
height of eye, the limb of the Sun or Moon, the temperature and the pressure. A fix is
three stars (or planets) of the same twilight, the best three for a fix, taken a few
minutes apart while the ship runs on at the course and speed given. The Sun and planets
are taken by day, stars and Polaris between nautical and civil twilight, and every body
stands between 10&deg; and 80&deg;. Hs is made from the true position, so the computed
reduction from the true position gives an intercept of 0.0.</p>
<p><b>For a class.</b> Set the number of exercises, a <b>Seed</b> (any whole number: the
same seed gives the same set again, so a class and its key can be printed apart), tick
the kinds of sight you want (they come in turn) and the first and last dates. <b>Preview</b>
shows the pages, <b>Print</b> prints them and <b>Export PDF</b> saves them: first the
exercises for the class, on pages of their own, then the answer key on the pages after,
with every step by the tables as a work form reads (the noon and Polaris sights, which
the tables method does not take, by the computed method), the computed result from the
DR and its line of position, the true position, and for a fix the fix from the computed
lines, carried for the run, and its distance from the truth. From a terminal,
<b>orlinde --exercises 20 --seed 2027 --export class.pdf</b> does the same, and
<b>--export class.txt</b> writes the set as text, each sight as the command that works
it.</p>
<p><b>For a student.</b> Press <b>Draw</b>: the set's exercises are listed. Pick one and
press <b>Take This One</b> (or double-click it): the exercise goes to the Sight window,
where you work it by the tables, step by step, and each step you fill in is checked
against the key. Work the exercise from the DR it gives; the true position is the
key's, not yours.</p>

<h2>Mouse and keys</h2>
<ul>
<li>Press the left mouse button on the diagram: a red line from the centre and a
read-out show the azimuth (<b>Zn=</b>) that the pointer marks. With the right button
the read-out is the meridian angle (<b>t=</b>).</li>
<li>Hold Shift, Ctrl or Alt while you move the pointer: the angle it marks goes into Zn
(left button or none) or into t (right button), and the circles follow the pointer.</li>
<li><b>Tab</b> moves from field to field; the arrow keys move a scroll bar that has the
focus.</li>
<li><b>Ctrl+R</b> opens the Sight window, <b>Ctrl+L</b> the planner, <b>Ctrl+Shift+T</b> the
Almanac Pages window (below), <b>Ctrl+Shift+X</b> the Exercises window. <b>F1</b> opens this guide. <b>Ctrl+Shift+P</b> shows the printed page before
printing. <b>Ctrl+E</b> saves the diagram or the page as a PNG, SVG or PDF file, or the
blank work sheet as a PDF file. These keys work while you type in a field too.</li>
<li>Without a printer, choose <b>Print to File (PDF)</b> in the printer dialog.</li>
<li><b>Ctrl+W</b> closes the window you are in: here it ends the program, as <b>Quit</b>
does. <b>Esc</b> closes the Sight window and this guide too. <b>Ctrl+Q</b> ends the
program from any of its windows. <b>F1</b> opens this guide at the section of the window
you are in.</li>
<li><b>Shift+F10</b> or the Menu key opens the menu of all the window's commands, its
buttons' among them (<b>Form</b> is Print Blank Form there; the Sight window's <b>Show on
Diagram</b> and <b>Copy LOP</b> are in its own), as a right click outside the diagram
and the fields does. In a field it opens the field's own editing menu.</li>
<li><b>Ctrl++</b> (or <b>Ctrl+=</b>), <b>Ctrl+&minus;</b> and <b>Ctrl+0</b> zoom the
window, never larger than the screen; in this guide they zoom its text.</li>
</ul>
)");

// How a student works a sight with the printed tables of the Almanac Pages window.
const char almanacPagesHtml[] = R"(
<h2><a name="almanac-pages"></a>Almanac Pages: the printed tables</h2>
<p><b>Ctrl+Shift+T</b> (or <b>Almanac Pages&hellip;</b> in the right-click menu) opens
the window that prints the tables a navigator works a sight with, as the nautical
almanac and the sight reduction tables print them. Choose the kind of pages, fill in
what it asks for (the other fields are greyed), and the line under the fields says how
many pages that makes, or in red why not. <b>Preview</b> shows the pages first (up
to 400 of them),
<b>Print&hellip;</b> prints them on the printer's paper, and <b>Export PDF&hellip;</b>
writes them to a file on the paper chosen (A4 or Letter). <b>Esc</b> closes the
window.</p>
<ul>
<li><b>Increments and corrections</b>, a page for each minute of the hour. The daily
pages give GHA and declination for the whole hour only. Enter the page of the minutes
of your time and the line of its seconds: the column of the Sun and planets, of Aries
or of the Moon gives the increment to add to the hour's GHA. Beside it, the v or d
correction for the v or d of the body (from the foot of its column on the daily page):
add it to the Moon's and the planets' GHA (subtract a negative v), and apply d to the
declination in the direction the declination is changing.</li>
<li><b>Altitude correction tables</b>, from the sextant altitude Hs to the observed
altitude Ho. First add the index correction and the dip for your height of eye, in
metres or feet: that gives the apparent altitude Ha. Then enter the table of your body
with Ha: the Sun's for the limb observed and the season, the stars' and planets' (the
refraction), or the Moon's by Ha and the HP of the hour. These are critical tables:
the figure holds from the altitude on its line up to the next line's. In air far from
10&nbsp;&deg;C and 1010&nbsp;hPa, add the additional refraction for your temperature
and pressure.</li>
<li><b>Polaris tables</b> of a year give the latitude from Ho of the Pole Star:
<i>Latitude = Ho &minus; 1&deg; + a0 + a1 + a2</i>. Work LHA Aries (GHA Aries plus
east longitude, minus west) and find its column of 10&deg;. Take a0 on the line of the
units of LHA Aries, and share the difference to the next line for the minutes
(interpolate); take a1 on the line of your DR latitude (between two lines, share it
out) and a2 on the line of the month, both in the same column. The month's a2 is for
its 16th; on another day D move it by (D &minus; 16)/30 of its change a month: from the
16th on, the change to the next month's figure, before the 16th the change from the
last month's (in early January take the change to February, in late December the
change from November). In the 0&deg;&ndash;9&deg; column of 2027, on 4 March, with
February's 0.7 and March's 0.5: a2 = 0.5 &minus; 12/30 &times; (0.5 &minus; 0.7) =
0.58&prime;. All three are positive. The latitude comes within
0.2&prime; of the exact one on any day. The last lines give Polaris's true azimuth by
latitude, for checking the compass.</li>
<li><b>Sight reduction tables</b> for whole degrees of latitude, LHA and declination,
a page for each LHA of the latitudes asked for. Choose the assumed position so that
its latitude and the LHA are whole degrees, and enter with the whole degrees of the
declination, of the same name as the latitude or contrary. The page gives Hc, d and
Z. Correct Hc for the minutes of declination: d &times; minutes / 60, with the sign
of d. A <b>*</b> after d marks a line where Hc bends sharply with declination (its
second difference is more than 0.6&prime;): there interpolate with the lines above and
below, not with d alone. Zn comes from Z: in north latitudes Zn = Z when LHA is more
than 180&deg;, else 360&deg; &minus; Z; in south latitudes 180&deg; &minus; Z and
180&deg; + Z. The intercept is Ho &minus; Hc, toward the body when Ho is the
greater.</li>
</ul>
<p>The same tables go to a file from the command line, without a window:
<i>orlinde --tables increments|altitude|polaris|reduction</i> with <i>--year</i> for
Polaris, <i>--lat</i> (and <i>--to</i>) for the reduction, <i>--paper a4|letter</i> and
<i>--export</i> a <i>.txt</i> (one figure a line) or a <i>.pdf</i> file.</p>
)";

} // namespace

// Gives the names of the terms for the glossary at the end of the guide. Only names stand here:
// guidePage() hands them to terms::readGlossary() together with the item file, and the
// explanations come from there. They are plain literals that do not pass through translate(),
// unlike the guide's own text, so treat the spelling as a key and not as wording to polish. The
// function lies outside the unnamed namespace, so it can be called from other sources too; the
// list is made anew for each caller, who may change it freely.
QStringList glossaryTerms()
{
    // The order is by subject and not by alphabet: the sphere and its points, the circles and
    // parallels, the triangle, the coordinates and time, and last the terms of great-circle
    // sailing. Those last ones match the labels the guide explains for that view: DLo is
    // "Difference of longitude", Cn "Initial course" and Dist "Great-circle distance". Where a
    // name has a symbol in brackets, as "Azimuth (Zn)" or "Universal time (UT)", the brackets are
    // part of the string. Put a new term beside its subject, and see that the item file has it
    // under the same name.
    return {
        "Celestial sphere", "Zenith", "Nadir", "Celestial horizon", "Celestial meridian", "Upper branch",
        "Lower branch", "Celestial poles", "Elevated pole", "Celestial equator", "Vertical circle", "Prime vertical",
        "Hour circle", "Parallel of altitude", "Parallel of declination", "Navigational triangle", "Latitude",
        "Longitude", "Co-latitude", "Declination", "Polar distance", "Meridian angle", "Local hour angle",
        "Greenwich hour angle", "Sidereal hour angle", "First point of Aries", "GHA of Aries", "Azimuth (Zn)",
        "Altitude", "Zenith distance", "Universal time (UT)", "Great circle", "Difference of longitude",
        "Initial course", "Great-circle distance",
    };
}

// Puts the whole guide together as one page, whatever section is asked for; the anchor only says
// where to open it. It is passed on unchecked, so it has to equal a name written in the two texts,
// letter for letter: "diagram", "sight", "tables-method", "daily-pages", "planner", "exercises" or
// "almanac-pages". Rename one of these in the text and the windows that use it must follow. An
// empty anchor asks for no section. The item file comes in as a parameter, so a caller can have
// the page made from a file of its choice, and it is read again at each call.
suite::HelpPage guidePage(const QString& itemFile, const QString& anchor)
{
    // The values go in by position: title, HTML, anchor. All three are strings, so two of them
    // exchanged would still compile. The HTML is three fragments in reading order, the guide, the
    // almanac pages and the glossary. The two texts here close every list and paragraph they open,
    // and must go on doing so, or the next fragment would run on inside an open list. Qt looks a
    // text up by its whole source string, so changing one letter of guideHtml makes a new key, and
    // the entire guide shows in English until the catalogue has it again. translate() also gives
    // the QString that the + needs, as the texts are plain char arrays.
    return {QCoreApplication::translate("orlinde::Guide", "Orlinde Guide"),
            QCoreApplication::translate("orlinde::Guide", guideHtml)
                + QCoreApplication::translate("orlinde::Guide", almanacPagesHtml)
                + terms::glossaryHtml(terms::readGlossary(itemFile, glossaryTerms())),
            anchor};
}

// Gives a window its guide action, opening at the section named by the anchor: a window for
// working sights would pass "sight", the planner's "planner". The action is made by the suite's
// function of the same name; this one supplies what is particular to this program, the page and
// the tip. No page is built here, only a function that can build it, so a window costs no reading
// of the item file for a guide that nobody opens. The window is taken by reference and must exist.
// The action is handed back, so that the caller can put it in a menu as well.
QAction* addGuideAction(QWidget& window, const QString& anchor)
{
    // The suite:: must stay: inside this namespace the bare name finds the two overloads here, and
    // neither takes these arguments. The anchor is captured by value because the lambda is kept
    // after this call ends, while the parameter may refer to a temporary, as it does when the
    // overload below calls. The file path is asked for inside the lambda, so each run uses the
    // path and the translations of that moment. The tip, by contrast, is chosen and translated
    // now: with "planner" it speaks of this window's section, with an empty anchor only of the
    // guide.
    return suite::addGuideAction(window, [anchor] { return guidePage(terms::itemFilePath(), anchor); },
                                 anchor.isEmpty()
                                     ? QCoreApplication::translate("orlinde::Guide", "The program's guide")
                                     : QCoreApplication::translate("orlinde::Guide", "The program's guide, at this window's section"));
}

// For a window without a section of its own. The second argument, though empty, picks the overload
// above; without it this function would call itself for ever. A null QString counts as empty
// there, so the action gets the shorter tip, and the page is made with an empty anchor. Passing ""
// to the other overload comes to the same, as it tests isEmpty() and not isNull().
QAction* addGuideAction(QWidget& window) { return addGuideAction(window, QString()); }

} // namespace orlinde
