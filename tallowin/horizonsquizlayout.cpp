// SPDX-License-Identifier: GPL-3.0-or-later
// The horizons and altitudes window: its controls and the drawing made of line and
// shape controls, at their designed places (twips on the window).
#include "tallowin/horizonsquiz.h"

#include "tallowin/formparts.h"
#include "suite/formbuild.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/shapecontrol.h"
#include "platform/controls/togglebutton.h"
#include "platform/controls/widgetcolors.h"

namespace tallowin {

namespace {

// Builds the horizons window from tables of designed places. buildControls sets up the window
// itself, has buildDrawing lay down the circles and lines, and then adds the lists, labels,
// command buttons and pick buttons. The pointers are stored in ui, through which the rest of
// HorizonsQuiz reaches the controls, so this has to run before anything else there. Controls made
// later stand in front of earlier ones, which makes the order of the blocks, and of the rows
// within a table, part of the design.
constexpr platform::Color lightYellow = platform::rgb(255, 255, 128);
using platform::BorderStyle;
using platform::windowText;

// Each row carries its own HorizonLine, which becomes its index in ui.lines, so rows may be moved
// without upsetting the lookup. Each of the ten slots needs a row, though: one left out stays
// null, and clearHighlight would dereference it.
struct LineRow {
    HorizonLine line;
    const char* name;
    // The two ends, in twips, 1440 to the inch. sensibleHorizon runs level from 495 to 6570, which
    // is 6075 twips, or 405 pixels at 96 dpi (15 twips to a pixel).
    double x1, y1, x2, y2;
    BorderStyle stroke;
    // When true, the line starts in the system's text colour; otherwise it keeps the control's own
    // default. clearHighlight later paints such a line black like the others in ui.lines.
    bool windowTextColour;
};

const LineRow lineRows[] = {
    {HorizonLine::sensibleHorizon, "sensibleHorizon", 495, 3075, 6570, 3075, BorderStyle::Solid, false},
    {HorizonLine::GeoidalHorizon, "GeoidalHorizon", 510, 3780, 6585, 3780, BorderStyle::Solid, false},
    {HorizonLine::celestialHorizon, "celestialHorizon", 465, 5145, 6540, 5145, BorderStyle::Solid, false},
    {HorizonLine::GeometricHorizon, "GeometricHorizon", 1920, 3075, 4860, 6420, BorderStyle::Solid, false},
    {HorizonLine::visibleHorizon, "visibleHorizon", 1920, 3090, 5745, 4950, BorderStyle::Solid, false},
    {HorizonLine::heightOfEye, "heightOfEye", 1320, 3075, 1320, 3780, BorderStyle::Solid, true},
    {HorizonLine::lineOfSight, "lineOfSight", 1890, 3075, 8055, 975, BorderStyle::Solid, false},
    {HorizonLine::trueLineOfSight, "trueLineOfSight", 1935, 3090, 8970, 2220, BorderStyle::Solid, false},
    {HorizonLine::eyeToCenter, "eyeToCenter", 1935, 3090, 8445, 1725, BorderStyle::Dash, false},
    {HorizonLine::centerToCenter, "centerToCenter", 1905, 5145, 8325, 1740, BorderStyle::Dash, false},
};

struct ShapeRow {
    const char* name;
    double left, top, width, height;
};

// The places agree with the ends of the lines and have to be moved together with them. Shape3's
// middle is at 7830 + 1125 / 2 = 8392.5 across and 1170 + 1140 / 2 = 1740 down, close to where
// centerToCenter ends at (8325, 1740).
const ShapeRow shapeRows[] = {
    {"Shape1", 465, 3765, 2865, 2835},   // the earth
    {"Shape2", 6705, 90, 1125, 1140},    // the sun where it is seen
    {"Shape3", 7830, 1170, 1125, 1140},  // the sun where it truly is
    {"Shape4", 1800, 2955, 270, 225},    // the observer's eye
};

using C = HorizonsQuizControls;
// The object names do not follow the rows' order: showMeButton is "Command4" and comes before
// quitButton, "Command3". The spoken names in horizonsNames are listed under these names, so a
// change here needs one there.
const ButtonRow<C> buttonRows[] = {
    {&C::checkButton, "Command1", 225, 1725, 1740, 435, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Check My Answer")},
    {&C::nextButton, "Command2", 2115, 1725, 735, 435, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Next")},
    {&C::showMeButton, "Command4", 3000, 1725, 915, 435, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Show Me")},
    {&C::quitButton, "Command3", 7380, 4980, 735, 510, QT_TRANSLATE_NOOP("tallowin::ButtonRow", "Quit")},
};

// A row's position in pickRows is the button's index, the same number that pickToken and
// checkClick use, so rows must not be reordered or removed.
struct PickRow {
    double left, top;
    // Buttons 8 and 9 are hidden but still made, which keeps 10 to 13 at their numbers.
    bool visible;
};

const PickRow pickRows[pickCount] = {
    {1230, 3315, true}, {6570, 2985, true}, {6585, 3660, true}, {6525, 5025, true},
    {4830, 6270, true}, {5685, 4830, true}, {8040, 780, true},  {8955, 2085, true},
    {2325, 4770, false}, {5445, 2220, false}, {7170, 525, true}, {8355, 1605, true},
    {1830, 2940, true}, {1845, 5025, true},
};

} // namespace

void HorizonsQuiz::buildDrawing()
{
    // Made first, so that the controls made after them stand in front.
    for (const ShapeRow& s : shapeRows) {
        auto* shape = new platform::ShapeControl(this, QString::fromLatin1(s.name), platform::ShapeControl::Circle);   // owned by the window
        shape->setBounds(s.left, s.top, s.width, s.height);
        // The index comes from the row's address, which works because s is a reference into
        // shapeRows; a copy would have an unrelated address.
        ui.shapes[std::size_t(&s - shapeRows)] = shape;
    }
    for (const LineRow& row : lineRows) {
        auto* l = new platform::LineControl(this, QString::fromLatin1(row.name));   // owned by the window
        l->setPoints(row.x1, row.y1, row.x2, row.y2);
        l->setBorderStyle(row.stroke);
        if (row.windowTextColour)
            l->setBorderColor(windowText);
        ui.lines[std::size_t(row.line)] = l;
    }
    // Kept outside ui.lines, so the loops that colour and clear the lines pass it by.
    ui.earthRadius = new platform::LineControl(this, QStringLiteral("Line1"));   // owned by the window
    ui.earthRadius->setPoints(1920, 5145, 1920, 3165);
    ui.earthRadius->setBorderColor(windowText);
}

void HorizonsQuiz::buildControls()
{
    // Also the anchor of this window's section in the guide, where F1 looks it up.
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Horizons and Altitudes"));
    setFont(suite::sansSerif(8.25, true));
    platform::setBackColor(this, lightYellow);
    suite::placeWindow(this, 1470, 4875, 9180, 6780, true);

    buildDrawing();

    ui.component = suite::makeControl<platform::ComboBox>(this, 315, 405, 3495, 300, QStringLiteral("component"), platform::ComboStyle::DropdownList);
    platform::setBackColor(ui.component, lightYellow);
    platform::setForeColor(ui.component, platform::black);
    ui.parts = suite::makeControl<platform::ComboBox>(this, 255, 2460, 3495, 300, QStringLiteral("parts"), platform::ComboStyle::DropdownList);
    // Out of sight but in use: checkClick and showMeClick read the asked element's code from it.
    ui.parts->hide();
    ui.soundOff = suite::makeControl<platform::CheckBox>(this, 4200, 375, 1410, 330, QStringLiteral("soundOff"),
                                           tr("Sound Off"));
    platform::setBackColor(ui.soundOff, lightYellow);
    ui.tally = suite::makeControl<platform::Label>(this, 360, 990, 3450, 480, QStringLiteral("tally"), QStringLiteral("tally"));
    platform::setBackColor(ui.tally, lightYellow);
    makeButtons<HorizonsQuizControls>(this, ui, buttonRows);
    ui.instructions = suite::makeControl<platform::Label>(
        this, 5385, 5655, 3525, 990, QStringLiteral("Label1"),
        tr("Click on the buttons which make up the asked for element.  Next click on \"Check My "
           "Answer\" to see if you got it right.  Having trouble?  Click on \"Show Me\"."));
    platform::setBackColor(ui.instructions, lightYellow);

    // Made last, so the buttons lie in front of the lines they mark and can be clicked. Button 12,
    // at (1830, 2940) and 195 by 270, has its middle at (1927.5, 3075), on the observer's eye.
    for (int k = 0; k < pickCount; ++k) {
        platform::ToggleButton* b = ui.pick.create(k, this);
        platform::place(b, pickRows[k].left, pickRows[k].top, 195, 270);
        b->setVisible(pickRows[k].visible);
    }
}

} // namespace tallowin
