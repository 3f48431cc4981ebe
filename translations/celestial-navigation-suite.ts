<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>Paste</name>
    <message>
        <location filename="../varnaby/pastelines.cpp" line="+72"/>
        <location line="+7"/>
        <location line="+4"/>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source> to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 and %2 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Line %1 is not a plot item and was not pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines %1 are not plot items and were not pasted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 A plot item is a position such as &quot;L 38 10 N, Lo 122 10 W ,  1&quot; or a line such as &quot;a 5 T, z 45, L 38 10 N, Lo 122 10 W&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Line %1 was not pasted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines %1 were not pasted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it starts beyond the sheet&apos;s 60° of latitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>they start beyond the sheet&apos;s 60° of latitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is longer than once round the earth (21,600 miles).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>they are longer than once round the earth (21,600 miles).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location filename="../platform/controls/textbox.cpp" line="+187"/>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <location filename="../platform/printpreview.cpp" line="+51"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::AlmanacPages</name>
    <message>
        <location filename="../orlinde/almanacpagekinds.cpp" line="+26"/>
        <source>%1° %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>1 opening of up to three days, a left and a right page, from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 openings of up to three days, a left and a right page each, from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>60 pages, a minute a page: the increments of its seconds and its v or d corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 tables: the Sun, the stars and planets, the dip, the Moon and the additional refraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>3 pages: a0, a1, a2 and the azimuth for %1, twelve columns of LHA Aries a page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>360 pages, an LHA a page, for latitude %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 pages, an LHA a page, for the %2 latitudes %3 to %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Daily pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Increments and corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Altitude correction tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Polaris tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sight reduction tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Year: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../orlinde/almanacpageslayout.cpp" line="+48"/>
        <source>Latitude from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Latitude to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>First date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days: a whole number of days from 1 to 366, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Days: %1 days from %2 run past the almanac&apos;s last day, 2100-12-31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/almanacpages.cpp" line="+92"/>
        <source>Nothing to print: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/almanacpagesactions.cpp" line="+27"/>
        <location filename="../orlinde/almanacpageslayout.cpp" line="+37"/>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages in a preview, the first %1 of a longer run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../orlinde/almanacpageslayout.cpp" line="+2"/>
        <source>Export PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the pages to a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <location filename="../orlinde/almanacpageslayout.cpp" line="+8"/>
        <source>Almanac Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Nothing to export: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Almanac pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The pages could not be drawn; &quot;%1&quot; was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot write &quot;%1&quot;: %2. The file there was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../orlinde/almanacpageslayout.cpp" line="-21"/>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF Files|*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/almanacpageslayout.cpp" line="-28"/>
        <location line="+19"/>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-18"/>
        <source>The year of the Polaris tables, 1900 to 2100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first latitude of the sight reduction tables, a whole degree such as 38N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last latitude of the range, such as 40N; empty for one latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>First date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The first day of the daily pages, yyyy-mm-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How many days of daily pages, three to an opening, 1 to 366</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kind of pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>First latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+64"/>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-63"/>
        <source>What the pages come to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Which printed tables: each takes the inputs below that are not greyed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The paper of the preview and of the PDF; printing follows the printer&apos;s own page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::CommandLine</name>
    <message>
        <location filename="../orlinde/commandline.cpp" line="+159"/>
        <source>--%1: &quot;%2&quot; is not an angle such as %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--%1: &quot;%2&quot; is beyond what the field holds (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--ut: &quot;%1&quot; is not a time such as 18:00:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--form: the blank form is only written with --export FILE.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--mode: &quot;%1&quot; is not one of meridian, time, great-circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/eventscommandline.cpp" line="+49"/>
        <source>--%1 has no place with --events</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/latitudecommandline.cpp" line="+63"/>
        <source>--bearing needs --noon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give either --noon or --polaris, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--%1 has no place with --%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightcommandline.cpp" line="+94"/>
        <source>--lon needs --body or --gha (with --lha it is not used)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+85"/>
        <source>--%1 needs --almanac or --reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>give either --almanac or --reduce, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--%1 has no place with %2, which opens no window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1 belongs to --reduce, not --almanac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Aries has no altitude to reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/starscommandline.cpp" line="+57"/>
        <source>--%1 has no place with --stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>--export: &quot;%1&quot; is not a name ending in .svg, .png or .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/tablescommandline.cpp" line="+116"/>
        <source>--%1 has no place with --tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--tables needs --export FILE.txt or FILE.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/pagescommandline.cpp" line="+70"/>
        <source>--from needs --pages or --exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--%1 needs --pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--%1 has no place with --pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--pages needs --from, the first day, such as 2027-03-20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--from: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--days: &quot;%1&quot; is not a count of days from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>--days: the pages would run past %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--pages needs --export FILE.txt or FILE.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../orlinde/tablescommandline.cpp" line="+5"/>
        <source>--export: &quot;%1&quot; is not a name ending in .txt (the figures) or .pdf (the pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/tablescommandline.cpp" line="-23"/>
        <source>--to needs --tables reduction or --exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--year needs --tables polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--paper needs --tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--tables: &quot;%1&quot; is not one of increments, altitude, polaris, reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--%1 belongs to --tables reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--year belongs to --tables polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--paper belongs to a .pdf: the text has no pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--paper: &quot;%1&quot; is not one of a4, letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--tables reduction needs --lat, such as 35N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>--year: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/pagescommandline.cpp" line="+36"/>
        <location filename="../orlinde/tablescommandline.cpp" line="+42"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::DailyPages</name>
    <message>
        <location filename="../orlinde/dailypagesheets.cpp" line="+19"/>
        <source>Venus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jupiter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+69"/>
        <location line="+48"/>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <source>Aries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <location line="+47"/>
        <location line="+2"/>
        <source>GHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+5"/>
        <location line="+42"/>
        <location line="+3"/>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>v  d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mer. Pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+61"/>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-59"/>
        <source>v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Twilight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+5"/>
        <source>Naut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+3"/>
        <source>Civil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Sunrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Moonrise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Moonset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+2"/>
        <source>SD %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <source>d %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Eqn 00h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Eqn 12h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pass.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Age</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Illum.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::DiagramPrinter</name>
    <message>
        <location filename="../orlinde/print/diagramprinter.cpp" line="+91"/>
        <source>Body: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UT: %1  SHA: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>UT: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2  Lon: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1:   %2  %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1:  %2  %3:  %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::ExerciseFile</name>
    <message>
        <location filename="../orlinde/exercisefile.cpp" line="+26"/>
        <source>the name ends neither in .txt nor in .pdf</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::ExercisePages</name>
    <message>
        <location filename="../orlinde/exercisepages.cpp" line="+18"/>
        <source>Reduce the sight by the tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude by the Sun&apos;s meridian altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude by Polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DR latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DR longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height of eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature ଌ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>by the tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>computed (the tables do not take this sight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Computed from the DR:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::ExercisesCommandLine</name>
    <message>
        <location filename="../orlinde/exercisescommandline.cpp" line="+47"/>
        <source>--kinds: &quot;%1&quot; is not one of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Write N exercises (1 to %1) with their answer key to --export FILE.txt or FILE.pdf: sights of the kinds of --kinds drawn from --seed on days from --from to --to, each with its DR, Hs and conditions, and the key by the tables with the true position; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --exercises: the whole number that draws the set; the same seed gives the same set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --exercises: the kinds of sight, in turn, separated by commas: %1 (all unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>--from needs --pages or --exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--%1 needs --exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>--%1 has no place with --exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>--exercises: &quot;%1&quot; is not a number of exercises from 1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--exercises needs --seed S, the whole number that draws the set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--seed: &quot;%1&quot; is not a whole number from 0 to 18446744073709551615</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>--exercises needs --export FILE.txt or FILE.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--export: &quot;%1&quot; is not a name ending in .txt (the text) or .pdf (the pages)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::ExercisesWindow</name>
    <message>
        <location filename="../orlinde/exerciseswindow.cpp" line="+35"/>
        <source>noon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Polaris (latitude)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fix by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exercise %1: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The seed must be a whole number, such as 2027</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Tick at least one kind of sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+45"/>
        <source>%n exercise(s) drawn from seed %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files|*.pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a name ending in .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write &quot;%1&quot;: %2. The file there was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/exerciseswindowlayout.cpp" line="+33"/>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Noon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix (three stars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number of exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind of sight %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The set drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+62"/>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-61"/>
        <location line="+63"/>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercises of the set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take this one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>How many exercises the set holds (a fix counts as one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A whole number that draws the set: the same seed gives the same set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The first day of the sights, YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last day of the sights, YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sights of this kind in the set, in turn with the others ticked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exercises:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Seed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kinds:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Draw the set and list its exercises</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class&apos;s pages and the answer key in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the class&apos;s pages and the answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Export PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the class&apos;s pages and the answer key as a PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The set&apos;s exercises: pick one for a student to work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Take This One</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the exercise picked for a student to work in the Sight window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::Form1</name>
    <message>
        <location filename="../orlinde/form1tooltips.cpp" line="+72"/>
        <source>Draw circles as ellipses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1layout.cpp" line="+67"/>
        <source>Draw Hr Circles &amp;&amp; Vert. Circles using ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../orlinde/form1tooltips.cpp" line="+1"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sight…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../orlinde/form1tooltips.cpp" line="+53"/>
        <source>Lon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Equator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Hide </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Hour Circle Construct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vert Circle Construct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1tooltips.cpp" line="-52"/>
        <source>Blank form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1layout.cpp" line="-39"/>
        <location filename="../orlinde/form1tooltips.cpp" line="+1"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1tooltips.cpp" line="+1"/>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body, time and position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1layout.cpp" line="+7"/>
        <location filename="../orlinde/form1tooltips.cpp" line="+1"/>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1tooltips.cpp" line="+1"/>
        <source>Body label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal time label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal hour angle label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal hour angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude by degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-48"/>
        <location line="+49"/>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-62"/>
        <source>Draw the hour and vertical circles as ellipses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print a blank work sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The body, the time and the observer&apos;s position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The body observed: Sun, Moon, a planet or a star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The body observed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Universal time, hh:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal hour angle of the star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal hour angle of the star, in degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude (L1, the starting latitude, in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude, e.g. 38N (L1 in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the latitude by whole degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longitude, e.g. 122W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the longitude by whole degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The equator system: meridian angle and declination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian angle t, local hour angle, or DLo in the great-circle view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian angle, e.g. 060E (or LHA, or DLo in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the meridian angle by whole degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declination (L2, the destination&apos;s latitude, in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declination, e.g. 20S (L2 in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the declination by whole degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type the local hour angle in place of the meridian angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the equator system&apos;s circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the construction of the hour circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The horizon system: azimuth and altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth Zn (initial course Cn in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth in degrees, e.g. 030 (Cn in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the azimuth by whole degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observed altitude Ho (co-D in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude in degrees, e.g. 20 (co-D in the great-circle view)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the altitude by whole degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the horizon system&apos;s circles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The great-circle distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the construction of the vertical circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The diagram: drag to read an azimuth (left button) or a meridian angle (right button); Shift, Ctrl or Alt writes it into Zn or t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The angle the guide line marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Longitude by degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Equator system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian angle label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian angle t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian angle by degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declination label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declination by degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+51"/>
        <source>A body&apos;s symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1layout.cpp" line="+19"/>
        <location filename="../orlinde/form1tooltips.cpp" line="-50"/>
        <source>Use LHA instead of t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1tooltips.cpp" line="+1"/>
        <source>Hide the equator system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour circle construction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizon system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth by degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Altitude by degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hide the horizon system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Great-circle distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vertical circle construction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide line angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Guide line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body symbol %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/diagramexport.cpp" line="+33"/>
        <source>Cannot write &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PDF Document (the printed page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Picture (the diagram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG Drawing (the diagram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF Document (the blank form)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The blank form is a printed page: use a name ending in .pdf for &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot tell the format of &quot;%1&quot;: use a name ending in .pdf, .png or .svg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/diagraminputs.cpp" line="+114"/>
        <source>DLo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../orlinde/form1layout.cpp" line="-6"/>
        <source>t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/displaymodes.h" line="+29"/>
        <location filename="../orlinde/form1layout.cpp" line="-19"/>
        <source>Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../orlinde/form1layout.cpp" line="+90"/>
        <source>Meridian Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location filename="../orlinde/form1layout.cpp" line="-60"/>
        <source>Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location filename="../orlinde/form1layout.cpp" line="+3"/>
        <source>Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location filename="../orlinde/form1layout.cpp" line="-11"/>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location filename="../orlinde/form1layout.cpp" line="-11"/>
        <source>Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Great Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Great Circle Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>co-D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1mouse.cpp" line="+46"/>
        <source>Zn=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>t=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1printing.cpp" line="+95"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::Guide</name>
    <message>
        <location filename="../orlinde/guide.cpp" line="+15"/>
        <source>
&lt;h1&gt;&lt;a name=&quot;diagram&quot;&gt;&lt;/a&gt;Orlinde: the navigational triangle&lt;/h1&gt;
&lt;p&gt;Orlinde draws the celestial sphere seen from the side, on the plane of the
observer&apos;s celestial meridian, with the navigational triangle of elevated pole, zenith
and body. You place the body twice: by its meridian angle and declination (on the
equator), and by its azimuth and altitude (on the horizon). The program does not work
one pair out from the other. The body stands where the circles of each pair cross, and
when your two pairs agree, the two crossings meet.&lt;/p&gt;

&lt;h2&gt;What the window shows&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;The large circle is the celestial meridian. The horizon runs across it from
&lt;b&gt;N&lt;/b&gt; to &lt;b&gt;S&lt;/b&gt;, with the zenith &lt;b&gt;Z&lt;/b&gt; above and the nadir &lt;b&gt;Na&lt;/b&gt; below.&lt;/li&gt;
&lt;li&gt;The polar axis runs from &lt;b&gt;Pn&lt;/b&gt; to &lt;b&gt;Ps&lt;/b&gt;, raised above the horizon by the
latitude; the celestial equator runs from &lt;b&gt;Q&lt;/b&gt; to &lt;b&gt;Q&apos;&lt;/b&gt;, square to the axis.
Both are drawn in blue.&lt;/li&gt;
&lt;li&gt;From the horizon inputs: the body&apos;s vertical circle, through Z and Na, and its
parallel of altitude, drawn in red.&lt;/li&gt;
&lt;li&gt;From the equator inputs: the body&apos;s hour circle, through the poles, and its
parallel of declination, drawn in red.&lt;/li&gt;
&lt;li&gt;The large button under the diagram changes the view, in turn:
&lt;b&gt;Meridian&lt;/b&gt; (the diagram above), &lt;b&gt;Time&lt;/b&gt; (the time diagram) and &lt;b&gt;Great
Circle&lt;/b&gt; (the great-circle sailing diagram).&lt;/li&gt;
&lt;li&gt;The time diagram shows the plane of the equator: the circle is the equator, the
centre the pole. Radii mark the observer&apos;s meridian
(&lt;b&gt;M&lt;/b&gt; upper branch, &lt;b&gt;m&lt;/b&gt; lower branch), the Greenwich meridian (&lt;b&gt;G&lt;/b&gt;,
&lt;b&gt;g&lt;/b&gt;), the body, the first point of Aries and the Sun. West is to the left of M.&lt;/li&gt;
&lt;li&gt;The great-circle view draws the same figure for a voyage. The labels change:
&lt;b&gt;L1&lt;/b&gt; is the latitude of departure, &lt;b&gt;L2&lt;/b&gt; the latitude of the destination,
&lt;b&gt;DLo&lt;/b&gt; the difference of longitude, &lt;b&gt;Cn&lt;/b&gt; the initial course and &lt;b&gt;co-D&lt;/b&gt;
90&amp;deg; less the distance; &lt;b&gt;Dist&lt;/b&gt; shows the distance in nautical miles.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;The inputs&lt;/h2&gt;
&lt;p&gt;Type into a field or move its scroll bar: each follows the other, and the diagram
follows both. A field may hold a fraction; its bar moves in whole degrees.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Lat&lt;/b&gt;: the observer&apos;s latitude, such as 38N or 20S.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Lon&lt;/b&gt;: the observer&apos;s longitude, such as 122W. The time diagram places
Greenwich from it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;t&lt;/b&gt;: the body&apos;s meridian angle, measured from the observer&apos;s meridian east or
west up to 180&amp;deg;, such as 060E. With &lt;b&gt;Use LHA instead of t&lt;/b&gt; ticked the field
holds the local hour angle instead, measured westward from 0 to 360&amp;deg;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Dec&lt;/b&gt;: the body&apos;s declination, such as 20S.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Zn&lt;/b&gt;: the body&apos;s azimuth, clockwise from north, 0 to 360&amp;deg;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ho&lt;/b&gt;: the body&apos;s altitude above the horizon, in degrees.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Body&lt;/b&gt;: the body&apos;s name, picked from the list or typed. For a star, type its
sidereal hour angle into &lt;b&gt;SHA&lt;/b&gt;: the time diagram places Aries from it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;UT&lt;/b&gt;: universal time as hh:mm:ss. The time diagram places the Sun from it.&lt;/li&gt;
&lt;li&gt;The &lt;b&gt;Hide&lt;/b&gt; boxes leave out the horizon figures or the equator figures.
&lt;b&gt;Vert Circle Construct&lt;/b&gt; and &lt;b&gt;Hour Circle Construct&lt;/b&gt; show how each circle is
constructed; &lt;b&gt;Draw Hr Circles &amp;amp; Vert. Circles using ellipse&lt;/b&gt; draws them as
ellipses.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Print&lt;/b&gt; prints the diagram with a block of the values; &lt;b&gt;Form&lt;/b&gt; prints a
blank work sheet; &lt;b&gt;Quit&lt;/b&gt; ends the program.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;&lt;a name=&quot;sight&quot;&gt;&lt;/a&gt;The sight workbench&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Sight&amp;hellip;&lt;/b&gt; under the large button (or &lt;b&gt;Ctrl+R&lt;/b&gt;) opens the Sight window,
where a whole sight is worked, from the sextant reading to the line of position, and
then shown on the diagram. It takes the &lt;b&gt;Lat&lt;/b&gt; and &lt;b&gt;Lon&lt;/b&gt; of this window (the
assumed position, such as 38N and 24.3926E or 39 50.6N). Its own &lt;b&gt;Body&lt;/b&gt; (the names
of this window&apos;s list, and Polaris) and &lt;b&gt;UT&lt;/b&gt; start as this window&apos;s and follow
them until you set them in the Sight window; from then on they are the sight&apos;s own. It
adds:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Date&lt;/b&gt; of the sight, as 2026-12-20 (today when the window first opens; what you
type stays while orlinde runs, even when you close the window); the almanac covers 1900
to 2100.&lt;/li&gt;
&lt;li&gt;The &lt;b&gt;UT&lt;/b&gt; is UT1, the time of the Earth&apos;s rotation. The UTC of the time signals
differs from it by less than 0.9 s, which is up to 0.23&amp;prime; of GHA: a correction
(DUT1) that the broadcast signals give, and that a sight to a tenth of a minute may
need. The almanac places the bodies at TT = UT1 + &amp;Delta;T, with &amp;Delta;T from the
polynomial expressions of Espenak and Meeus (NASA/TP-2006-214141).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Hs&lt;/b&gt;: the sextant altitude, in degrees and minutes (24 05.0) or decimal degrees
(24.0833). Without it the window still gives the almanac and the reduction.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;IC&lt;/b&gt;: the index correction in minutes, added (negative when the index error is
on the arc); &lt;b&gt;Height of eye&lt;/b&gt; in metres or feet, for the dip; &lt;b&gt;Limb&lt;/b&gt;: the lower
or upper limb of the Sun or Moon, or its centre; &lt;b&gt;Temp&lt;/b&gt; and &lt;b&gt;Pressure&lt;/b&gt; for the
refraction (10 &amp;deg;C and 1010 hPa unless you change them).&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Until a body and a UT are entered, the Sight window says so in one line.
It shows the almanac&apos;s figures (GHA, Dec, SHA of a star, GHA Aries for a star, HP of the
Moon, Venus and Mars), the LHA
(GHA plus east longitude), each correction from Hs to Ho, one a line (IC, dip, the
apparent altitude Ha, refraction, semi-diameter, parallax), the observed altitude
&lt;b&gt;Ho&lt;/b&gt;, the computed altitude &lt;b&gt;Hc&lt;/b&gt; and azimuth &lt;b&gt;Zn&lt;/b&gt; from the assumed
position, and the intercept Ho &amp;minus; Hc in miles, &lt;b&gt;T&lt;/b&gt; (toward) or &lt;b&gt;A&lt;/b&gt;
(away). When this window&apos;s Zn and Ho boxes hold your own figures, it shows how far they
are from the computed Zn and Hc. Everything follows as you type, in either window; a
field it cannot read says why beside it, and each figure still shows when the fields it
needs read (a mistyped Hs leaves the almanac, LHA, Hc and Zn standing). Each step is
shown rounded to 0.1&amp;prime; while Ho is worked from the unrounded steps, so the steps may
add to 0.1&amp;prime; more or less than Ho: a line under the fields, and under Ho on the
printed form, says so. Naming a star in the Body box, picked or typed in full, puts its
SHA into the SHA box.&lt;/p&gt;
&lt;p&gt;The &lt;b&gt;Kind&lt;/b&gt; of the sight:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Intercept&lt;/b&gt;: any body; the line of position runs through the intercept from the
assumed position, square to Zn.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Noon&lt;/b&gt;: the latitude by the Sun&apos;s meridian altitude. The body is the Sun and the
UT its meridian passage at your longitude, to the minute: the time to be on deck, which
the UT field shows. With the Hs taken then, &lt;b&gt;Latitude&lt;/b&gt; gives the latitude; the
Sun&apos;s bearing (south or north) comes from your Lat, the DR.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Polaris&lt;/b&gt;: the latitude by Polaris at the UT, from its Hs; your Lat (the DR)
must be north.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Copy LOP for a noon or Polaris sight copies a latitude line: an intercept of 0 with
azimuth 0 or 180 through the latitude at your longitude, which the plotting sheet draws
as that parallel.&lt;/p&gt;
&lt;h3&gt;The sight log&lt;/h3&gt;
&lt;p&gt;Under the fields the log keeps the sights of one exercise, one a row: its number,
kind, body, date and UT, Hs, Ho, Hc, Zn and the intercept or the latitude. It lives while
orlinde runs and is saved nowhere: the plotting sheet&apos;s file keeps the lines.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Add&lt;/b&gt; (&lt;b&gt;Ctrl+Return&lt;/b&gt;) puts the sight in the fields into the log. No row is
chosen afterwards, so you go on with the next sight: change the Body, UT and Hs and Add
again.&lt;/li&gt;
&lt;li&gt;Choosing a row puts it back into the fields; while it is chosen, every change of the
fields changes that row. &lt;b&gt;New Sight&lt;/b&gt; (&lt;b&gt;Ctrl+Shift+N&lt;/b&gt;) chooses none again.
&lt;b&gt;Remove&lt;/b&gt; (&lt;b&gt;Ctrl+Shift+Del&lt;/b&gt;) takes out the chosen row.&lt;/li&gt;
&lt;li&gt;The IC, height of eye, limb, temperature and pressure are shared by the rows: the
first sight&apos;s are the log&apos;s, and a later sight taken with other conditions keeps its own
(the row says &lt;i&gt;own conditions&lt;/i&gt;). Changing the conditions of a sharing row changes
them for every sharing row.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Copy All LOPs&lt;/b&gt; (&lt;b&gt;Ctrl+Shift+C&lt;/b&gt;) copies every row&apos;s line of position, one
a line in UT order, just as Copy LOP writes each: one Paste in the plotting sheet draws
them all, ready for its Fix and Advance. A row without a line (no Hs, say) is left out,
and the line under the fields names it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Print Log&lt;/b&gt; (&lt;b&gt;Ctrl+Shift+L&lt;/b&gt;, its preview &lt;b&gt;Ctrl+Shift+K&lt;/b&gt;) prints the log
as one worked form: the assumed position and the shared conditions, the sights in UT
order, each line of position and the rows&apos; own conditions.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&lt;b&gt;An evening star fix.&lt;/b&gt; The planner&apos;s &lt;b&gt;Best Three to Sight&lt;/b&gt; puts the three
stars in the log at the star time, chooses the first and puts the cursor in &lt;b&gt;Hs&lt;/b&gt;.
Type the IC and the height of eye once (the three share them), then each star&apos;s Hs
followed by &lt;b&gt;Enter&lt;/b&gt;: the chosen row takes the Hs as you type, and Enter chooses the
next row without an Hs, its Hs ready for typing. After the last, Enter puts the focus on
&lt;b&gt;Copy All LOPs&lt;/b&gt;, and Return presses it (or press &lt;b&gt;Ctrl+Shift+C&lt;/b&gt; straight away);
then one Paste (&lt;b&gt;Ctrl+V&lt;/b&gt;) and &lt;b&gt;Ctrl+Shift+F&lt;/b&gt; in the plotting sheet give the
fix. Enter with no row chosen does nothing; with an empty Hs it beeps and says so beside
the field. Without the planner: for each star type its Body, UT and Hs and press
Add.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Show on Diagram&lt;/b&gt; turns to the meridian diagram and writes the sight&apos;s body and
UT and the computed Dec, t (or LHA), SHA, Zn and Hc into this window&apos;s boxes: the two
crossings meet.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Copy LOP&lt;/b&gt; copies the line of position as the plotting sheet (varnaby) reads
it, such as &lt;i&gt;a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E&lt;/i&gt;, and says under the
fields what it copied, with the sight&apos;s body and UT; it needs an Hs.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Print&lt;/b&gt; prints the worked sight form: what you gave, the almanac, the
corrections and the reduction. &lt;b&gt;Ctrl+Shift+P&lt;/b&gt; in the Sight window shows it
first.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;&lt;a name=&quot;tables-method&quot;&gt;&lt;/a&gt;By the tables&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;orlinde --reduce ... --method tables&lt;/b&gt; works a body&apos;s sight as you work it in an
examination, with the printed almanac and the sight reduction tables, from
&lt;b&gt;--lat&lt;/b&gt; and &lt;b&gt;--lon&lt;/b&gt; as your DR: the GHA and declination of the whole hour,
the increment and the v and d corrections, the assumed position (the whole degree of
latitude nearest the DR, and the longitude nearest the DR that makes LHA a whole
degree), the tabulated Hc, d and Z with the d correction for the declination&apos;s minutes,
Zn, the altitude correction tables and the intercept, one step a line as a work form
reads. Its Hc differs from the computed method&apos;s by a few tenths of a minute, for three
reasons. The tables round every figure to 0.1&amp;prime; and each step takes the rounded
figures of the steps before it, so the roundings add up. The d correction is linear in
the declination&apos;s minutes, while the altitude is not: where the table marks the
double-second difference, its correction takes most of that out, elsewhere up to about
0.1&amp;prime; stays. And the intercept is measured from the assumed position, not from
your DR, so it is a different figure for the same line of position. In the student&apos;s
check, a figure is right when it equals the tables&apos; figure at the printed 0.1&amp;prime;,
worked from your own earlier figures; the Hc d corr, the Moon&apos;s main correction, the
parallax of Venus and Mars and the additional correction, where you interpolate and
round yourself, may be 0.1&amp;prime; either way.&lt;/p&gt;
&lt;p&gt;In the &lt;b&gt;Sight&lt;/b&gt; window, choose &lt;b&gt;Tables&lt;/b&gt; under &lt;b&gt;Method&lt;/b&gt;: the window then
works the sight the same way from the main window&apos;s Lat and Lon as your DR, lists the
steps to the right of the fields, and its intercept, &lt;b&gt;Copy LOP&lt;/b&gt; and &lt;b&gt;Print&lt;/b&gt;
are the tables&apos;, from their assumed position. Under the steps it tells the Hc of both
methods at that assumed position and how far the tables&apos; line of position lies from
the computed one. Noon and Polaris sights are worked by the computed method only.&lt;/p&gt;
&lt;p&gt;To practise, tick &lt;b&gt;Check my work&lt;/b&gt;: the steps become boxes, Hs and IC filled in
as given. Write each figure as the form writes it (&lt;b&gt;343 06.9&lt;/b&gt;, &lt;b&gt;S 0 09.3&lt;/b&gt;,
&lt;b&gt;W 16 41.9&lt;/b&gt;, &lt;b&gt;-7.7&lt;/b&gt;, &lt;b&gt;144.1&lt;/b&gt;, &lt;b&gt;6.0 T&lt;/b&gt;) and leave the box, or press
Enter to go on to the next one. Each box is marked &amp;#x2713; right or &amp;#x2717; wrong; a
wrong box&apos;s rule, the table and the figures it takes, stands under the boxes without
its figure, and &lt;b&gt;Show Figure&lt;/b&gt; puts the figure beside it when you want it. Each box
is judged on your own earlier figures, so one slip is one wrong box. The tally under
the boxes counts your right and wrong boxes as the quiz does. While the check is on,
the window&apos;s read-outs stay empty, so that they give nothing away; choosing
&lt;b&gt;Computed&lt;/b&gt; ends the check.&lt;/p&gt;
&lt;h2&gt;&lt;a name=&quot;daily-pages&quot;&gt;&lt;/a&gt;The almanac&apos;s daily pages&lt;/h2&gt;
&lt;p&gt;The printed almanac gives the bodies&apos; places for every hour of the year, three days
to an opening of two pages. Orlinde prints such pages for any days from 1900 to 2100:
&lt;b&gt;orlinde --pages --from 2027-03-20 --days 3 --export pages.pdf&lt;/b&gt; writes them as a
PDF (and with &lt;b&gt;.txt&lt;/b&gt; as a list of figures for a spreadsheet), and the
&lt;b&gt;Almanac Pages&lt;/b&gt; window shows and prints them. Every time on them is UT, and the
events are those of the meridian of Greenwich.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;The &lt;b&gt;left page&lt;/b&gt;: for each UT hour of the three days, the GHA of Aries and the
GHA and Dec of Venus, Mars, Jupiter and Saturn. At their foot, for the middle day, each
planet&apos;s &lt;b&gt;v&lt;/b&gt; and &lt;b&gt;d&lt;/b&gt;, its magnitude, its SHA and its meridian passage
(&lt;b&gt;Mer. Pass.&lt;/b&gt;), and the meridian passage of Aries. Beside them the 57 stars&apos; SHA
and Dec for the middle day: a star&apos;s GHA is GHA Aries plus its SHA.&lt;/li&gt;
&lt;li&gt;The &lt;b&gt;right page&lt;/b&gt;: for each hour the Sun&apos;s GHA and Dec, and the Moon&apos;s GHA,
&lt;b&gt;v&lt;/b&gt;, Dec, &lt;b&gt;d&lt;/b&gt; and &lt;b&gt;HP&lt;/b&gt;; under them each day&apos;s SD of the Sun and the
Moon and the Sun&apos;s d. Beside them, for 31 latitudes from 72&amp;deg; N to 60&amp;deg; S, the
middle day&apos;s nautical and civil twilight, sunrise, sunset and the evening twilights,
and each day&apos;s moonrise and moonset; under the latitudes each day&apos;s equation of time at
00h and 12h, the Sun&apos;s meridian passage, the Moon&apos;s upper and lower passages, its age in
days and the per cent of it lit.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;To take a body&apos;s GHA and Dec for a sight at 14h 38m 20s UT: read the figures of 14h,
then add the increment for 38m 20s from the increments and corrections table (the Sun
and planets, Aries and the Moon each have their column). For the Moon and the planets
add the &lt;b&gt;v&lt;/b&gt; correction too, found in the same table against v; v is the amount by
which the body&apos;s hourly change of GHA exceeds 15&amp;deg; 00.0&amp;prime; (the Moon&apos;s
14&amp;deg; 19.0&amp;prime;), and it is subtracted when it is printed with a minus (Venus at
times). The declination changes by &lt;b&gt;d&lt;/b&gt; an hour: take its correction from the same
table and add it when the declination is growing, subtract it when it is shrinking (d
carries no sign; compare the hour below). A declination carries its letter N or S at
the top of each day and where it changes; the lines under it have the same name.&lt;/p&gt;
&lt;p&gt;The times of the events are for the Greenwich meridian. At another longitude
interpolate between the latitudes, then for the Moon between this day&apos;s time and the
next day&apos;s (by longitude over 360&amp;deg;), and turn the local time into UT with the
longitude in time (add for west, subtract for east). The marks: &lt;b&gt;&amp;#x25A1;&lt;/b&gt; the body
stays above the horizon all day, &lt;b&gt;&amp;#x25A0;&lt;/b&gt; below it all day, &lt;b&gt;////&lt;/b&gt; the
twilight lasts all night; a time past 24:00 (such as 24:18) is a moonrise or moonset
that falls after midnight, on the next day, when this day has none.&lt;/p&gt;
&lt;h2&gt;&lt;a name=&quot;planner&quot;&gt;&lt;/a&gt;The planner: which stars to take tonight&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Planner&amp;hellip;&lt;/b&gt; in the context menu (or &lt;b&gt;Ctrl+L&lt;/b&gt;) opens the planner, where
the evening&apos;s star fix is planned before you go on deck. It takes this window&apos;s
&lt;b&gt;Lat&lt;/b&gt; and &lt;b&gt;Lon&lt;/b&gt; when it first opens (your DR) and today&apos;s date; change any of
them in the planner:&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Date (UT)&lt;/b&gt;: the UT day, as 2027-03-20. The events are those of the UT day, as
the nautical almanac gives them: far west of Greenwich the evening of your local date
falls in the next UT day.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Zone (ZD)&lt;/b&gt;: the zone description, the hours you add to zone time to get UT:
&lt;b&gt;+1&lt;/b&gt; for 15&amp;deg; W, &lt;b&gt;-1&lt;/b&gt; for 15&amp;deg; E (UT = ZT + ZD). It follows the longitude,
15&amp;deg; to the hour, until you type your own (a ship keeping another zone&apos;s time).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Time (UT)&lt;/b&gt;: the instant of the sky shown. It starts at the evening&apos;s
&lt;i&gt;star time&lt;/i&gt;, half-way between the end of civil twilight (the Sun 6&amp;deg; below the
horizon) and the end of nautical twilight (12&amp;deg;): the horizon is still sharp and the
brighter stars are out. &lt;b&gt;Morning Stars&lt;/b&gt; sets the morning&apos;s, between the beginning of
nautical and of civil twilight; &lt;b&gt;Evening Stars&lt;/b&gt; the evening&apos;s again. Where the day
has no such twilight (a summer night in high latitudes, or a polar night) the time is
the Sun&apos;s lowest, and a line under the buttons says why. Type a time of your own and it
stays.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The list on the left gives the day&apos;s events as &lt;i&gt;orlinde --events&lt;/i&gt; prints them:
twilight, sunrise, the Sun&apos;s meridian passage and its altitude there, sunset, the Moon&apos;s
rise, passage and set and its illuminated fraction, each time in UT with the zone time
beside it. The list on the right gives every body 5&amp;deg; or more above the horizon at
that time, by azimuth, with its Hc, Zn and magnitude, as &lt;i&gt;orlinde --stars&lt;/i&gt; prints
them, and under the disc the &lt;b&gt;best three&lt;/b&gt; for a fix: stars and planets between
15&amp;deg; and 70&amp;deg; whose azimuths lie widest apart.&lt;/p&gt;
&lt;p&gt;The disc is the sky overhead: the rim is the horizon, the centre the zenith, the
dotted circles every 15&amp;deg; of altitude and the lines every 30&amp;deg; of azimuth, north at
the top and east to the right. The best three are ringed. Choose a body by clicking it
in the list or on the disc: it is chosen in both, and drawn in a square. &lt;b&gt;To Sight&lt;/b&gt;
(&lt;b&gt;Ctrl+R&lt;/b&gt; in the planner) starts a sight of it in the Sight window at that date and
time, chooses its row and puts the cursor in its Hs. &lt;b&gt;Best Three to Sight&lt;/b&gt;
(&lt;b&gt;Ctrl+Shift+R&lt;/b&gt;) starts a sight of each of the best three at once, in the order of
their azimuths; it beeps and says why under the disc when there is no best three.
&lt;b&gt;Ctrl+P&lt;/b&gt; prints the disc, &lt;b&gt;Ctrl+Shift+P&lt;/b&gt; shows the page first, and
&lt;b&gt;Ctrl+E&lt;/b&gt; saves it as a PDF page, a PNG picture or an SVG drawing. &lt;b&gt;Esc&lt;/b&gt; or
&lt;b&gt;Ctrl+W&lt;/b&gt; closes the planner; what you typed stays for the next time.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;An evening star fix, step by step&lt;/b&gt; (a student at 50&amp;deg; N 0&amp;deg; E on
20 March 2027, IC &amp;minus;1.2&amp;prime;, eye 3 m): type &lt;b&gt;Lat&lt;/b&gt; 50N and &lt;b&gt;Lon&lt;/b&gt; 0E in
this window, &lt;b&gt;Ctrl+L&lt;/b&gt;, &lt;b&gt;Date (UT)&lt;/b&gt; 2027-03-20. The time stands at 19:04, the
best three are Alioth, Procyon and Mifak. &lt;b&gt;Ctrl+Shift+R&lt;/b&gt;: in the Sight window type
IC &amp;minus;1.2 and height 3, then Hs 39 30.7 &lt;b&gt;Enter&lt;/b&gt;, 44 08.7 &lt;b&gt;Enter&lt;/b&gt;, 57 10.6
and &lt;b&gt;Ctrl+Shift+C&lt;/b&gt;. In the plotting sheet (laid out for 50&amp;deg; N 0&amp;deg;),
&lt;b&gt;Ctrl+V&lt;/b&gt; and &lt;b&gt;Ctrl+Shift+F&lt;/b&gt;: the fix is 50&amp;deg; 06.0&amp;prime; N
0&amp;deg; 12.0&amp;prime; W. Sixteen actions in all.&lt;/p&gt;

&lt;h2&gt;&lt;a name=&quot;exercises&quot;&gt;&lt;/a&gt;Exercise sets&lt;/h2&gt;
&lt;p&gt;&lt;b&gt;Exercises&amp;hellip;&lt;/b&gt; in this window&apos;s context menu (or &lt;b&gt;Ctrl+Shift+X&lt;/b&gt;) opens
the Exercises window, which makes sets of sights with their answer keys. Each exercise
is a complete sight drawn from a true position that the key keeps: the date, the UT to
the second, your DR a few miles from the truth, the body, Hs, the index correction, the
height of eye, the limb of the Sun or Moon, the temperature and the pressure. A fix is
three stars (or planets) of the same twilight, the best three for a fix, taken a few
minutes apart while the ship runs on at the course and speed given. The Sun and planets
are taken by day, stars and Polaris between nautical and civil twilight, and every body
stands between 10&amp;deg; and 80&amp;deg;. Hs is made from the true position, so the computed
reduction from the true position gives an intercept of 0.0.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;For a class.&lt;/b&gt; Set the number of exercises, a &lt;b&gt;Seed&lt;/b&gt; (any whole number: the
same seed gives the same set again, so a class and its key can be printed apart), tick
the kinds of sight you want (they come in turn) and the first and last dates. &lt;b&gt;Preview&lt;/b&gt;
shows the pages, &lt;b&gt;Print&lt;/b&gt; prints them and &lt;b&gt;Export PDF&lt;/b&gt; saves them: first the
exercises for the class, on pages of their own, then the answer key on the pages after,
with every step by the tables as a work form reads (the noon and Polaris sights, which
the tables method does not take, by the computed method), the computed result from the
DR and its line of position, the true position, and for a fix the fix from the computed
lines, carried for the run, and its distance from the truth. From a terminal,
&lt;b&gt;orlinde --exercises 20 --seed 2027 --export class.pdf&lt;/b&gt; does the same, and
&lt;b&gt;--export class.txt&lt;/b&gt; writes the set as text, each sight as the command that works
it.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;For a student.&lt;/b&gt; Press &lt;b&gt;Draw&lt;/b&gt;: the set&apos;s exercises are listed. Pick one and
press &lt;b&gt;Take This One&lt;/b&gt; (or double-click it): the exercise goes to the Sight window,
where you work it by the tables, step by step, and each step you fill in is checked
against the key. Work the exercise from the DR it gives; the true position is the
key&apos;s, not yours.&lt;/p&gt;

&lt;h2&gt;Mouse and keys&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;Press the left mouse button on the diagram: a red line from the centre and a
read-out show the azimuth (&lt;b&gt;Zn=&lt;/b&gt;) that the pointer marks. With the right button
the read-out is the meridian angle (&lt;b&gt;t=&lt;/b&gt;).&lt;/li&gt;
&lt;li&gt;Hold Shift, Ctrl or Alt while you move the pointer: the angle it marks goes into Zn
(left button or none) or into t (right button), and the circles follow the pointer.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves from field to field; the arrow keys move a scroll bar that has the
focus.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl+R&lt;/b&gt; opens the Sight window, &lt;b&gt;Ctrl+L&lt;/b&gt; the planner, &lt;b&gt;Ctrl+Shift+T&lt;/b&gt; the
Almanac Pages window (below), &lt;b&gt;Ctrl+Shift+X&lt;/b&gt; the Exercises window. &lt;b&gt;F1&lt;/b&gt; opens this guide. &lt;b&gt;Ctrl+Shift+P&lt;/b&gt; shows the printed page before
printing. &lt;b&gt;Ctrl+E&lt;/b&gt; saves the diagram or the page as a PNG, SVG or PDF file, or the
blank work sheet as a PDF file. These keys work while you type in a field too.&lt;/li&gt;
&lt;li&gt;Without a printer, choose &lt;b&gt;Print to File (PDF)&lt;/b&gt; in the printer dialog.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl+W&lt;/b&gt; closes the window you are in: here it ends the program, as &lt;b&gt;Quit&lt;/b&gt;
does. &lt;b&gt;Esc&lt;/b&gt; closes the Sight window and this guide too. &lt;b&gt;Ctrl+Q&lt;/b&gt; ends the
program from any of its windows. &lt;b&gt;F1&lt;/b&gt; opens this guide at the section of the window
you are in.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Shift+F10&lt;/b&gt; or the Menu key opens the menu of all the window&apos;s commands, its
buttons&apos; among them (&lt;b&gt;Form&lt;/b&gt; is Print Blank Form there; the Sight window&apos;s &lt;b&gt;Show on
Diagram&lt;/b&gt; and &lt;b&gt;Copy LOP&lt;/b&gt; are in its own), as a right click outside the diagram
and the fields does. In a field it opens the field&apos;s own editing menu.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;), &lt;b&gt;Ctrl+&amp;minus;&lt;/b&gt; and &lt;b&gt;Ctrl+0&lt;/b&gt; zoom the
window, never larger than the screen; in this guide they zoom its text.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+409"/>
        <source>Orlinde Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The program&apos;s guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The program&apos;s guide, at this window&apos;s section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::Paper</name>
    <message>
        <location filename="../orlinde/pagepaper.cpp" line="+30"/>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::PlannerWindow</name>
    <message>
        <location filename="../orlinde/plannerbestsight.cpp" line="+30"/>
        <source>Best Three to Sight needs the fields named in red put right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No best three at this time: fewer than three stars or planets stand between 15° and 70°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/plannerreading.cpp" line="+38"/>
        <source>the zone description is a whole number of hours from -12 to +12, such as +1 for 15° W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/plannertimes.cpp" line="+96"/>
        <source>The Sun does not sink 6° below the horizon this day, so there is no star time at twilight: the time is set to the Sun&apos;s lowest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun stays more than 6° below the horizon all this day: the stars can be taken at any time with a visible horizon; the time is set to the Sun&apos;s lowest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun does not sink 12° below the horizon this day: the time is set to the Sun&apos;s lowest, when the sky is darkest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This day has no such twilight: the time is set to the Sun&apos;s lowest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>  (%1 ZT the day before)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (%1 ZT the next day)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  (%1 ZT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/plannerwindow.cpp" line="+41"/>
        <source>Best three: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+202"/>
        <source>no bodies: a field does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The sky at %1 UT: %2 bodies above 5°; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Choose a body in the list or on the disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chosen: %1 at %2 UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>To Sight needs a body: choose one in the list or on the disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To Sight needs the fields named in red put right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../orlinde/plannerwindowlayout.cpp" line="+190"/>
        <source>Why the field beside does not read, when it does not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../orlinde/plannerwindowlayout.cpp" line="-18"/>
        <source>Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/plannerwindowactions.cpp" line="+27"/>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the sky disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+113"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-112"/>
        <source>The printed sky disc in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export the sky disc to a PDF, PNG or SVG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Evening Star Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time to the middle of the evening&apos;s twilight, between civil and nautical twilight&apos;s end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Morning Star Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The time to the middle of the morning&apos;s twilight, between nautical and civil twilight&apos;s beginning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../orlinde/plannerwindowlayout.cpp" line="-85"/>
        <location line="+70"/>
        <source>To Sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start a sight of the chosen body at this date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../orlinde/plannerwindowlayout.cpp" line="-68"/>
        <source>Best Three to Sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start a sight of each of the best three, in azimuth order, at this date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close the planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF Document (the printed page)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNG Picture (the sky disc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG Drawing (the sky disc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+84"/>
        <source>There is no sky to export: put right the fields named in red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/plannerwindowlayout.cpp" line="-32"/>
        <source>Date (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The UT date of the day planned, yyyy-mm-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude of the position, e.g. 50N or 39 50.6N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude of the position, e.g. 15W or 24 23.6E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zone (ZD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zone description: the hours that make UT of zone time, +1 for 15° W (UT = ZT + ZD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time (UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The UT of the sky shown, hh:mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Evening Stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Morning Stars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Why the time is not at twilight, where the day has none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The best three for a fix: stars and planets between 15° and 70°, widest apart in azimuth; ringed on the disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The body chosen for To Sight, in a square on the disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The events of the UT day at the position, as orlinde --events prints them, with the zone time of each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computed altitude, degrees and minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computed azimuth, degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visual magnitude: the smaller, the brighter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zone description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zone description refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal time refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Evening star time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Morning star time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Star time note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Events of the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sky disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bodies to take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Best three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chosen body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Best three to sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Events of the day (UT, then zone time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The bodies 5° or more above the horizon, by azimuth, as orlinde --stars prints them: choose one for To Sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sky overhead: the horizon at the rim, the zenith at the centre, north up and east right; click a body to choose it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::PrintJob</name>
    <message>
        <location filename="../orlinde/print/printjob.cpp" line="+15"/>
        <source>The printer could not begin the page. Nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The printer could not finish the page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::SightCommandLine</name>
    <message>
        <location filename="../orlinde/sightcommandline.cpp" line="-83"/>
        <source>How --reduce works the sight: computed (the default), or tables, step by step as with the printed almanac and sight reduction tables from --lat and --lon as the DR: the whole-hour figures, increments and v and d corrections, the assumed position, the table&apos;s Hc, d and Z, the altitude correction tables and the intercept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>--method has no place with --%1: the noon and Polaris sights are worked by the computed method only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>--method works with --reduce only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--method: &quot;%1&quot; is not one of computed, tables</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::SightSheet</name>
    <message>
        <location filename="../orlinde/sightsheet.cpp" line="+50"/>
        <location filename="../orlinde/sightwindow.cpp" line="+327"/>
        <source>GHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../orlinde/sightwindow.cpp" line="+1"/>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../orlinde/sightwindow.cpp" line="+1"/>
        <source>SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../orlinde/sightwindow.cpp" line="+3"/>
        <source>GHA Aries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-13"/>
        <location filename="../orlinde/sightwindow.cpp" line="+1"/>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Hs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <source>Ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-34"/>
        <source>Refraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parallax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>LHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../orlinde/sightwindowactions.cpp" line="+120"/>
        <source>Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindow.cpp" line="-294"/>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowactions.cpp" line="-89"/>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Height of eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::SightWindow</name>
    <message>
        <location filename="../orlinde/sightreading.cpp" line="+67"/>
        <source>Enter the body and UT in the diagram window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>type the date, such as 2026-12-20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>type the latitude, such as 38N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>type the longitude, such as 122W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Aries has no altitude to reduce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightsheet.cpp" line="+23"/>
        <source>The printed steps add to %1: Ho is worked from the unrounded steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowlayout.cpp" line="+220"/>
        <source>Body, time and assumed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal time refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-165"/>
        <location line="+166"/>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-169"/>
        <source>The limb of the Sun or Moon brought to the horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Date of the sight, yyyy-mm-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sextant altitude, degrees and minutes, e.g. 24 05.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IC (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Index correction in minutes of arc, e.g. -1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height of eye above the sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temp (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Air temperature in degrees Celsius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure (hPa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Air pressure in hectopascals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Greenwich hour angle of the body at the sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Declination of the body at the sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sidereal hour angle of the star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Local hour angle at the assumed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each altitude correction from Hs to Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Observed altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Computed altitude at the assumed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Computed azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intercept: Ho minus Hc, toward or away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zn box − Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The diagram window&apos;s Zn less the computed Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ho box − Hc (&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The diagram window&apos;s Ho less the computed Hc, in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>GHA Aries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Greenwich hour angle of Aries, for a star: GHA = GHA Aries + SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Horizontal parallax of the Moon, Venus or Mars, in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Sight prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What the sight still needs from the diagram window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ho note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Whether the rounded steps add to Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy LOP result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>What Copy LOP copied, or why it copied nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Unit of the height of eye: metres or feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Show on Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write the computed triangle into the diagram window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy the line of position for the plotting sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The body observed, picked or typed; it starts as the diagram window&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Universal time of the sight, hh:mm:ss; it starts as the diagram window&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intercept: a line of position from Hc and Zn; Noon: the latitude by the Sun&apos;s meridian altitude; Polaris: the latitude by Polaris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The latitude of a noon or Polaris sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy All LOPs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Date refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sextant altitude Hs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sextant altitude refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Index correction refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Body of the sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Universal time of the sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kind of sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude by the sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add sight to the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove sight from the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy all lines of position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+86"/>
        <source>The diagram window&apos;s assumed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+31"/>
        <source>The sights of the exercise; choose one to see and edit it in the fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-317"/>
        <location line="+169"/>
        <source>Height of eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height of eye refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height of eye unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-170"/>
        <location line="+171"/>
        <source>Limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Limb refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Temperature refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pressure refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+162"/>
        <source>GHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Declination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+162"/>
        <source>SHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+162"/>
        <source>LHA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-161"/>
        <location line="+162"/>
        <source>Corrections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Observed altitude Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computed altitude Hc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computed azimuth Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Intercept in miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zn box less Zn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ho box less Hc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show on diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-74"/>
        <location line="+75"/>
        <source>Copy LOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-73"/>
        <location line="+74"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindow.cpp" line="+49"/>
        <source>The height of eye, index correction, temperature and pressure cannot be kept for the next run: the settings file &quot;%1&quot; cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+216"/>
        <source>Lat %1   Lon %2   (the diagram window&apos;s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Enter the body and UT of the sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Why the field beside does not read, when it does not</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowactions.cpp" line="+9"/>
        <source>Enter Hs to copy a line of position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No line of position to copy: put right the field named in red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Copied %1 (%2 at %3 UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindow.h" line="+276"/>
        <location filename="../orlinde/sightwindowactions.cpp" line="+9"/>
        <location filename="../orlinde/sightwindowlayout.cpp" line="+17"/>
        <source>Sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowactions.cpp" line="+6"/>
        <source>Almanac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../orlinde/sightwindowlayout.cpp" line="-67"/>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/print/sightprinter.cpp" line="+13"/>
        <source>Sight Reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightcheck.cpp" line="+40"/>
        <source>given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>? form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write %1 as the form does, e.g. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>✓ right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>✗ wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Correct = %1  Incorrect = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightkind.cpp" line="+147"/>
        <source>noon %1 UT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (noon %2 UT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightlog.cpp" line="+191"/>
        <source>(own conditions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightmethod.cpp" line="+36"/>
        <source>A noon or Polaris sight is worked by the computed method only: choose the Intercept kind to work it by the tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Hc by the tables %1, computed %2 at the assumed position: the two methods agree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the line lies where the computed one does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the line lies %1 nm nearer the body than the computed one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the line lies %1 nm farther from the body than the computed one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hc by the tables %1, computed %2 at the assumed position: %3′; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowflow.cpp" line="+51"/>
        <source>Type the sextant altitude of %1, then Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowlog.cpp" line="+33"/>
        <source>IC %1&apos;, eye %2 %3, %4 limb, %5 ଌ, %6 hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+54"/>
        <source>The log holds no sights to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No sight of the log has a line of position to copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Copied %n line(s) of position in UT order</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>; left out, with no line: row(s) %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assumed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Body	Kind	UT	Hs	Ho	Hc	Zn	Int / Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sights, in UT order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lines of position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Own conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sight Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowmethod.cpp" line="+202"/>
        <source>By the tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Against the computed method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindowmethodlayout.cpp" line="+37"/>
        <source>Computed: the sight worked exactly; Tables: worked step by step as with the printed almanac and sight reduction tables, from Lat and Lon as the DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Method of working the sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>Check my work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-23"/>
        <source>Steps by the tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Difference between the methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rule of the wrong step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the figure of the wrong step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tally of right and wrong steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Fill in each step of the tables yourself; each box is marked when you leave it or press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sight worked by the tables, one step a line as a work form reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, your figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your figure for %1, written as the form writes it; leave the box or press Enter to have it marked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1, mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether your figure for %1 is right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>How far the tables&apos; Hc and line of position lie from the computed method&apos;s at the same assumed position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The rule of the step you got wrong, without its figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your right and wrong steps so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Show Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the figure of the step you got wrong</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::SkyDisc</name>
    <message>
        <location filename="../orlinde/skydiscexport.cpp" line="+23"/>
        <source>Cannot write &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cannot tell the format of &quot;%1&quot;: use a name ending in .pdf, .png or .svg.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlinde::TablePages</name>
    <message>
        <location filename="../orlinde/print/tableprinter.cpp" line="+129"/>
        <source>%1 (continued)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/tablepages.cpp" line="+48"/>
        <source>Increments and corrections  %1m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sun Planets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Aries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>v or d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+31"/>
        <source>Corr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>App. Alt from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+12"/>
        <location line="+2"/>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Sun, October to March (SD %1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sun, April to September (SD %1&apos;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Lower limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upper limb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stars and planets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dip, height of eye in metres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+2"/>
        <source>Height from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+2"/>
        <source>Dip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dip, height of eye in feet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Moon, lower limb, HP %1&apos; to %2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Moon, upper limb, HP %1&apos; to %2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>App. Alt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Additional refraction at %1 hPa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>%1° %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sight reduction tables  Latitude %1  LHA %2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-46"/>
        <source>Same name Hc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Contrary name Hc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Polaris %1, LHA Aries %2°–%3°: Latitude = Ho − 1° + a0 + a1 + a2, a2 + (day − 16)/30 of its change a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>LHA Aries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1°–%2°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>a1  Lat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>%1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-9"/>
        <source>a2  Month, on the 16th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Azimuth  Lat.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::CheckedFile</name>
    <message>
        <location filename="../platform/files/checkedfile.cpp" line="+238"/>
        <source>no file name was given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is not a regular file and is not replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>its folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>cannot be opened: No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>cannot be opened: it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>cannot be opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>cannot be read: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::Dialogs</name>
    <message>
        <location filename="../platform/dialogs.cpp" line="+113"/>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::PdfFile</name>
    <message>
        <location filename="../platform/pdffile.cpp" line="+81"/>
        <source>the document could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the document could not be made whole</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::PrintTarget</name>
    <message>
        <location filename="../platform/printtarget.cpp" line="+54"/>
        <source>The document could not be written to %1: %2. The file there was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::Settings</name>
    <message>
        <location filename="../platform/settings.cpp" line="+184"/>
        <source>cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its folder cannot be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform::SvgSurface</name>
    <message>
        <location filename="../platform/surface/svgsurface.cpp" line="+54"/>
        <source>the drawing could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sphere::AngleText</name>
    <message>
        <location filename="../sphere/angletext.cpp" line="+149"/>
        <source>Dist: %1 nm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>suite</name>
    <message>
        <location filename="../orlinde/almanacpages.h" line="+104"/>
        <source>Almanac Pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>suite::CommandLine</name>
    <message>
        <location filename="../suite/commandline.cpp" line="+134"/>
        <source>Show this help and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the version and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save the window as a picture (.png) once it is up, then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+85"/>
        <source>--%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>--screenshot has no place with --%1, which opens no window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--screenshot: &quot;%1&quot; is not the name of a picture file such as shot.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/commandline.cpp" line="-135"/>
        <source>Latitude, such as 38N (in the great-circle view L1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Longitude, such as 122W.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Meridian angle, such as 060E (in the great-circle view DLo).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Declination, such as 20S (in the great-circle view L2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Azimuth, such as 030 (in the great-circle view Cn).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Altitude, such as 20 (in the great-circle view co-D).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sidereal hour angle of a star, such as 80.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The body&apos;s name, such as Sun or Vega.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Universal time, HH:MM or HH:MM:SS. UT is UT1: the time signals&apos; UTC differs from it by less than 0.9 s (up to 0.23&apos; of GHA). The almanac places the bodies at TT = UT1 + Delta T, Delta T from the Espenak-Meeus polynomials (NASA/TP-2006-214141).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The view: meridian, time or great-circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Draw the hour and vertical circles as ellipses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Write FILE without showing the window: .pdf the printed page, .png or .svg the diagram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>With --export: the blank work sheet (the Form button&apos;s page) as .pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The navigational triangle on the plane of the meridian, the time diagram
and the great-circle sailing diagram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/main.cpp" line="+17"/>
        <source>A quiz on the navigational coordinates, the horizons and
altitudes, and the meridian diagram.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/commandline.cpp" line="+18"/>
        <source>Open PLOT, a plot file saved by Save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write the printed page to FILE (.pdf or .png) without showing the window, then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+66"/>
        <source>A plotting sheet for celestial navigation: positions, lines of position,
vectors and dead-reckoning moves on a sheet for any mid latitude.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Show the self-test button (any word holding &quot;test&quot;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open PLOT, as --load does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/eventscommandline.cpp" line="-18"/>
        <source>Print the events of the day --date (UT) at --lat and --lon: nautical and civil twilight, sunrise, the Sun&apos;s meridian passage and altitude, sunset, moonrise, the Moon&apos;s meridian passage, moonset and the Moon&apos;s illuminated fraction, as the nautical almanac defines them; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/latitudecommandline.cpp" line="-33"/>
        <source>Print the Sun&apos;s meridian passage on --date at --lon (UT, the time to be on deck) and its declination there; with --hs also the corrections, Ho and the latitude, the Sun&apos;s bearing told by --lat (the DR) or --bearing; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Print the almanac of Polaris at --date and --ut, the corrections of --hs, Ho and the latitude at which Polaris stands at Ho at --lon; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The Sun&apos;s bearing at its meridian passage, N or S (with --noon, without --lat).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightcommandline.cpp" line="-113"/>
        <source>The date of the sight, YYYY-MM-DD (with --almanac, --reduce, --stars, --noon or --polaris), or of the day (with --events).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sextant altitude, such as &quot;24 05.0&quot;, 24°05.0′ or 24.0833 (with --reduce, --noon or --polaris).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Local hour angle, with --dec instead of a body (with --reduce); t 8 18.1 E is &quot;351 41.9&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Greenwich hour angle, with --dec and --lon instead of a body (with --reduce).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Index correction in minutes, added, such as -1.2 (with --reduce --hs; 0 unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Height of eye, such as 3m or 10ft (with --reduce --hs; 0 unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The limb observed: lower, upper or centre (with --reduce --hs; lower unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air temperature in degrees Celsius (with --reduce --hs; 10 unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Air pressure in hectopascals (with --reduce --hs; 1010 unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Print the almanac of --body (or Aries) at --date and --ut: GHA, Dec, SHA, GHA Aries, SD and HP; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reduce a sight from the assumed position --lat and --lon (such as &quot;39 50.6N&quot;, 24.3926E): the almanac of --body at --date and --ut, LHA, Hc and Zn, and with --hs the altitude corrections, Ho and the intercept; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/starscommandline.cpp" line="-33"/>
        <source>Print the bodies to take at --date and --ut from --lat and --lon: every navigational body with an Hc of 5 degrees or more, by azimuth, with its Hc, Zn and magnitude, then the best three for a fix; with --export FILE (.svg, .png or .pdf) also draw the sky disc; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/pagescommandline.cpp" line="-99"/>
        <source>Write the almanac&apos;s daily pages of --days days from --from to --export FILE.txt, one figure a line, or FILE.pdf, an opening of three days as a left and a right A4 page; then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --pages: the first day, YYYY-MM-DD (1900-01-01 to 2100-12-31); with --exercises: the first day of the sights (2027-01-01 unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --pages: how many days, 1 to 400 (3 unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/tablescommandline.cpp" line="-166"/>
        <source>Write a printed table to --export FILE.txt, one figure a line, or FILE.pdf, its pages: increments (the increments and corrections), altitude (the altitude correction tables), polaris (the Polaris tables of --year, this year unless given) or reduction (the sight reduction tables of --lat, or of --lat to --to); then quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>With --tables reduction: the last latitude of the range, such as 40N; with --exercises: the last day of the sights, YYYY-MM-DD (2027-12-31 unless given).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>With --tables polaris: the year of the tables, 1900 to 2100.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>With --tables and a .pdf: the paper, a4 or letter; by default letter where the system&apos;s locale measures in US units, else a4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>suite::HelpWindow</name>
    <message>
        <location filename="../suite/helpwindow.cpp" line="+25"/>
        <source>Guide text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>suite::StandardKeys</name>
    <message>
        <location filename="../suite/standardkeys.cpp" line="+61"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close this window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>suite::ToolTips</name>
    <message>
        <location filename="../suite/tooltips.cpp" line="+14"/>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>suite::WindowActions</name>
    <message>
        <location filename="../suite/aboutbox.cpp" line="+58"/>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../suite/formzoom.cpp" line="+74"/>
        <location filename="../suite/helpwindow.cpp" line="+13"/>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../suite/helpwindow.cpp" line="+2"/>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../suite/helpwindow.cpp" line="+2"/>
        <source>Zoom 100 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../suite/helpwindow.cpp" line="-3"/>
        <source>Larger text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Smaller text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The text at its first size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1actions.cpp" line="+23"/>
        <location filename="../varnaby/form1actions.cpp" line="+41"/>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the diagram or the blank form to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/exerciseswindowlayout.cpp" line="+22"/>
        <location filename="../orlinde/form1actions.cpp" line="+2"/>
        <location filename="../orlinde/sightwindow.cpp" line="-168"/>
        <location filename="../varnaby/form1actions.cpp" line="+1"/>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print the class&apos;s pages and the answer key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The class&apos;s pages and the answer key in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tallowin/coordinatesquiz.cpp" line="+69"/>
        <location filename="../tallowin/horizonsquiz.cpp" line="+81"/>
        <location filename="../tallowin/meridiandiagramquiz.cpp" line="+64"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1actions.cpp" line="+0"/>
        <source>Print the diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/exerciseswindowlayout.cpp" line="-2"/>
        <location filename="../orlinde/form1actions.cpp" line="+3"/>
        <location filename="../orlinde/sightwindow.cpp" line="+1"/>
        <location filename="../varnaby/form1actions.cpp" line="+1"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/form1actions.cpp" line="-2"/>
        <source>Print Blank Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print a blank work sheet, as the Form button does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The printed diagram in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The next display mode: meridian, time or great circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sight…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The sight workbench: almanac, altitude corrections and reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Almanac Pages…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the almanac&apos;s pages and tables: daily pages, increments, altitude corrections, Polaris, sight reduction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Planner…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The planner: the day&apos;s events, the stars to take and the best three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Exercises…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exercise sets with answer keys to print for a class, and one exercise at a time for a student</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../orlinde/sightwindow.cpp" line="-5"/>
        <source>Show on Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write the computed triangle into the diagram window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy LOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the line of position for the plotting sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the worked sight form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The worked sight form in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add Sight to Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add the sight in the fields to the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove Sight from Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the chosen sight from the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose no sight of the log: the fields are the next sight&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy All LOPs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy every sight&apos;s line of position for the plotting sheet, in UT order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print Log…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the log as one worked form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Log Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The log&apos;s worked form in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/coordinatesquiz.cpp" line="-6"/>
        <source>Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Show the correct answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grade your answer right; the next item follows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Grade your answer wrong; the next item follows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tallowin/horizonsquiz.cpp" line="+0"/>
        <location filename="../tallowin/meridiandiagramquiz.cpp" line="+0"/>
        <source>Close this quiz and go back to the menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/quizmenu.cpp" line="+53"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/horizonsquiz.cpp" line="-5"/>
        <location filename="../tallowin/meridiandiagramquiz.cpp" line="-4"/>
        <source>Check My Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check the buttons you pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../tallowin/meridiandiagramquiz.cpp" line="+2"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go on to another element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tallowin/meridiandiagramquiz.cpp" line="+1"/>
        <source>Show Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Press the right buttons for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/meridiandiagramquiz.cpp" line="-3"/>
        <source>Check your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Go on to another question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/quizmenu.cpp" line="-6"/>
        <source>Navigational Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the quiz on the navigational coordinates and terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizons and Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the quiz on the horizons and the altitudes of a sight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the quiz on the diagram on the plane of the meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1actions.cpp" line="-4"/>
        <source>Load…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Load a plot saved by Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Save the plot to a text file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the printed page as a PDF or PNG file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the sheet to scale on one page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The printed page in a preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plot the fix from the lines of position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Advance the selected line of position by the run in the Plotting fields, for a running fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copy the selected item, or every item, to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add the plot items on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Take back the last change to the plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do again the change taken back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plot the entry as a position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the symbol of the next plotted position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plot a line of position from the intercept and the azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Plot a vector of that length in that direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Run the entry&apos;s position on by that distance and direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove every plot item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove the selected plot item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Make the selected position the reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Self-Test Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The next step of the self-test</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>suite::aboutText</name>
    <message>
        <location filename="../suite/aboutbox.cpp" line="-34"/>
        <source>&lt;p&gt;&lt;b&gt;%1&lt;/b&gt;, part of the Celestial Navigation Suite, version %2.&lt;/p&gt;&lt;p&gt;This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later). It is distributed WITHOUT ANY WARRANTY; the copyright file installed with it, %3, gives the licences of the program and its data, and &amp;lt;https://www.gnu.org/licenses/&amp;gt; their full texts.&lt;/p&gt;&lt;p&gt;Data shipped with the suite: the quiz&apos;s items (q.txt, q2.txt) and its sounds are the project&apos;s own, under the same licence. The star catalogue (almanac/stars.txt) is from the Hipparcos catalogue, as given in PyEphem&apos;s stars.py (python3-ephem), under the GNU Lesser General Public License, version 3 (LGPL-3).&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Celestial Navigation Suite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::ButtonRow</name>
    <message>
        <location filename="../tallowin/horizonsquizlayout.cpp" line="+60"/>
        <location filename="../tallowin/meridiandiagramquizlayout.cpp" line="+37"/>
        <source>Check My Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tallowin/meridiandiagramquizlayout.cpp" line="+1"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tallowin/meridiandiagramquizlayout.cpp" line="+1"/>
        <source>Show Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tallowin/meridiandiagramquizlayout.cpp" line="+1"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::CoordinatesQuiz</name>
    <message>
        <location filename="../tallowin/coordinatesquiz.cpp" line="-40"/>
        <source>Navigational item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Item asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer threshold label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+136"/>
        <location filename="../tallowin/coordinatesquizlayout.cpp" line="+53"/>
        <source>Questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-135"/>
        <source>Question %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Correct answer 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+46"/>
        <source>Your answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Your answer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tallowin/coordinatesquizlayout.cpp" line="+43"/>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tallowin/coordinatesquizlayout.cpp" line="+0"/>
        <source>Wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../tallowin/coordinatesquizlayout.cpp" line="+11"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>The navigational item asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The item asked; you may pick another at any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many right answers put an item away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right answers that put an item away; a change starts the drill afresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The questions on the item, then its correct answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The first correct answer, shown by Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The second correct answer, shown by Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The third correct answer, shown by Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your right and wrong answers so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The question on the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Your answer to the question beside it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Measure From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure Along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Correct Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Congratulations, you&apos;ve answered them all correctly!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/coordinatesquizlayout.cpp" line="-71"/>
        <source>Navigational Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Navigational Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Correct Answer Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Your Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Show Answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::ElementTable</name>
    <message>
        <location filename="../tallowin/elementtable.cpp" line="+10"/>
        <source>Sensible Horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geoidal Horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Visible Horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Geometric Horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Celestial Horizon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height of Eye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ho</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Parallax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Semi Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Astronomical Refraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Terrestrial Refraction</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::Guide</name>
    <message>
        <location filename="../tallowin/guide.cpp" line="+15"/>
        <source>
&lt;h1&gt;&lt;a name=&quot;Form4&quot;&gt;&lt;/a&gt;Tallowin: the navigation quiz&lt;/h1&gt;
&lt;p&gt;Tallowin drills the words and figures of celestial navigation in three quizzes.
Each quiz asks its questions in random order, keeps a tally of your right and wrong
answers, and puts a question away once you have answered it right often enough. When
all are put away, the quiz is done.&lt;/p&gt;

&lt;h2&gt;The menu&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Navigational Items&lt;/b&gt; opens the quiz on the navigational coordinates and the
terms of the celestial sphere.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Horizons and Angles&lt;/b&gt; opens the quiz on the horizons and the altitudes and
corrections of a sight.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Meridian Diagram&lt;/b&gt; opens the quiz on the points, arcs and angles of the
diagram on the plane of the meridian.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Quit&lt;/b&gt; ends the program. One quiz window is open at a time; close it to come
back to the menu.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;&lt;a name=&quot;Form1&quot;&gt;&lt;/a&gt;Navigational Coordinates&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;The list under &lt;b&gt;Navigational Item&lt;/b&gt; shows the item asked. You may pick
another item from it at any time.&lt;/li&gt;
&lt;li&gt;For a coordinate, say what it is measured from, along what circle, and to what:
write your answers into the boxes under &lt;b&gt;Your Answers&lt;/b&gt;, beside the questions
&lt;b&gt;Measure From&lt;/b&gt;, &lt;b&gt;Measure Along&lt;/b&gt; and &lt;b&gt;Measure To&lt;/b&gt;. For a term, the
question is its &lt;b&gt;Definition&lt;/b&gt;.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Show Answer&lt;/b&gt; shows the correct answers. Compare them with yours and grade
yourself: &lt;b&gt;Right&lt;/b&gt; or &lt;b&gt;Wrong&lt;/b&gt;. The next item follows.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Correct Answer Threshold&lt;/b&gt; is how many right answers put an item away;
changing it starts the drill afresh. The tally shows your totals.&lt;/li&gt;
&lt;li&gt;When all items are put away, the quiz on horizons and altitudes follows.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;&lt;a name=&quot;Form2&quot;&gt;&lt;/a&gt;Horizons and Altitudes&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;The drawing shows an observer&apos;s eye above the earth, the horizons, and the lines of
sight to the Sun in its apparent and true places. The small buttons sit on its lines
and points.&lt;/li&gt;
&lt;li&gt;The list at the top names an element: a horizon, the height of eye, or an altitude
or a correction such as Dip or Parallax. Press the buttons that make up that element,
then &lt;b&gt;Check My Answer&lt;/b&gt;. A right answer colours the element&apos;s lines.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Show Me&lt;/b&gt; presses the right buttons for you; &lt;b&gt;Next&lt;/b&gt; goes on to another
element. You may pick an element from the list at any time.&lt;/li&gt;
&lt;li&gt;Each element must be answered right once. &lt;b&gt;Sound Off&lt;/b&gt; silences the
applause and the other sounds.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;&lt;a name=&quot;Form3&quot;&gt;&lt;/a&gt;Meridian Diagram&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;The drawing is the diagram on the plane of the observer&apos;s meridian, with a small
button on each of its lettered points.&lt;/li&gt;
&lt;li&gt;The list asks for a point, an arc (two points) or an angle (three points, its
vertex in the middle). Answer by pressing the points&apos; buttons in turn, which writes
their letters into the answer field, or type the letters there, separated by commas.
Then press &lt;b&gt;Check My Answer&lt;/b&gt;. An arc&apos;s two points may come in either order, and
so may the outer points of an angle.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Show Me&lt;/b&gt; shows the answer; &lt;b&gt;Next&lt;/b&gt; goes on to another question;
&lt;b&gt;Quit&lt;/b&gt; closes the quiz. Each question must be answered right once.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;Keys&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves from control to control (round the picture clockwise from its top
left in the horizons and meridian quizzes); &lt;b&gt;Return&lt;/b&gt; or &lt;b&gt;Space&lt;/b&gt; presses the
button that has the focus.&lt;/li&gt;
&lt;li&gt;Each button has a key of its own, shown in its tooltip: &lt;b&gt;Ctrl+1&lt;/b&gt;, &lt;b&gt;Ctrl+2&lt;/b&gt;
and &lt;b&gt;Ctrl+3&lt;/b&gt; open the quizzes from the menu. &lt;b&gt;Ctrl+M&lt;/b&gt; shows the answer; in the coordinates quiz
&lt;b&gt;Alt+R&lt;/b&gt; and &lt;b&gt;Alt+W&lt;/b&gt; grade yours right or wrong; in the other two
&lt;b&gt;Ctrl+Return&lt;/b&gt; checks your answer and &lt;b&gt;Ctrl+N&lt;/b&gt; goes on to another question.&lt;/li&gt;
&lt;li&gt;In the meridian quiz&apos;s answer field, &lt;b&gt;Return&lt;/b&gt; checks the answer.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl+W&lt;/b&gt; (or &lt;b&gt;Esc&lt;/b&gt;) closes a quiz, as its &lt;b&gt;Quit&lt;/b&gt; button does, and
brings you back to the menu; from the menu it ends the program. &lt;b&gt;Ctrl+Q&lt;/b&gt; ends the
program from any window, as the menu&apos;s &lt;b&gt;Quit&lt;/b&gt; does. In this guide, &lt;b&gt;Esc&lt;/b&gt; or
&lt;b&gt;Ctrl+W&lt;/b&gt; closes it.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;F1&lt;/b&gt; opens this guide at the section of the window you are in.&lt;/li&gt;
&lt;li&gt;A right click on a window, outside its picture and its text fields, or
&lt;b&gt;Shift+F10&lt;/b&gt; or the Menu key, opens a menu of all its commands with their keys,
About among them.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Ctrl++&lt;/b&gt; (or &lt;b&gt;Ctrl+=&lt;/b&gt;) makes the window and everything in it larger,
&lt;b&gt;Ctrl+&amp;minus;&lt;/b&gt; smaller, and &lt;b&gt;Ctrl+0&lt;/b&gt; brings it back to its first size; dragging
the window&apos;s edge does the same, never larger than the screen. Each window keeps its size
for the next time.&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Tallowin Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open the guide at this window&apos;s section</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::HorizonsQuiz</name>
    <message>
        <location filename="../tallowin/horizonsquiz.cpp" line="-52"/>
        <source>Element asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons of each element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+57"/>
        <source>How to answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Check my answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point %1 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle 1 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle 2 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle 3 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle 4 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 1 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 2 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 3 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 4 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 5 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 6 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 7 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 8 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 9 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 10 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Line 11 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The element asked; you may pick another at any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The buttons of each element, row for row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Silence the applause and the other sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your right and wrong answers so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>an element of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/horizonsquizlayout.cpp" line="+41"/>
        <source>Horizons and Altitudes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sound Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Click on the buttons which make up the asked for element.  Next click on &quot;Check My Answer&quot; to see if you got it right.  Having trouble?  Click on &quot;Show Me&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::MeridianDiagramQuiz</name>
    <message>
        <location filename="../tallowin/meridiandiagramquiz.cpp" line="-33"/>
        <source>Meridian diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+40"/>
        <source>How answers are typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Sound off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check my answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Point %1 of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+29"/>
        <source>The diagram on the plane of the meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The question; you may pick another at any time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The answers, row for row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your answer: the letters of its points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Silence the applause and the other sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your right and wrong answers so far</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a point of the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The diagram on the plane of the meridian; the question: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/meridiandiagramquizlayout.cpp" line="+15"/>
        <source>Meridian Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+24"/>
        <source>letters separated by commas, e.g. Z, Pn; O has no button: type it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sound Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::QuizDrill</name>
    <message>
        <location filename="../tallowin/quizdrill.cpp" line="+95"/>
        <source>Correct = %1  Incorrect = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../tallowin/quizdrill.h" line="+51"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::QuizMenu</name>
    <message>
        <location filename="../tallowin/quizmenu.cpp" line="-28"/>
        <source>Navigational items quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizons and angles quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian diagram quiz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+54"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The quiz&apos;s version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tallowin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Navigational Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horizons and Angles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Meridian Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source> Version 1.4  8 Apr 97</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::QuizProgram</name>
    <message>
        <location filename="../tallowin/quizprogram.h" line="+61"/>
        <source>Tallowin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tallowin::QuizWindow</name>
    <message>
        <location filename="../tallowin/quizwindow.cpp" line="+77"/>
        <source>Can&apos;t find last question!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Too bad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sorry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Well done, you got all of them!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>terms::Glossary</name>
    <message>
        <location filename="../terms/glossary.cpp" line="+54"/>
        <source>Measure From: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Measure Along: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measure To: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Glossary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The glossary could not be read. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These are the definitions that the quiz Tallowin asks for.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>terms::QuestionFiles</name>
    <message>
        <location filename="../terms/questionfiles.cpp" line="+56"/>
        <source>The question file %1 holds no questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The question file %1 holds more than %2 questions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The question file %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The question file %1 is not UTF-8 text: save it as UTF-8 (or plain ASCII).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The question file %1 ends inside record %2: each record needs %3 items.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::CommandLine</name>
    <message>
        <location filename="../varnaby/commandline.cpp" line="+9"/>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>one plot at a time: &quot;%1&quot; and &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::Form1</name>
    <message>
        <location filename="../varnaby/form1tooltips.cpp" line="+24"/>
        <source>The plotting sheet: move the pointer to read its position, click to plot it; Shift and a button draw a rubber band from the reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reference point, from which Rng and Brg are measured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The plot&apos;s controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mid latitude of the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North or south mid latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mid longitude of the sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>West or east mid longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The plot items; double-click one to put its values back into the entry fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove every plot item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected plot item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make the selected position the reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The position to plot, or to start a line or a move from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>North or south latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>West or east longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the symbol of the next plotted position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot the entry as a position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An intercept, a vector or a move from the entry&apos;s position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The intercept or the distance, in nautical miles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toward (T) or away (A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The azimuth or the course, in degrees true</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot a line of position from the intercept and the azimuth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot a vector of that length in that direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run the entry&apos;s position on by that distance and direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pointer&apos;s position, and its range and bearing from the reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pointer&apos;s position, and its range (Rng, miles) and true bearing (Brg) from the reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The plot&apos;s file and printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The next step of the self-test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show or hide the red box round the reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Plotting sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reference point box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Range and bearing line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid latitude degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid latitude minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid latitude north or south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid longitude degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid longitude minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mid longitude west or east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Degrees of latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minutes of latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Degrees of longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Minutes of longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The symbol of the next plotted position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1layout.cpp" line="+125"/>
        <location filename="../varnaby/form1tooltips.cpp" line="-68"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Delete item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Make reference point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1layout.cpp" line="+5"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Latitude label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Latitude north or south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Longitude west or east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1layout.cpp" line="+6"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Symbol menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol picture: cross</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol picture: fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol picture: dead reckoning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol picture: estimated position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol picture: known position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Symbol picture: dot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1layout.cpp" line="+8"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Plotting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Intercept or distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toward or away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Azimuth or course</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Plot vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1layout.cpp" line="+9"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Cursor position, range and bearing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>File and printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1layout.cpp" line="-46"/>
        <source>Ref Pt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Mid Lat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mid Lon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>REF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Intercept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Test(0)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Show Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>DR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>EP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>KP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1tooltips.cpp" line="+1"/>
        <source>Self-test step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Degrees of the mid latitude, 0 to 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes of the mid latitude, in steps of 10 (0 to 50): 15 becomes 10, with a beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Degrees of the mid longitude, 0 to 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes of the mid longitude, in steps of 10 (0 to 50): 15 becomes 10, with a beep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1actions.cpp" line="+77"/>
        <source>Nothing was pasted: the plot would be larger than a plot file can be (64 MiB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1items.cpp" line="+31"/>
        <source>The plot is as large as a plot file can be (64 MiB); nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+134"/>
        <location filename="../varnaby/form1pointer.cpp" line="+74"/>
        <source>Ref Pt: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1.cpp" line="+83"/>
        <source>Version: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+260"/>
        <source>Save the plot before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../varnaby/form1.h" line="+278"/>
        <location filename="../varnaby/form1layout.cpp" line="-84"/>
        <source>Varnaby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1file.cpp" line="+24"/>
        <source>Text Files|*.txt|All Files|*.*</source>
        <extracomment>The file dialogs&apos; types: a name, then its patterns, each after a |; keep the patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The plot could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Load Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The file %1 %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is not a plot that Varnaby can load: line %2, %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 holds a larger plot than Varnaby keeps (64 MiB as a plot file); nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1pointer.cpp" line="+2"/>
        <source>%1
Rng = %2 Brg = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1print.cpp" line="+33"/>
        <source>%1
Rescaled %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The printer gives no printable area on the page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Plot too tall for printer page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Plot too wide for printer page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Vers:%1 Scale: %2  Ref Pt:%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The printer could not begin the document; nothing was printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The document could not be sent to the printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Print Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The export file name must end in .pdf or .png: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The PDF file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The PNG file could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+23"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The PDF page has no room for the sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Export Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF Files|*.pdf|PNG Images|*.png</source>
        <extracomment>The file dialog&apos;s types: a name, then its patterns, each after a |; keep the patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../varnaby/form1selftest.cpp" line="+36"/>
        <source>Testing @Equator and Prime Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Testing in North/West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Testing in South/East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Testing @Equator and International Date Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Test(%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::Guide</name>
    <message>
        <location filename="../varnaby/guide.cpp" line="+14"/>
        <source>
&lt;h1&gt;&lt;a name=&quot;sheet&quot;&gt;&lt;/a&gt;Varnaby: the plotting sheet&lt;/h1&gt;
&lt;p&gt;Varnaby is a universal plotting sheet: a blank chart laid out for the mid latitude
and mid longitude you choose. You plot positions, lines of position from an intercept
and an azimuth, and vectors, and you run the position in the entry fields on by a
distance and a direction. Every plotted item is a line in the list; the sheet shows
what the list says.&lt;/p&gt;

&lt;h2&gt;What the window shows&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;On the left, the sheet. The heavy cross is the mid meridian and the mid parallel;
the latitude scale on the right edge is in minutes of latitude, one nautical mile
each. The longitude labels run along the bottom.&lt;/li&gt;
&lt;li&gt;The arcs and slanting lines at the foot of the sheet are the longitude
construction: where an arc crosses a slanting line stands a meridian, so a minute of
longitude is shorter than a minute of latitude by the cosine of the mid latitude.&lt;/li&gt;
&lt;li&gt;The dashed circle is a compass rose for laying off directions.&lt;/li&gt;
&lt;li&gt;The red box marks the reference point; &lt;b&gt;Ref Pt&lt;/b&gt; at the top names it.&lt;/li&gt;
&lt;li&gt;Under &lt;b&gt;Cursor&lt;/b&gt;, the latitude and longitude of the pointer, and its range
(&lt;b&gt;Rng&lt;/b&gt;, miles) and true bearing (&lt;b&gt;Brg&lt;/b&gt;) from the reference point.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;The inputs&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Mid Lat&lt;/b&gt; and &lt;b&gt;Mid Lon&lt;/b&gt;: degrees, minutes and the hemisphere button
(N or S, W or E) of the sheet&apos;s middle. The sheet is drawn again when you leave the
box. The mid latitude goes up to 60&amp;deg;. The minutes go in steps of 10, as on a
printed plotting sheet: the box keeps its first digit as the tens, so 5 is 50 minutes
and 15 becomes 10, with a beep whenever the minutes you typed are changed.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Position&lt;/b&gt;: &lt;b&gt;L&lt;/b&gt; the latitude and &lt;b&gt;Lo&lt;/b&gt; the longitude of the entry,
in degrees and minutes, with their hemisphere buttons. &lt;b&gt;Symbol&lt;/b&gt; picks the mark
of the next position: a cross, Fix, DR, EP, KP or a dot. &lt;b&gt;Plot&lt;/b&gt; plots the entry
as a position.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Plotting&lt;/b&gt;: the first box is a length in nautical miles (the intercept or the
distance run), the button beside it &lt;b&gt;T&lt;/b&gt; (toward) or &lt;b&gt;A&lt;/b&gt; (away), and
&lt;b&gt;Zn&lt;/b&gt; a direction in degrees true.
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Intercept&lt;/b&gt; draws a line of position: from the assumed position in the entry
fields a dashed line of the intercept&apos;s length toward (or away from) the azimuth, and
through its end the line of position, 60 miles long, square to the azimuth.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Vector&lt;/b&gt; draws a line of that length in that direction from the entry&apos;s
position.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Move To&lt;/b&gt; runs the entry&apos;s position on by that distance and direction and
writes the new position into the entry fields; nothing is plotted.&lt;/li&gt;
&lt;/ul&gt;
Intercepts, vectors and moves work on sheets up to 60&amp;deg; of latitude.&lt;/li&gt;
&lt;li&gt;The list: &lt;b&gt;Clear&lt;/b&gt; removes every item, &lt;b&gt;Delete Item&lt;/b&gt; the selected one.
&lt;b&gt;REF&lt;/b&gt; makes the selected position the reference point. A double-click puts an
item&apos;s values back into the entry fields.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Save&lt;/b&gt; and &lt;b&gt;Load&lt;/b&gt; keep the plot in a text file; &lt;b&gt;Print&lt;/b&gt; prints the
sheet to scale on one page; &lt;b&gt;Quit&lt;/b&gt; ends the program. &lt;b&gt;Show Reference&lt;/b&gt; shows
or hides the red box.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;Fixes, copy and paste, undo&lt;/h2&gt;
&lt;p&gt;These have no buttons: use their keys. While you type in a box, Ctrl+C, Ctrl+V, Ctrl+Z and the redo keys edit that box;
elsewhere they act on the plot.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Fix&lt;/b&gt; (Ctrl+Shift+F): from all the lines of position in the list, the point
nearest to all of them (the least sum of squared distances; for two lines, where they
cross). It goes into the entry fields and is plotted with the Fix symbol, as
&lt;b&gt;Plot&lt;/b&gt; would plot it. Under &lt;b&gt;Cursor&lt;/b&gt; you read &lt;i&gt;Fix from 2 LOPs&lt;/i&gt;, or
for three lines and more the largest miss of a line from the fix in miles. You need
two lines or more, and two of them crossing at 15&amp;deg; or more.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Running fix&lt;/b&gt;: when the sights were taken at different times, select the
earlier line and press &lt;b&gt;Advance&lt;/b&gt; (Ctrl+Shift+A). Its assumed position is moved by
the run in the &lt;b&gt;Plotting&lt;/b&gt; fields (distance, &lt;b&gt;T&lt;/b&gt;, course in &lt;b&gt;Zn&lt;/b&gt;, as for
&lt;b&gt;Move To&lt;/b&gt;) and the advanced line is added, parallel to the old one. Delete the
earlier line (every line in the list counts in a fix), plot the later one and press
Fix: that is the running fix.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Copy&lt;/b&gt; (Ctrl+C) puts the selected item, or every item when none is
selected, on the clipboard; &lt;b&gt;Paste&lt;/b&gt; (Ctrl+V) adds the clipboard&apos;s lines that read
as plot items, such as orlinde&apos;s &lt;i&gt;Copy LOP&lt;/i&gt;, and names the lines it refused.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Undo&lt;/b&gt; (Ctrl+Z) takes back the last change to the plot (Plot, Intercept,
Vector, Delete Item, Clear, REF, Paste, Fix, Advance, Load, a new mid latitude or
longitude); &lt;b&gt;Redo&lt;/b&gt; (Ctrl+Shift+Z or Ctrl+Y) does it again. &lt;b&gt;Quit&lt;/b&gt; asks to
save only when the plot is not as last saved or loaded.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;Mouse and keys&lt;/h2&gt;
&lt;ul&gt;
&lt;li&gt;Move the pointer over the sheet to read its position, range and bearing.&lt;/li&gt;
&lt;li&gt;Click or drag with the left button: the reference point and the entry fields
follow the pointer, and when you let go the entry is plotted as a position. Letting
go of another button plots the entry where it stands.&lt;/li&gt;
&lt;li&gt;Hold Shift and press a button on the sheet: while you drag, a rubber band runs
from the reference point to the pointer, and nothing is plotted. With the left button
each move also draws a line on the sheet; these lines go at its next drawing.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Tab&lt;/b&gt; moves from field to field; a field you enter is selected whole, so
typing replaces it.&lt;/li&gt;
&lt;/ul&gt;

&lt;h2&gt;Keys&lt;/h2&gt;
&lt;p&gt;These commands have keys. A right click anywhere in the window outside the sheet
and the text boxes opens a menu of them all with their keys, and the tooltips of
&lt;b&gt;Load&lt;/b&gt;, &lt;b&gt;Save&lt;/b&gt; and &lt;b&gt;Print&lt;/b&gt; name theirs. The keys work wherever the focus
is, except that a box you type in keeps its own editing keys.&lt;/p&gt;
&lt;table cellspacing=&quot;0&quot; cellpadding=&quot;2&quot;&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+O&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Load a plot (the &lt;b&gt;Load&lt;/b&gt; button)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+S&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Save the plot (the &lt;b&gt;Save&lt;/b&gt; button)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+E&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Export: the printed page as a PDF or PNG file&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Print the sheet (the &lt;b&gt;Print&lt;/b&gt; button)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Shift+P&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Print Preview: the printed page before printing&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Shift+F&lt;/b&gt;, &lt;b&gt;Ctrl+Shift+A&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Fix, Advance (above)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+C&lt;/b&gt;, &lt;b&gt;Ctrl+V&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Copy, Paste of plot items&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Z&lt;/b&gt;; &lt;b&gt;Ctrl+Shift+Z&lt;/b&gt; or &lt;b&gt;Ctrl+Y&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Undo; Redo&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+W&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Close the window; as &lt;b&gt;Quit&lt;/b&gt;, it asks first to save a plot that
is not as last saved (your desktop&apos;s own Close key, such as Ctrl+F4, does the same)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl+Q&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Quit (the &lt;b&gt;Quit&lt;/b&gt; button)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Shift+F10&lt;/b&gt; or the Menu key&lt;/td&gt;&lt;td&gt;the menu of all the commands, at the control with
the focus (in a text box, its own editing menu)&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;F1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;this Guide; in the guide, &lt;b&gt;Esc&lt;/b&gt; or &lt;b&gt;Ctrl+W&lt;/b&gt; closes it&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;td&gt;&lt;b&gt;Ctrl++&lt;/b&gt; or &lt;b&gt;Ctrl+=&lt;/b&gt;, &lt;b&gt;Ctrl+-&lt;/b&gt;, &lt;b&gt;Ctrl+0&lt;/b&gt;&lt;/td&gt;&lt;td&gt;Zoom In,
Zoom Out, Zoom 100 %&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;
&lt;p&gt;The menu also holds the buttons&apos; commands: Plot, Symbol, Intercept, Vector, Move To,
Clear, Delete Item and REF, and with TEST on the command line the Self-Test step.&lt;/p&gt;
&lt;p&gt;The zoom makes the whole window larger in steps from 100 to 300 %; dragging the
window&apos;s edge picks the largest step that fits, never larger than your screen, and the
zoom is kept for the next start. The sheet is drawn afresh at each size: its scale, the read-out and the printed
page stay as they are. &lt;b&gt;About&lt;/b&gt;, in the menu only, shows the version, the licence
and where the data come from.&lt;/p&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Varnaby Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The program&apos;s guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::PlotFile</name>
    <message>
        <location filename="../varnaby/plotfile.cpp" line="+36"/>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>expected degrees, minutes and %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>degrees and minutes must be numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the hemisphere must be %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>minutes must be 0 to under 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the value must be 0 to %1 degrees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+32"/>
        <source>not a Varnaby plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the mid latitude is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the mid longitude is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mid latitude: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>mid longitude: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::PlotFix</name>
    <message>
        <location filename="../varnaby/plotfix.cpp" line="+77"/>
        <source>No fix: the plot has no line of position. A fix needs two or more intercept lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No fix: the plot has only one line of position. A fix needs two or more intercept lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No fix: no two lines of position cross at 15° or more, so where they meet cannot be told. Add a line of a body at a wider angle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No fix: the lines of position meet beyond a pole, off any plotting sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Fix from %1 LOPs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fix from %1 LOPs, largest miss %2 nm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::PlotItem</name>
    <message>
        <location filename="../varnaby/plotitem.cpp" line="+16"/>
        <source>Invalid Lat: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Invalid Lon: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::SheetFigures</name>
    <message>
        <location filename="../varnaby/sheetfigures.cpp" line="+206"/>
        <source>Invalid Point: 
L :%1
Lo:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No comma: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>varnaby::SheetView</name>
    <message>
        <location filename="../varnaby/sheetview.cpp" line="+113"/>
        <source>%1°%2&apos; %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Mid latitude %1, mid longitude %2; plot items: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
