// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's controls at their places (twips): the inputs with their refusals
// beside them on the left, the read-outs on the right, the buttons under them; below,
// the sight's own Body, UT and kind with its latitude, then the log and its buttons.
#include "orlinde/sightwindow.h"

#include <array>
#include <QCoreApplication>
#include "suite/tooltips.h"

#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"
#include "platform/controls/widgetcolors.h"
#include "platform/surface/color.h"
#include "suite/accessiblenames.h"
#include "suite/formbuild.h"
#include "sphere/bodynames.h"
#include "orlinde/sightkind.h"

namespace orlinde {

namespace {

// Rows of the own inputs are 420 apart and a field is 315 high, so 105 stays free between two
// fields. All figures here are twips, 1440 to the inch.
constexpr double rowTw = 420;
constexpr double fieldHeightTw = 315;
constexpr double captionLeftTw = 120;
constexpr double fieldLeftTw = 1560;
// Refusals start at 2880, which is 105 past the widest field (1560 + 1215 = 2775), and end at 2880
// + 3360 = 6240. That leaves 120 before the read-out captions at 6360.
constexpr double errorLeftTw = 2880;
constexpr double errorWidthTw = 3360;
constexpr double readoutCaptionLeftTw = 6360;
constexpr double readoutLeftTw = 7680;
// The read-outs end at 7680 + 1800 = 9480, the right edge that the log and the latitude share.
constexpr double readoutWidthTw = 1800;
// Copy LOP's refusal sends the navigator to "the field named in red", so this colour has to stay a
// red for that message to make sense.
constexpr platform::Color errorColor = platform::rgb(192, 0, 0);

// Makes one label with its geometry in twips. The name becomes the control's name and is passed as
// an empty string for captions, which nothing looks up afterwards; the labels that change later
// are kept through their members in ui.
platform::Label* label(QWidget* parent, const QString& name, double l, double t, double w, double h,
                       const QString& caption = {})
{
    return suite::makeControl<platform::Label>(parent, l, t, w, h, name, caption);
}

// The own inputs, one a row from `firstRowTw`; the shared fields' refusals lie above them.
struct InputRow {
    const char* caption;
    // Pointer to the member of SightControls that receives the field, so one loop can fill every
    // member. It is nullptr for the limb, whose control is a list made from choiceRows; such a row
    // gives only the caption and the refusal.
    platform::TextBox* SightControls::*box;
    const char* name;
    // Text the field holds when built. The printed form writes the same figures for a blank
    // height, temperature or pressure (0, 10 and 1010 in sightRows), so a default changed here has
    // to be changed there as well.
    const char* text;
    // Chooses the slot in ui.errors for this row's refusal, whatever the row's position in the
    // table.
    SightField field;
    double widthTw;
    const char* tip;   // of the caption and the field
};

// The first refusal begins 30 above its row, at 1050, which is exactly where the two lines of
// shared refusals end (540 + 2 * 255). Moving the first row up makes them overlap.
constexpr double firstRowTw = 1080;
// Shared by the limb's caption and its list, which come from two different tables.
// QT_TRANSLATE_NOOP only marks the text for translation; tr() translates it when the window is
// built.
constexpr const char* limbTip = QT_TRANSLATE_NOOP("orlinde::SightWindow", "The limb of the Sun or Moon brought to the horizon");

// The order is the order on screen, and choiceRows refers to rows by their index here: the height
// of eye is 3 and the limb is 4. A row put in before them means changing those indexes. Captions
// may hold characters such as the degree sign because they go through tr(), which reads UTF-8;
// names and default texts go through fromLatin1 and must stay plain.
const InputRow inputRows[] = {
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Date"), &SightControls::sightDate, "sightDate", "", SightField::Date, 1215, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Date of the sight, yyyy-mm-dd")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Hs"), &SightControls::sightHs, "sightHs", "", SightField::Hs, 1215, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Sextant altitude, degrees and minutes, e.g. 24 05.0")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "IC (')"), &SightControls::sightIc, "sightIc", "0", SightField::Ic, 1215, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Index correction in minutes of arc, e.g. -1.2")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Height of eye"), &SightControls::sightHeight, "sightHeight", "0", SightField::Height, 615, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Height of eye above the sea")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Limb"), nullptr, nullptr, nullptr, SightField::Limb, 1215, limbTip},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Temp (°C)"), &SightControls::sightTemp, "sightTemp", "10", SightField::Temp, 1215, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Air temperature in degrees Celsius")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Pressure (hPa)"), &SightControls::sightPressure, "sightPressure", "1010", SightField::Pressure, 1215, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Air pressure in hectopascals")},
};

struct ReadoutRow {
    const char* caption;
    platform::Label* SightControls::*value;
    const char* name;
    // Height in text lines of 270. The next read-out starts below that height, so a larger number
    // pushes down everything after it.
    int lines;
    const char* tip;   // of the caption and the read-out
    // Where this is set, the caption doubles as the accessible name; the other read-outs get
    // theirs from nameRows. A new read-out needs one or the other.
    bool named = false; // given an accessible name (the read-outs added since)
};

// The column adds up to 12 single lines and 7 for the corrections, 19 * 270 = 5130. Starting at
// 120 it ends at 5250, which leaves 270 before the band at 5520, room for one more single line and
// no gap.
const ReadoutRow readoutRows[] = {
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "GHA"), &SightControls::sightGha, "sightGha", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Greenwich hour angle of the body at the sight")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Dec"), &SightControls::sightDec, "sightDec", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Declination of the body at the sight")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "SHA"), &SightControls::sightSha, "sightSha", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Sidereal hour angle of the star")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "LHA"), &SightControls::sightLha, "sightLha", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Local hour angle at the assumed position")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Corrections"), &SightControls::sightCorrections, "sightCorrections", 7, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Each altitude correction from Hs to Ho")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Ho"), &SightControls::sightHo, "sightHo", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Observed altitude")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Hc"), &SightControls::sightHc, "sightHc", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Computed altitude at the assumed position")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Zn"), &SightControls::sightZn, "sightZn", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Computed azimuth")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Intercept"), &SightControls::sightIntercept, "sightIntercept", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Intercept: Ho minus Hc, toward or away")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Zn box \u2212 Zn"), &SightControls::sightZnDiff, "sightZnDiff", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "The diagram window's Zn less the computed Zn")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Ho box \u2212 Hc (')"), &SightControls::sightHoDiff, "sightHoDiff", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "The diagram window's Ho less the computed Hc, in minutes")},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "GHA Aries"), &SightControls::sightGhaAries, "sightGhaAries", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Greenwich hour angle of Aries, for a star: GHA = GHA Aries + SHA"), true},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "HP"), &SightControls::sightHp, "sightHp", 1, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Horizontal parallax of the Moon, Venus or Mars, in minutes"), true},
};

// The corrections, for example, start after four single lines at 120 + 4 * 270 = 1200 and are 7 *
// 270 = 1890 high, so Ho stands at 3090.
constexpr double readoutLineTw = 270;
// The fields and the log take the left 9600; the work-form panel the rest.
constexpr double fieldsWidthTw = 9600;
// Leaves 14040 - 9600 = 4440 on the right for the work-form panel.
constexpr double windowWidthTw = 14040;
// The buttons are 375 high and end at 5355, clear of the band at 5520.
constexpr double buttonsTopTw = 4980;
// The band of the sight's own Body, UT and kind, the log under it, its buttons at the foot.
constexpr double bandTopTw = 5520;
// The band's fields end at 5520 + 315 = 5835, 150 above the log. The log ends at 5985 + 1680 =
// 7665, 120 above its buttons.
constexpr double logTopTw = 5985;
constexpr double logHeightTw = 1680;
constexpr double logButtonsTopTw = 7785;
// The log's buttons end at 7785 + 375 = 8160, which leaves a margin of 120 at the foot.
constexpr double windowHeightTw = 8280;

// The header of the shared fields holds two lines (a long body name and position wrap);
// under it the calm line while the Body or UT is not entered yet, over the row of their
// refusals, which are empty then.
constexpr double headerTopTw = 60;
// The header ends at 60 + 465 = 525, just above the shared refusals at 540, so there is no room
// for a third line.
constexpr double headerHeightTw = 465;
constexpr double sharedErrorsTopTw = 540;
constexpr double sharedErrorHeightTw = 255;
// From 120 this reaches 6240, the same right edge as the refusals beside the own inputs.
constexpr double leftWidthTw = 6120;
// The notes under the own inputs: Ho's rounding and what Copy LOP did, two lines each.
constexpr double hoNoteTopTw = 4050;
// The seven input rows end at 1080 + 7 * 420 = 4020. The Ho note takes 4050 to 4470 and this one
// 4500 to 4920, just above the buttons at 4980. An eighth input row would need all of these, and
// everything below, moved down.
constexpr double copiedTopTw = 4500;
constexpr double noteHeightTw = 420;

// The refusals of the shared fields, in the order of SightField, and where they lie.
const struct {
    // Gives the slot in ui.errors; the position in this table gives only the place on screen.
    SightField field;
    const char* name;
} sharedErrors[] = {
    {SightField::Body, "sightBodyError"},
    {SightField::Ut, "sightUtError"},
    {SightField::Lat, "sightLatError"},
    {SightField::Lon, "sightLonError"},
};

// The notes in the left column, in the small type of the refusals.
struct NoteRow {
    platform::Label* SightControls::*label;
    const char* name;
    double topTw;
    double heightTw;
    // Set directly when the note is made, so the notes have no rows in nameRows.
    const char* accessibleName;
    const char* tip;
};

// The prompt lies on the same rectangle as the upper line of shared refusals (Body and UT), so the
// two must not hold text at the same time.
const NoteRow noteRows[] = {
    {&SightControls::sightPrompt, "sightPrompt", sharedErrorsTopTw, sharedErrorHeightTw, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Sight prompt"),
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "What the sight still needs from the diagram window")},
    {&SightControls::sightHoNote, "sightHoNote", hoNoteTopTw, noteHeightTw, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Ho note"), QT_TRANSLATE_NOOP("orlinde::SightWindow", "Whether the rounded steps add to Ho")},
    {&SightControls::sightCopied, "sightCopied", copiedTopTw, noteHeightTw, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Copy LOP result"),
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "What Copy LOP copied, or why it copied nothing")},
};

// The two lists of the own inputs, each on its input's row; the first item is chosen.
struct ChoiceRow {
    platform::ComboBox* SightControls::*box;
    const char* name;
    double leftTw;
    // The list's top is worked out from this index: row 3 gives 1080 + 3 * 420 = 2340, the line of
    // the height of eye.
    int row;   // of inputRows
    double widthTw;
    // The loop runs over all three places and skips a nullptr, so a list that fills the array
    // needs none at its end. A fourth item needs a larger array. The items are shown as they stand
    // here, without translation.
    std::array<const char*, 3> items;   // nullptr after the last
    const char* tip;
};

// The unit shares its row with the height field: the field ends at 1560 + 615 = 2175, and the unit
// runs from 2220 to 2775, where the wider fields end too.
const ChoiceRow choiceRows[] = {
    {&SightControls::sightHeightUnit, "sightHeightUnit", fieldLeftTw + 660, 3, 555, {"m", "ft", nullptr},
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "Unit of the height of eye: metres or feet")},
    {&SightControls::sightLimb, "sightLimb", fieldLeftTw, 4, 1215, {"Lower", "Upper", "Centre"}, limbTip},
};

// The buttons at the foot, from the left.
struct ButtonRow {
    platform::Button* SightControls::*button;
    const char* name;
    double leftTw;
    double widthTw;
    const char* caption;
    const char* tip;   // none: the tip is its action's
};

// Each button starts 120 after the one before ends: 120 to 2055, 2175 to 3390, 3510 to 4605. A
// longer caption therefore means moving the buttons to its right.
const ButtonRow buttonRows[] = {
    {&SightControls::sightFill, "sightFill", captionLeftTw, 1935, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Show on Diagram"),
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "Write the computed triangle into the diagram window")},
    {&SightControls::sightCopyLop, "sightCopyLop", captionLeftTw + 2055, 1215, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Copy LOP"),
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "Copy the line of position for the plotting sheet")},
    {&SightControls::sightPrint, "sightPrint", captionLeftTw + 3390, 1095, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Print"), nullptr},
};

// The band: each caption with its control beside it.
struct BandCaption {
    const char* caption;
    double leftTw;
    double widthTw;
    const char* tip;
};

constexpr const char* bodyTip =
    QT_TRANSLATE_NOOP("orlinde::SightWindow", "The body observed, picked or typed; it starts as the diagram window's");
constexpr const char* utTip =
    QT_TRANSLATE_NOOP("orlinde::SightWindow", "Universal time of the sight, hh:mm:ss; it starts as the diagram window's");
constexpr const char* kindTip = QT_TRANSLATE_NOOP("orlinde::SightWindow",
                                                  "Intercept: a line of position from Hc and Zn; Noon: the latitude by "
                                                  "the Sun's meridian altitude; Polaris: the latitude by Polaris");
constexpr const char* latitudeTip = QT_TRANSLATE_NOOP("orlinde::SightWindow", "The latitude of a noon or Polaris sight");

// The controls belonging to these captions are placed by figures in buildLogControls, 60 after
// each caption ends: Body ends at 120 + 540 = 660 and its box starts at 720. Change the two
// together.
const BandCaption bandCaptions[] = {
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Body"), captionLeftTw, 540, bodyTip},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "UT"), 2715, 360, utTip},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Kind"), 4290, 480, kindTip},
    {QT_TRANSLATE_NOOP("orlinde::SightWindow", "Latitude"), 6360, 780, latitudeTip},
};

// Uses the type of the main buttons, but the loop that builds these does not read the tip; a text
// entered here in place of nullptr would not be shown.
const ButtonRow logButtonRows[] = {
    {&SightControls::sightAdd, "sightAdd", captionLeftTw, 1095, QT_TRANSLATE_NOOP("orlinde::SightWindow", "Add"),
     nullptr},
    {&SightControls::sightRemove, "sightRemove", captionLeftTw + 1215, 1095,
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "Remove"), nullptr},
    {&SightControls::sightCopyAll, "sightCopyAll", captionLeftTw + 2430, 1575,
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "Copy All LOPs"), nullptr},
    {&SightControls::sightPrintLog, "sightPrintLog", captionLeftTw + 4125, 1215,
     QT_TRANSLATE_NOOP("orlinde::SightWindow", "Print Log"), nullptr},
};

// What a screen reader says for each control, by what it is; the tips, where they say
// more, become the descriptions. The refusals are named by the field they refuse.
const suite::AccessibleNameRow nameRows[] = {
    {"sightAssumed", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Body, time and assumed position")},
    {"sightBodyError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Body refused")},
    {"sightUtError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Universal time refused")},
    {"sightLatError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Latitude refused")},
    {"sightLonError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Longitude refused")},
    {"sightDate", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Date")},
    {"sightDateError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Date refused")},
    {"sightHs", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Sextant altitude Hs")},
    {"sightHsError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Sextant altitude refused")},
    {"sightIc", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Index correction")},
    {"sightIcError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Index correction refused")},
    {"sightHeight", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Height of eye")},
    {"sightHeightError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Height of eye refused")},
    {"sightHeightUnit", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Height of eye unit")},
    {"sightLimb", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Limb")},
    {"sightLimbError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Limb refused")},
    {"sightTemp", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Temperature")},
    {"sightTempError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Temperature refused")},
    {"sightPressure", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Pressure")},
    {"sightPressureError", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Pressure refused")},
    {"sightGha", QT_TRANSLATE_NOOP("orlinde::SightWindow", "GHA")},
    {"sightDec", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Declination")},
    {"sightSha", QT_TRANSLATE_NOOP("orlinde::SightWindow", "SHA")},
    {"sightLha", QT_TRANSLATE_NOOP("orlinde::SightWindow", "LHA")},
    {"sightCorrections", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Corrections")},
    {"sightHo", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Observed altitude Ho")},
    {"sightHc", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Computed altitude Hc")},
    {"sightZn", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Computed azimuth Zn")},
    {"sightIntercept", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Intercept in miles")},
    {"sightZnDiff", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Zn box less Zn")},
    {"sightHoDiff", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Ho box less Hc")},
    {"sightFill", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Show on diagram")},
    {"sightCopyLop", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Copy LOP")},
    {"sightPrint", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Print")},
    {"sightBody", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Body of the sight")},
    {"sightUt", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Universal time of the sight")},
    {"sightKind", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Kind of sight")},
    {"sightLatitude", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Latitude by the sight")},
    {"sightLog", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Sight log")},
    {"sightAdd", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Add sight to the log")},
    {"sightRemove", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Remove sight from the log")},
    {"sightCopyAll", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Copy all lines of position")},
    {"sightPrintLog", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Print the log")},
};

} // namespace

// Builds the window from the tables above: shared refusals, notes, own inputs, lists, read-outs
// and buttons, then the log and the work-form panel through their own builders. It stores each
// control in ui, connects no events and computes nothing. Controls are made as children of this
// window, so ui holds plain pointers.
void SightWindow::buildControls()
{
    setObjectName(QStringLiteral("Sight"));
    setWindowTitle(tr("Sight"));
    // Qt passes a window's font on to children that set none of their own; the notes, the refusals
    // and the log set theirs below.
    setFont(suite::sansSerif(8.25, true));
    const QFont errorFont = suite::sansSerif(7.5, false);

    ui.sightAssumed = label(this, QStringLiteral("sightAssumed"), captionLeftTw, headerTopTw, leftWidthTw, headerHeightTw);
    // The shared fields' refusals: two to a line above the own inputs.
    for (std::size_t k = 0; k < std::size(sharedErrors); ++k) {
        // Two columns, filled across: Body (k = 0) at 120 and UT (k = 1) at 3240, then Lat and Lon
        // under them, 255 lower. Each is 3000 wide, which leaves 120 between the columns.
        const double left = captionLeftTw + double(k % 2) * 3120;
        const double top = sharedErrorsTopTw + double(k / 2) * sharedErrorHeightTw;
        platform::Label* e = label(this, QString::fromLatin1(sharedErrors[k].name), left, top, 3000, sharedErrorHeightTw);
        ui.errors[std::size_t(sharedErrors[k].field)] = e;
    }
    for (const NoteRow& row : noteRows) {
        platform::Label* note = label(this, QString::fromLatin1(row.name), captionLeftTw, row.topTw, leftWidthTw,
                                      row.heightTw);
        note->setFont(errorFont);
        note->setAccessibleName(tr(row.accessibleName));
        suite::setToolTip(note, tr(row.tip));
        // The member pointer is read from the row first and then applied to ui, as in
        // ui.*(row.label).
        ui.*row.label = note;
    }

    double top = firstRowTw;
    for (const InputRow& row : inputRows) {
        const QString tip = tr(row.tip);
        // The caption stands 30 below the field's top and ends 60 before the field. It carries the
        // field's tip, so resting the pointer on either shows the same text.
        suite::setToolTip(label(this, QString(), captionLeftTw, top + 30, fieldLeftTw - captionLeftTw - 60,
                                fieldHeightTw, tr(row.caption)),
                          tip);
        if (row.box) {
            auto* box = suite::makeControl<platform::TextBox>(this, fieldLeftTw, top, row.widthTw, fieldHeightTw,
                                                              QString::fromLatin1(row.name),
                                                              QString::fromLatin1(row.text));
            suite::setToolTip(box, tip);
            ui.*row.box = box;
        }
        // The limb's row has no name of its own, so its list's name is written out here. The
        // result, sightLimbError, has to match the row in nameRows.
        const QString errorName = QStringLiteral("%1Error").arg(row.box ? QString::fromLatin1(row.name)
                                                                         : QStringLiteral("sightLimb"));
        // Raised by 30 and a full row high, so that a refusal can wrap without running into the
        // next row's.
        ui.errors[std::size_t(row.field)] = label(this, errorName, errorLeftTw, top - 30, errorWidthTw, rowTw);
        // Advances for the limb's row too, though no field was made there; its list takes that
        // free place below.
        top += rowTw;
    }
    for (const ChoiceRow& row : choiceRows) {
        // The top is computed afresh from the row's index, since the running top has already
        // passed the last input row.
        auto* box = suite::makeControl<platform::ComboBox>(this, row.leftTw, firstRowTw + row.row * rowTw, row.widthTw,
                                                           fieldHeightTw, QString::fromLatin1(row.name),
                                                           platform::ComboStyle::DropdownList);
        for (const char* item : row.items)
            if (item)
                box->addItem(QString::fromLatin1(item));
        box->setListIndex(0);
        suite::setToolTip(box, tr(row.tip));
        ui.*row.box = box;
    }
    // Runs after both loops that make refusals and expects every slot to be filled. A new
    // SightField without a row in inputRows or sharedErrors leaves a nullptr here, and setFont
    // would be called on it.
    for (platform::Label* e : ui.errors) {
        e->setFont(errorFont);
        platform::setForeColor(e, errorColor);
    }

    // Starts again at the top for the read-outs' column, whose rows are independent of the input
    // rows on the left.
    top = 120;
    for (const ReadoutRow& row : readoutRows) {
        const double height = row.lines * readoutLineTw;
        const QString tip = tr(row.tip);
        suite::setToolTip(label(this, QString(), readoutCaptionLeftTw, top,
                                readoutLeftTw - readoutCaptionLeftTw - 60, readoutLineTw, tr(row.caption)),
                          tip);
        ui.*row.value = label(this, QString::fromLatin1(row.name), readoutLeftTw, top, readoutWidthTw, height);
        suite::setToolTip(ui.*row.value, tip);
        // The parentheses are needed in the next line because -> binds more tightly than the
        // member-pointer operator.
        if (row.named)
            (ui.*row.value)->setAccessibleName(tr(row.caption));
        top += height;
    }

    for (const ButtonRow& row : buttonRows) {
        ui.*row.button = suite::makeControl<platform::Button>(this, row.leftTw, buttonsTopTw, row.widthTw, 375,
                                                              QString::fromLatin1(row.name),
                                                              tr(row.caption));
        // Print has no tip here, so nothing is set that would stand in the way of its action's.
        if (row.tip)
            suite::setToolTip(ui.*row.button, tr(row.tip));
    }
    // Both builders must run before the accessible names are set, because nameRows also lists
    // controls made by the first of them, such as sightBody and sightLog.
    buildLogControls();
    buildMethodControls();
    suite::setToolTip(ui.sightAssumed, tr("The diagram window's assumed position"));
    // The context has to be the one the names were marked with, or their translations are not
    // found. The keys are the control names given above, so a control renamed there needs its row
    // renamed too.
    suite::setAccessibleNames(this, "orlinde::SightWindow", nameRows);
    suite::placeWindow(this, 1200, 2250, windowWidthTw, windowHeightTw, true);
}

// Makes the band and the log below it, called by buildControls once the upper controls exist. The
// Body and UT get no value here; followDiagram brings in the diagram's while they still follow it.
void SightWindow::buildLogControls()
{
    for (const BandCaption& c : bandCaptions)
        suite::setToolTip(label(this, QString(), c.leftTw, bandTopTw + 30, c.widthTw, fieldHeightTw, tr(c.caption)),
                          tr(c.tip));
    // An editable list: a body can be typed as well as picked, so its text need not be one of the
    // items. The kind, by contrast, can only be picked.
    ui.sightBody = suite::makeControl<platform::ComboBox>(this, 720, bandTopTw, 1935, fieldHeightTw,
                                                          QStringLiteral("sightBody"), platform::ComboStyle::DropdownCombo);
    ui.sightBody->addItems(sphere::bodyNames());
    // Added by hand to this list alone; a Polaris sight needs it as its body.
    ui.sightBody->addItem(QStringLiteral("Polaris"));
    suite::setToolTip(ui.sightBody, tr(bodyTip));
    ui.sightUt = suite::makeControl<platform::TextBox>(this, 3135, bandTopTw, 1095, fieldHeightTw,
                                                       QStringLiteral("sightUt"), QString());
    suite::setToolTip(ui.sightUt, tr(utTip));
    ui.sightKind = suite::makeControl<platform::ComboBox>(this, 4830, bandTopTw, 1215, fieldHeightTw,
                                                          QStringLiteral("sightKind"), platform::ComboStyle::DropdownList);
    ui.sightKind->addItems(sightKindNames());
    // Chooses the first kind, so that the list never starts without one.
    ui.sightKind->setListIndex(0);
    suite::setToolTip(ui.sightKind, tr(kindTip));
    ui.sightLatitude = label(this, QStringLiteral("sightLatitude"), 7200, bandTopTw + 30, 2280, fieldHeightTw);
    suite::setToolTip(ui.sightLatitude, tr(latitudeTip));

    // The list's index is used as the row number in log_ (chooseRowWithoutHs finds a row in the
    // log and chooses the same number here), so the view must show the rows in the log's own
    // order. Its width is 9600 - 2 * 120 = 9360, with equal margins in the left part of the
    // window.
    ui.sightLog = suite::makeControl<platform::ListView>(this, captionLeftTw, logTopTw,
                                                         fieldsWidthTw - 2 * captionLeftTw, logHeightTw,
                                                         QStringLiteral("sightLog"));
    // Plain type: a row holds a whole worked sight on one line.
    ui.sightLog->setFont(suite::sansSerif(8.25, false));
    suite::setToolTip(ui.sightLog, tr("The sights of the exercise; choose one to see and edit it in the fields"));
    for (const ButtonRow& row : logButtonRows)
        ui.*row.button = suite::makeControl<platform::Button>(this, row.leftTw, logButtonsTopTw, row.widthTw, 375,
                                                              QString::fromLatin1(row.name), tr(row.caption));
}

} // namespace orlinde
