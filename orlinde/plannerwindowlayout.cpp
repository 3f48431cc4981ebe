// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's controls at their places (twips): the fields with their refusals beside
// them, the star-time buttons and the day's events on the left; the sky disc with the
// best three, the chosen body, To Sight and Best Three to Sight in the middle; the bodies
// on the right.
#include "orlinde/plannerwindow.h"

#include <QCoreApplication>
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/tabcolumns.h"
#include "platform/controls/twips.h"
#include "platform/controls/textbox.h"
#include "platform/controls/widgetcolors.h"
#include "platform/picturebox.h"
#include "platform/surface/color.h"
#include "suite/accessiblenames.h"
#include "suite/formbuild.h"
#include "suite/tooltips.h"

namespace orlinde {

namespace {

// Distance from one field row's top to the next. Fields are 315 high, so 105 twips stay free
// between them, and starButtonsTopTw counts in the same step.
constexpr double rowTw = 420;
constexpr double fieldHeightTw = 315;
constexpr double captionLeftTw = 120;
constexpr double fieldLeftTw = 1320;
constexpr double fieldWidthTw = 1335;
// The field ends at 1320 + 1335 = 2655, which leaves 105 twips before the refusal. The refusal
// ends at 2760 + 2520 = 5280, the same right edge as leftWidthTw gives the note and the events
// list (120 + 5160), so change these together.
constexpr double errorLeftTw = 2760;
constexpr double errorWidthTw = 2520;
constexpr double leftWidthTw = 5160;
constexpr double firstRowTw = 120;
constexpr double buttonHeightTw = 375;
constexpr double captionHeightTw = 270;
// The message exportSky returns without a sky speaks of "the fields named in red", so it relies on
// this colour staying a red.
constexpr platform::Color errorColor = platform::rgb(192, 0, 0);

// The sky's picture: 384 pixels square at 100 %.
constexpr double skyLeftTw = 5400;
// 384 pixels at 15 twips each. The picture spans 5400 to 11160 across, 120 short of the bodies'
// list, and 120 to 5880 down, 120 above the best-three line at 6000. A change here moves both
// neighbours.
constexpr double skySideTw = 5760;
constexpr double bodiesLeftTw = 11280;
constexpr double bodiesWidthTw = 3600;
// The bodies' list ends at 11280 + 3600 = 14880 and both lists end at 7800 down, so the window
// keeps a margin of 120 twips at the right and at the bottom.
constexpr double windowWidthTw = 15000;
constexpr double windowHeightTw = 7920;
constexpr double listsBottomTw = 7800;

// One field with its caption and its refusal label. The member pointer says which PlannerControls
// slot buildControls fills, so a new field needs a row here and not another block of code.
struct FieldRow {
    const char* caption;
    platform::TextBox* PlannerControls::*box;
    const char* name;
    PlannerField field;
    const char* tip;   // of the caption and the field
};

// Top to bottom as shown. The texts are only marked for translation here and go through tr() when
// the controls are built; the context must stay the class's full name, or tr() would not find
// them.
const FieldRow fieldRows[] = {
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Date (UT)"), &PlannerControls::plannerDate, "plannerDate",
     PlannerField::Date, QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "The UT date of the day planned, yyyy-mm-dd")},
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Lat"), &PlannerControls::plannerLat, "plannerLat", PlannerField::Lat,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Latitude of the position, e.g. 50N or 39 50.6N")},
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Lon"), &PlannerControls::plannerLon, "plannerLon", PlannerField::Lon,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Longitude of the position, e.g. 15W or 24 23.6E")},
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Zone (ZD)"), &PlannerControls::plannerZone, "plannerZone",
     PlannerField::Zone,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow",
                       "Zone description: the hours that make UT of zone time, +1 for 15\u00b0 W (UT = ZT + ZD)")},
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Time (UT)"), &PlannerControls::plannerTime, "plannerTime",
     PlannerField::Time, QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "The UT of the sky shown, hh:mm")},
};

// A button's slot in PlannerControls, its object name, place and caption. There is no tip among
// them, because connectActions gives each of these buttons the tip of the action it runs.
struct ButtonRow {
    platform::Button* PlannerControls::*button;
    const char* name;
    double leftTw, topTw, widthTw;
    const char* caption;
};

// Below the field rows: 120 + 5 * 420 + 60 = 2280. The 5 is the number of rows in fieldRows
// written out, so a row added there needs it raised, or the buttons would cover the new field.
constexpr double starButtonsTopTw = firstRowTw + 5 * rowTw + 60;
constexpr double toSightTopTw = 6720;

// The second button of each pair stands 1620 to the right of the first: its width of 1500 and a
// gap of 120.
const ButtonRow buttonRows[] = {
    {&PlannerControls::plannerEvening, "plannerEvening", captionLeftTw, starButtonsTopTw, 1500,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Evening Stars")},
    {&PlannerControls::plannerMorning, "plannerMorning", captionLeftTw + 1620, starButtonsTopTw, 1500,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Morning Stars")},
    {&PlannerControls::plannerToSight, "plannerToSight", skyLeftTw, toSightTopTw, 1500,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "To Sight")},
    {&PlannerControls::plannerBestToSight, "plannerBestToSight", skyLeftTw + 1620, toSightTopTw, 2100,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Best Three to Sight")},
};

// The read-out lines, each its label's rectangle.
struct LineRow {
    platform::Label* PlannerControls::*label;
    const char* name;
    double leftTw, topTw, widthTw, heightTw;
    bool small;   // in the refusals' small type
    const char* tip;
};

// Each top follows from the one above: note at 2280 + 375 + 60 = 2715, events caption at 3285,
// events list at 3555. The note's height of 540 in lineRows must stay within the 570 allowed here,
// or it runs into the caption.
constexpr double noteTopTw = starButtonsTopTw + buttonHeightTw + 60;
constexpr double eventsCaptionTopTw = noteTopTw + 570;
constexpr double eventsTopTw = eventsCaptionTopTw + captionHeightTw;

// The two lines under the disc have fixed tops, not derived ones: 6000 to 6270 and 6330 to 6600,
// between the picture's end at 5880 and the buttons at 6720.
const LineRow lineRows[] = {
    {&PlannerControls::plannerNote, "plannerNote", captionLeftTw, noteTopTw, leftWidthTw, 540, true,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Why the time is not at twilight, where the day has none")},
    {&PlannerControls::plannerBest, "plannerBest", skyLeftTw, 6000, skySideTw, captionHeightTw, false,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow",
                       "The best three for a fix: stars and planets between 15\u00b0 and 70\u00b0, widest apart in "
                       "azimuth; ringed on the disc")},
    {&PlannerControls::plannerChosen, "plannerChosen", skyLeftTw, 6330, skySideTw, captionHeightTw, false,
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "The body chosen for To Sight, in a square on the disc")},
};

// Shared by the events' caption and the list under it, so that both say the same.
constexpr const char* eventsTip =
    QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "The events of the UT day at the position, as orlinde --events prints "
                                                "them, with the zone time of each");

// The bodies' columns: Body, Hc, Zn and Mag from these left edges, pixels into a row.
const QList<int> bodyColumnStops{104, 162, 204};
// In the order of the columns in a row's text. There is one entry more than in bodyColumnStops,
// since the first column starts at the row's own edge and has no stop.
const struct {
    const char* caption;
    const char* tip;
} bodyColumns[] = {
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Body"), QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "The body")},
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Hc"),
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Computed altitude, degrees and minutes")},
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Zn"),
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Computed azimuth, degrees")},
    {QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Mag"),
     QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Visual magnitude: the smaller, the brighter")},
};
// A row's text starts this far into the list: its frame and the row's margin.
constexpr double rowTextInsetTw = 30;

// What a screen reader says for each control; the tips become the descriptions.
const suite::AccessibleNameRow nameRows[] = {
    {"plannerDate", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Date")},
    {"plannerDateError", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Date refused")},
    {"plannerLat", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Latitude")},
    {"plannerLatError", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Latitude refused")},
    {"plannerLon", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Longitude")},
    {"plannerLonError", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Longitude refused")},
    {"plannerZone", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Zone description")},
    {"plannerZoneError", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Zone description refused")},
    {"plannerTime", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Universal time")},
    {"plannerTimeError", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Universal time refused")},
    {"plannerEvening", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Evening star time")},
    {"plannerMorning", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Morning star time")},
    {"plannerNote", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Star time note")},
    {"plannerEvents", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Events of the day")},
    {"plannerSky", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Sky disc")},
    {"plannerBodies", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Bodies to take")},
    {"plannerBest", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Best three")},
    {"plannerChosen", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Chosen body")},
    {"plannerToSight", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "To Sight")},
    {"plannerBestToSight", QT_TRANSLATE_NOOP("orlinde::PlannerWindow", "Best three to sight")},
};

// A label of the given rectangle in twips, with the parent as its owner. Captions pass an empty
// name, as no table looks them up; read-outs and refusals need theirs for nameRows.
platform::Label* label(QWidget* parent, const QString& name, double l, double t, double w, double h,
                       const QString& caption = {})
{
    return suite::makeControl<platform::Label>(parent, l, t, w, h, name, caption);
}

} // namespace

// Fills every pointer in `ui`, which is null until then, so it has to run before connectActions or
// anything else that reaches a control. The window owns the controls as their parent; `ui` only
// points at them. No field gets a text and no list a model here.
void PlannerWindow::buildControls()
{
    setObjectName(QStringLiteral("Planner"));
    setWindowTitle(tr("Planner"));
    setFont(suite::sansSerif(8.25, true));
    const QFont smallFont = suite::sansSerif(7.5, false);

    double top = firstRowTw;
    // One pass makes a row's caption, field and refusal label, then steps down by rowTw. The
    // caption sits 30 lower than the field's top, and its width stops 60 short of the field.
    for (const FieldRow& row : fieldRows) {
        const QString tip = tr(row.tip);
        suite::setToolTip(label(this, QString(), captionLeftTw, top + 30, fieldLeftTw - captionLeftTw - 60,
                                fieldHeightTw, tr(row.caption)),
                          tip);
        auto* box = suite::makeControl<platform::TextBox>(this, fieldLeftTw, top, fieldWidthTw, fieldHeightTw,
                                                          QString::fromLatin1(row.name));
        suite::setToolTip(box, tip);
        // Reads as ui.*(row.box): the slot of `ui` that the row's member pointer names.
        ui.*row.box = box;
        // Starting 30 above the field and a full row high, the refusals meet without overlapping:
        // the first spans 90 to 510, where the second begins. The "Error" suffix makes the names
        // that nameRows lists, such as plannerDateError.
        platform::Label* e = label(this, QStringLiteral("%1Error").arg(QString::fromLatin1(row.name)), errorLeftTw,
                                   top - 30, errorWidthTw, rowTw);
        e->setFont(smallFont);
        platform::setForeColor(e, errorColor);
        suite::setToolTip(e, tr("Why the field beside does not read, when it does not"));
        // Stored by the field's enum value and not by the row's position, so reordering fieldRows
        // moves a refusal on the window but keeps it tied to its field.
        ui.errors[std::size_t(row.field)] = e;
        top += rowTw;
    }
    for (const ButtonRow& row : buttonRows)
        ui.*row.button = suite::makeControl<platform::Button>(this, row.leftTw, row.topTw, row.widthTw, buttonHeightTw,
                                                              QString::fromLatin1(row.name), tr(row.caption));
    for (const LineRow& row : lineRows) {
        platform::Label* l = label(this, QString::fromLatin1(row.name), row.leftTw, row.topTw, row.widthTw, row.heightTw);
        if (row.small)
            l->setFont(smallFont);
        suite::setToolTip(l, tr(row.tip));
        ui.*row.label = l;
    }
    suite::setToolTip(label(this, QString(), captionLeftTw, eventsCaptionTopTw, leftWidthTw, captionHeightTw,
                            tr("Events of the day (UT, then zone time)")),
                      tr(eventsTip));
    // Each heading stands over its column: the stop in pixels becomes twips and is added to the
    // row text's left edge. For Zn, k = 2 takes stop 162, giving 11280 + 30 + 162 * 15 = 13740.
    // Body has no stop, and k - 1 would index before the list.
    for (std::size_t k = 0; k < std::size(bodyColumns); ++k) {
        const double left = bodiesLeftTw + rowTextInsetTw
            + (k == 0 ? 0.0 : bodyColumnStops[qsizetype(k) - 1] * platform::twipsPerPixel);
        suite::setToolTip(label(this, QString(), left, firstRowTw, 900, captionHeightTw, tr(bodyColumns[k].caption)),
                          tr(bodyColumns[k].tip));
    }

    // The height is what remains down to listsBottomTw, 7800 - 3555 = 4245, so the list shrinks
    // when something above it grows and still ends level with the bodies' list.
    ui.plannerEvents = suite::makeControl<platform::ListView>(this, captionLeftTw, eventsTopTw, leftWidthTw,
                                                              listsBottomTw - eventsTopTw, QStringLiteral("plannerEvents"));
    suite::setToolTip(ui.plannerEvents, tr(eventsTip));
    ui.plannerBodies = suite::makeControl<platform::ListView>(this, bodiesLeftTw, firstRowTw + captionHeightTw,
                                                              bodiesWidthTw, listsBottomTw - firstRowTw - captionHeightTw,
                                                              QStringLiteral("plannerBodies"));
    // The delegate takes the same stops as the headings above, which keeps the two aligned. Qt's
    // setItemDelegate does not take ownership of it.
    ui.plannerBodies->setItemDelegate(new platform::TabColumns(bodyColumnStops, ui.plannerBodies));
    suite::setToolTip(ui.plannerBodies, tr("The bodies 5\u00b0 or more above the horizon, by azimuth, as orlinde "
                                           "--stars prints them: choose one for To Sight"));

    ui.plannerSky = suite::makeControl<platform::PictureBox>(this, skyLeftTw, firstRowTw, skySideTw, skySideTw,
                                                             QStringLiteral("plannerSky"));
    ui.plannerSky->setAutoRedraw(true);
    ui.plannerSky->setBackColor(platform::rgb(255, 255, 255));
    // The disc's drawing, skyCircle and bodyAt all work in pixels, so the surface must count in
    // them too, although the control was placed in twips.
    ui.plannerSky->surface().setScaleMode(platform::ScaleMode::Pixels);
    suite::setToolTip(ui.plannerSky, tr("The sky overhead: the horizon at the rim, the zenith at the centre, north "
                                        "up and east right; click a body to choose it"));
    // Comes after the controls and their tips, because the rows find controls by object name and
    // the descriptions are taken from the tips.
    suite::setAccessibleNames(this, "orlinde::PlannerWindow", nameRows);
    suite::placeWindow(this, 1200, 1800, windowWidthTw, windowHeightTw, true);
}

} // namespace orlinde
