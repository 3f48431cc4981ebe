// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's work-form panel at its places (twips), right of the read-outs: the
// method and Check my work at the top, the steps (or their boxes) under them, the
// methods' difference (or the wrong box's rule) under those, the tally and Show Figure
// level with the log's buttons.
#include "orlinde/sightwindow.h"

#include <QCoreApplication>
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/controls/twips.h"
#include "suite/accessiblenames.h"
#include "suite/formbuild.h"
#include "suite/tooltips.h"

namespace orlinde {

namespace {

// Creates the controls for working a sight by the tables and lays out the rows of entry boxes.
// buildMethodControls makes a caption, a box and a mark for each step id, hidden and stacked at
// one spot, and keeps them in mui with the id as index. placeStepBoxes then reads mst and gives a
// row to the steps of the present sight, so it needs mui filled first and can run again when the
// state changes. Some controls share a rectangle, so their visibility decides what the panel
// shows.
constexpr double panelLeftTw = 9720;
constexpr double panelWidthTw = 4200;
constexpr double topRowTw = 120;
constexpr double stepsTopTw = 540;
constexpr double stepRowTw = 225;   // 25 rows, the most a sight has, above the notes
// 25 rows of 225 from 540 end at 6165, which leaves 75 twips above the notes. Taller rows need
// this value and footTopTw moved down with them.
constexpr double notesTopTw = 6240;
constexpr double notesHeightTw = 1440;   // a rule with its double-second difference takes five lines
constexpr double footTopTw = 7785;
constexpr double captionWidthTw = 1440;
// The three columns are chained with gaps of 60: the boxes start at 9720 + 1440 + 60 = 11220 and
// the marks at 11220 + 1200 + 60 = 12480.
constexpr double boxLeftTw = panelLeftTw + captionWidthTw + 60;
constexpr double boxWidthTw = 1200;
constexpr double markLeftTw = boxLeftTw + boxWidthTw + 60;
// The marks take what is left up to the panel's right edge, 13920 - 12480 = 1440, so widening the
// captions or boxes narrows the marks and the Show Figure button.
constexpr double markWidthTw = panelLeftTw + panelWidthTw - markLeftTw;

// Kept untranslated here and passed through tr() where it is used, because the caption and the
// list carry the same tip.
constexpr const char* methodTip = QT_TRANSLATE_NOOP(
    "orlinde::SightWindow", "Computed: the sight worked exactly; Tables: worked step by step as with the printed "
                            "almanac and sight reduction tables, from Lat and Lon as the DR");

// The keys must equal the object names given to makeControl below. The step boxes and marks are
// absent because their names are composed from the step's label in the loop.
const suite::AccessibleNameRow methodNameRows[] = {
    {"sightMethod", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Method of working the sight")},
    {"sightCheck", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Check my work")},
    {"sightSteps", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Steps by the tables")},
    {"sightMethodDiff", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Difference between the methods")},
    {"sightRule", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Rule of the wrong step")},
    {"sightShow", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Show the figure of the wrong step")},
    {"sightTally", QT_TRANSLATE_NOOP("orlinde::SightWindow", "Tally of right and wrong steps")},
};

} // namespace

void SightWindow::buildMethodControls()
{
    const QFont plain = suite::sansSerif(8.25, false);
    const QFont small = suite::sansSerif(7.5, false);
    suite::setToolTip(suite::makeControl<platform::Label>(this, panelLeftTw, topRowTw + 30, 720, 255, QString(),
                                                          tr("Method")),
                      tr(methodTip));
    mui.sightMethod = suite::makeControl<platform::ComboBox>(this, panelLeftTw + 720, topRowTw, 1215, 315,
                                                             QStringLiteral("sightMethod"),
                                                             platform::ComboStyle::DropdownList);
    mui.sightMethod->addItems(sightMethodNames());
    // Needs the entries added just before, as an empty list has no row 0 to choose.
    mui.sightMethod->setListIndex(0);
    suite::setToolTip(mui.sightMethod, tr(methodTip));
    mui.sightCheck = suite::makeControl<platform::CheckBox>(this, panelLeftTw + 2055, topRowTw, 2145, 315,
                                                            QStringLiteral("sightCheck"), tr("Check my work"));
    suite::setToolTip(mui.sightCheck, tr("Fill in each step of the tables yourself; each box is marked when you "
                                         "leave it or press Enter"));

    // Covers the area where the step boxes will stand, ending 60 twips above the notes, so the
    // text of the steps and the boxes are alternatives.
    mui.sightSteps = suite::makeControl<platform::Label>(this, panelLeftTw, stepsTopTw, panelWidthTw,
                                                         notesTopTw - stepsTopTw - 60, QStringLiteral("sightSteps"));
    mui.sightSteps->setFont(plain);
    suite::setToolTip(mui.sightSteps, tr("The sight worked by the tables, one step a line as a work form reads"));
    for (std::size_t k = 0; k < almanac::stepCount; ++k) {
        // Relies on the step ids running from 0 to stepCount - 1 without gaps, since the loop
        // index is turned straight into an id.
        const auto id = almanac::StepId(k);
        const QString label = QString::fromLatin1(almanac::stepLabel(id));
        // Placed at their rows by placeStepBoxes, once the sight's steps are known.
        auto* caption = suite::makeControl<platform::Label>(this, panelLeftTw, stepsTopTw, captionWidthTw,
                                                            stepRowTw - 15, QString(), label);
        caption->setFont(plain);
        auto* box = suite::makeControl<platform::TextBox>(this, boxLeftTw, stepsTopTw, boxWidthTw, stepRowTw,
                                                          QStringLiteral("sightStep_%1").arg(k));
        box->setFont(plain);
        box->setAccessibleName(tr("%1, your figure").arg(label));
        const QString tip = tr("Your figure for %1, written as the form writes it; leave the box or press Enter "
                               "to have it marked")
                                .arg(label);
        suite::setToolTip(box, tip);
        suite::describeByToolTip(box);
        suite::setToolTip(caption, tip);
        auto* mark = suite::makeControl<platform::Label>(this, markLeftTw, stepsTopTw, markWidthTw, stepRowTw - 15,
                                                         QStringLiteral("sightStepMark_%1").arg(k));
        mark->setFont(plain);
        mark->setAccessibleName(tr("%1, mark").arg(label));
        suite::setToolTip(mark, tr("Whether your figure for %1 is right").arg(label));
        suite::describeByToolTip(mark);
        // A step the sight does not use must not show, and until placeStepBoxes runs the controls
        // of the different steps lie on top of each other.
        for (QWidget* w : std::initializer_list<QWidget*>{caption, box, mark})
            w->hide();
        mui.stepCaptions[k] = caption;
        mui.sightStep[k] = box;
        mui.stepMarks[k] = mark;
    }

    mui.sightMethodDiff = suite::makeControl<platform::Label>(this, panelLeftTw, notesTopTw, panelWidthTw,
                                                              notesHeightTw, QStringLiteral("sightMethodDiff"));
    mui.sightMethodDiff->setFont(small);
    suite::setToolTip(mui.sightMethodDiff, tr("How far the tables' Hc and line of position lie from the computed "
                                              "method's at the same assumed position"));
    // Has the same rectangle as sightMethodDiff, so the two must not be visible together; this one
    // starts hidden.
    mui.sightRule = suite::makeControl<platform::Label>(this, panelLeftTw, notesTopTw, panelWidthTw, notesHeightTw,
                                                        QStringLiteral("sightRule"));
    mui.sightRule->setFont(small);
    suite::setToolTip(mui.sightRule, tr("The rule of the step you got wrong, without its figure"));
    // 2700 wide from 9720 ends at 12420, 60 twips short of the Show Figure button at 12480.
    mui.sightTally = suite::makeControl<platform::Label>(this, panelLeftTw, footTopTw, 2700, 375,
                                                         QStringLiteral("sightTally"));
    mui.sightTally->setAlignmentCentred(true);
    suite::setToolTip(mui.sightTally, tr("Your right and wrong steps so far"));
    mui.sightShow = suite::makeControl<platform::Button>(this, markLeftTw, footTopTw, markWidthTw, 375,
                                                         QStringLiteral("sightShow"), tr("Show Figure"));
    suite::setToolTip(mui.sightShow, tr("Show the figure of the step you got wrong"));
    // These belong to checking one's own work and stay hidden until it gives them something to
    // show.
    for (QWidget* w : std::initializer_list<QWidget*>{mui.sightRule, mui.sightTally, mui.sightShow})
        w->hide();
    // Comes last because the rows refer to controls by object name, so the controls have to exist
    // already.
    suite::setAccessibleNames(this, "orlinde::SightWindow", methodNameRows);
}

// Stacks the steps of the sight without gaps, in the order the tables list them, then sets the
// visibility of all the step controls, so boxes left from an earlier sight disappear.
void SightWindow::placeStepBoxes()
{
    StepFlags placed{};
    double top = stepsTopTw;
    // Outside checking the loop runs over an empty list, nothing is marked as placed and the boxes
    // are hidden below. The conditional yields a temporary vector, which the loop keeps alive
    // until it ends.
    for (const almanac::TablesStep& step : mst.checking ? mst.tables.steps : std::vector<almanac::TablesStep>{}) {
        // The controls are found by id, not by position in the list: steps with ids 0, 2 and 5
        // stand at 540, 765 and 990.
        const std::size_t k = std::size_t(step.id);
        // The labels start 15 lower than the box and are 15 shorter, so both end at the same
        // height and the text sits nearer the box's line.
        platform::place(mui.stepCaptions[k], panelLeftTw, top + 15, captionWidthTw, stepRowTw - 15);
        platform::place(mui.sightStep[k], boxLeftTw, top, boxWidthTw, stepRowTw);
        platform::place(mui.stepMarks[k], markLeftTw, top + 15, markWidthTw, stepRowTw - 15);
        placed[k] = true;
        top += stepRowTw;
    }
    for (std::size_t k = 0; k < almanac::stepCount; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{mui.stepCaptions[k], mui.sightStep[k], mui.stepMarks[k]})
            w->setVisible(placed[k]);
}

} // namespace orlinde
