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

// Builds the quiz form once, from the constructor, and fills the ui pointers that the rest of the
// class works through. Containers are made before their contents, whose positions count from the
// container's corner. The questions and correct answers share the left frame and the user's
// answers fill the right one, line by line at equal heights. The lists stay empty here;
// loadItemFile() fills them.
constexpr platform::Color lightCyan = platform::rgb(192, 255, 255);
constexpr platform::Color silver = platform::rgb(192, 192, 192);

// Gives the item list and the three answer lists one look; only place and style differ.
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
    // FormZoom keeps a form's zoom under its objectName, so another name here would lose the zoom
    // a user has kept.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Navigational Coordinates"));
    setFont(suite::sansSerif(8.25, true));
    platform::setBackColor(this, lightCyan);
    // Twips are 1/1440 inch, 15 to a pixel at 96 dpi, so 9480 x 5295 is a window of 632 x 353
    // pixels there.
    suite::placeWindow(this, 1590, 5565, 9480, 5295, true);

    ui.Frame2 = suite::makeControl<platform::Frame>(this, 120, 120, 3660, 870, QStringLiteral("Frame2"),
                                      QStringLiteral("Navigational Item"));
    ui.Frame2->setFont(suite::sansSerif(9.75, true));
    ui.coordinate = display(ui.Frame2, "coordinate", 150, 390, 3330, 300, platform::ComboStyle::DropdownList);

    ui.Label1 = suite::makeControl<platform::Label>(this, 3915, 90, 1860, 495, QStringLiteral("Label1"),
                                      QStringLiteral("Correct Answer Threshold"));
    platform::setBackColor(ui.Label1, lightCyan);
    // load() counts on its own threshold text differing from this one. If both were equal there
    // would be no change event, and no first question.
    ui.txtThreshold = suite::makeControl<platform::TextBox>(this, 5880, 135, 345, 285, QStringLiteral("txtThreshold"),
                                              QStringLiteral("1"));
    platform::setBackColor(ui.txtThreshold, lightCyan);

    ui.lblQA = suite::makeControl<platform::Frame>(this, 105, 1050, 4690, 2265, QStringLiteral("lblQA"), QStringLiteral("Questions"));
    ui.lblQA->setFont(suite::sansSerif(9.75, true));
    const double questionTops[] = {405, 1005, 1545};
    const double questionLefts[] = {150, 120, 120};
    // Caption 1 spans 1005 to 1290 and so overlaps measurefrom, which ends at 1020, and
    // measureAlong, which starts at 1260. The captions are transparent and made before the boxes,
    // which Qt therefore stacks above them.
    for (int k = 0; k < 3; ++k) {
        platform::Label* l = ui.lblQuestion.create(k, ui.lblQA);
        platform::place(l, questionLefts[k], questionTops[k], 4605, 285);
        l->setTransparent(true);
        l->setFont(suite::sansSerif(9.75, true));
    }
    ui.measurefrom = display(ui.lblQA, "measurefrom", 105, 705, 4500, 315, platform::ComboStyle::SimpleCombo);
    ui.measureAlong = display(ui.lblQA, "measureAlong", 120, 1260, 4500, 315, platform::ComboStyle::SimpleCombo);
    ui.measureTo = display(ui.lblQA, "measureTo", 120, 1815, 4500, 315, platform::ComboStyle::SimpleCombo);

    ui.Frame1 = suite::makeControl<platform::Frame>(this, 5000, 1050, 4365, 2265, QStringLiteral("Frame1"), QStringLiteral("Your Answers"));
    ui.Frame1->setFont(suite::sansSerif(9.75, true));
    // The tops 705, 1260 and 1815 repeat those of the three answer lists, and both frames start at
    // 1050, so each typed answer stands level with its correct one. Move them together.
    const struct {
        double left, top;
    } answerBoxes[] = {{225, 705}, {225, 1260}, {240, 1815}};
    for (int k = 0; k < 3; ++k) {
        platform::TextBox* box = ui.Text1.create(k, ui.Frame1);
        platform::place(box, answerBoxes[k].left, answerBoxes[k].top, 4000, 315);
        box->setFont(suite::sansSerif(8.25, true));
        platform::setBackColor(box, silver);
    }

    ui.Command1 = makeButton(this, QStringLiteral("Command1"), 3000, 3420, 1770, 450, QStringLiteral("Show Answer"));
    // The index given to add() is what command2Click() receives, whatever the order of making: 1
    // is Wrong, on the left, and 0 is Right. Their widths of 885 add up to the 1770 of Show Answer
    // above.
    ui.Command2.add(1, makeButton(this, ui.Command2.elementName(1), 3000, 3870, 885, 450, QStringLiteral("Wrong")));
    ui.Command2.add(0, makeButton(this, ui.Command2.elementName(0), 3885, 3870, 885, 450, QStringLiteral("Right")));

    // Has no caption yet; the constructor hands it to bindDrill() together with the item list.
    ui.tally = suite::makeControl<platform::Label>(this, 5160, 3540, 3345, 645, QStringLiteral("tally"));
    ui.tally->setAlignmentCentred(true);
    ui.tally->setFont(suite::sansSerif(9.75, true));
    platform::setBackColor(ui.tally, lightCyan);

    ui.Command5 = makeButton(this, QStringLiteral("Command5"), 255, 4740, 1620, 435, QStringLiteral("Quit"));
}

} // namespace tallowin
