// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/guide.h"

#include <QAction>
#include "terms/glossary.h"
#include "terms/itemfile.h"

namespace orlinde {

namespace {

// Written for a student at the window; the control names in brackets are those the
// window's fields are labelled with.
const char guideHtml[] = R"(
<h1>Orlinde: the navigational triangle</h1>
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

<h2>The sight workbench</h2>
<p><b>Sight&hellip;</b> under the large button (or <b>Ctrl+R</b>) opens the Sight window,
where a whole sight is worked, from the sextant reading to the line of position, and
then shown on the diagram. It takes the <b>Body</b>, <b>UT</b>, <b>Lat</b> and
<b>Lon</b> of this window (Lat and Lon are the assumed position, such as 38N and
24.3926E or 39 50.6N) and adds:</p>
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
<p>Until you enter a body and a UT in this window, the Sight window says so in one line.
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
<ul>
<li><b>Show on Diagram</b> turns to the meridian diagram and writes the computed Dec,
t (or LHA), SHA, Zn and Hc into this window's boxes: the two crossings meet.</li>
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
<li><b>Ctrl+R</b> opens the Sight window, <b>Ctrl+Shift+X</b> the Exercises window. <b>F1</b> opens this guide. <b>Ctrl+Shift+P</b> shows the printed page before
printing. <b>Ctrl+E</b> saves the diagram or the page as a PNG, SVG or PDF file, or the
blank work sheet as a PDF file. These keys work while you type in a field too.</li>
<li>Without a printer, choose <b>Print to File (PDF)</b> in the printer dialog.</li>
</ul>
)";

} // namespace

QStringList glossaryTerms()
{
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

suite::HelpPage guidePage(const QString& itemFile)
{
    return {QStringLiteral("Orlinde Guide"),
            QString::fromUtf8(guideHtml) + terms::glossaryHtml(terms::readGlossary(itemFile, glossaryTerms())),
            {}};
}

QAction* addGuideAction(QWidget& window)
{
    return addGuideAction(window, QString());
}

QAction* addGuideAction(QWidget& window, const QString& anchor)
{
    return suite::addGuideAction(
        window,
        [anchor] {
            suite::HelpPage page = guidePage(terms::itemFilePath());
            page.anchor = anchor;
            return page;
        },
        QStringLiteral("The program's guide"));
}

} // namespace orlinde
