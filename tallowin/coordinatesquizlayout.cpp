// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the coordinates quiz at their designed places, sizes (twips,
// relative to their container), captions, colours and fonts.
#include "tallowin/coordinatesquiz.h"

#include "tallowin/formparts.h"
#include "suite/formbuild.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/controls/widgetcolors.h"

namespace tallowin {

namespace {

// Builds the quiz window's controls and stores them in ui, where the rest of the class finds them.
// Each frame is made before the controls inside it, because they take it as parent and count their
// places from its corner. The four combo boxes share one helper, while the repeated labels, boxes
// and buttons go into control arrays whose indexes the event handlers receive. Nothing is
// connected here; the constructor does that once buildControls has returned.
constexpr platform::Color lightCyan = platform::rgb(192, 255, 255);
constexpr platform::Color silver = platform::rgb(192, 192, 192);

// Gives the item list and the three answers one look and leaves the style to the caller: the item
// is a DropdownList, the answers are SimpleCombo.
platform::ComboBox* display(QWidget* parent, const char* name, double l, double t, double w, double h,
                            platform::ComboStyle style)
{
    auto* c = suite::makeControl<platform::ComboBox>(parent, l, t, w, h, QString::fromLatin1(name), style);
    platform::setBackColor(c, silver);
    c->setFont(suite::sansSerif(8.25, true));
    return c;
}

} // namespace

void CoordinatesQuiz::buildControls()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Navigational Coordinates"));
    setFont(suite::sansSerif(8.25, true));
    platform::setBackColor(this, lightCyan);
    suite::placeWindow(this, 1590, 5565, 9480, 5295, true);

    // Left, top, width and height are in twips, 1440 to the inch. At 96 dots an inch 15 twips make
    // a pixel, so this frame starts 8 pixels in and is 244 wide.
    ui.itemFrame = suite::makeControl<platform::Frame>(this, 120, 120, 3660, 870, QStringLiteral("Frame2"),
                                                       tr("Navigational Item"));
    ui.itemFrame->setFont(suite::sansSerif(9.75, true));
    // Counted from itemFrame: 150, 390 here is 270, 510 in the window.
    ui.coordinate = display(ui.itemFrame, "coordinate", 150, 390, 3330, 300, platform::ComboStyle::DropdownList);

    ui.thresholdLabel = suite::makeControl<platform::Label>(this, 3915, 90, 1860, 495, QStringLiteral("Label1"),
                                                            tr("Correct Answer Threshold"));
    platform::setBackColor(ui.thresholdLabel, lightCyan);
    ui.txtThreshold = suite::makeControl<platform::TextBox>(this, 5880, 135, 345, 285, QStringLiteral("txtThreshold"),
                                              QStringLiteral("1"));
    platform::setBackColor(ui.txtThreshold, lightCyan);

    ui.lblQA = suite::makeControl<platform::Frame>(this, 105, 1050, 4690, 2265, QStringLiteral("lblQA"), tr("Questions"));
    ui.lblQA->setFont(suite::sansSerif(9.75, true));
    // The second label ends at 1005 + 285 = 1290, 30 twips below the top of its answer at 1260.
    // The answers are made after the labels and so lie over them.
    const double questionTops[] = {405, 1005, 1545};
    const double questionLefts[] = {150, 120, 120};
    for (int k = 0; k < 3; ++k) {
        platform::Label* l = ui.lblQuestion.create(k, ui.lblQA);
        platform::place(l, questionLefts[k], questionTops[k], 4605, 285);
        l->setTransparent(true);
        l->setFont(suite::sansSerif(9.75, true));
    }
    using C = CoordinatesQuizControls;
    // Each row names the ui member it fills, so one loop can set three separate pointers.
    const struct {
        platform::ComboBox* C::*member;
        const char* name;
        double left, top;
    } answerDisplays[] = {
        {&C::measurefrom, "measurefrom", 105, 705},
        {&C::measureAlong, "measureAlong", 120, 1260},
        {&C::measureTo, "measureTo", 120, 1815},
    };
    for (const auto& d : answerDisplays)
        ui.*d.member = display(ui.lblQA, d.name, d.left, d.top, 4500, 315, platform::ComboStyle::SimpleCombo);

    ui.answerFrame = suite::makeControl<platform::Frame>(this, 5000, 1050, 4365, 2265, QStringLiteral("Frame1"),
                                                         tr("Your Answers"));
    ui.answerFrame->setFont(suite::sansSerif(9.75, true));
    // The tops repeat those of the correct answers, and both frames start at 1050, so each pair
    // stands level for comparing: the first at 1050 + 705 = 1755.
    const struct {
        double left, top;
    } answerBoxPlaces[] = {{225, 705}, {225, 1260}, {240, 1815}};
    for (int k = 0; k < 3; ++k) {
        platform::TextBox* box = ui.answerBoxes.create(k, ui.answerFrame);
        platform::place(box, answerBoxPlaces[k].left, answerBoxPlaces[k].top, 4000, 315);
        box->setFont(suite::sansSerif(8.25, true));
        platform::setBackColor(box, silver);
    }

    ui.showAnswerButton =
        makeButton(this, QStringLiteral("Command1"), 3000, 3420, 1770, 450, tr("Show Answer"));
    // Wrong is made first, on the left, so Tab meets it first.
    const struct {
        int index;   // 0 Right, 1 Wrong
        double left;
        const char* caption;
    } gradeRows[] = {{1, 3000, QT_TR_NOOP("Wrong")}, {0, 3885, QT_TR_NOOP("Right")}};
    // The index is given outright, so Right stays 0 for gradeClick although it is made second.
    // Wrong ends at 3000 + 885 = 3885, where Right begins, and the pair is as wide as Show Answer
    // above it.
    for (const auto& g : gradeRows) {
        ui.gradeButtons.add(g.index, makeButton(this, ui.gradeButtons.elementName(g.index), g.left, 3870, 885, 450,
                                                tr(g.caption)));
    }

    // Made without a caption; the constructor hands it to bindDrill.
    ui.tally = suite::makeControl<platform::Label>(this, 5160, 3540, 3345, 645, QStringLiteral("tally"));
    ui.tally->setAlignmentCentred(true);
    ui.tally->setFont(suite::sansSerif(9.75, true));
    platform::setBackColor(ui.tally, lightCyan);

    ui.quitButton = makeButton(this, QStringLiteral("Command5"), 255, 4740, 1620, 435, tr("Quit"));
}

} // namespace tallowin
