// SPDX-License-Identifier: GPL-3.0-or-later
// The display button's cycle of modes, with titles, labels and the distance.
#include <gtest/gtest.h>
#include "form1_fixture.h"

using namespace form1test;

namespace {

// Steps the display button through its three views and compares the captions, title, labels and
// distance with a table of expected rows. Each test builds its own Window, which starts in the
// meridian view, so the first press reaches Time, the second Great Circle and the third Meridian
// again. The later tests use that count of presses to reach a view, then check the picture, the
// co-D text or the fourth label there.
struct ModeRow {
    const char* caption;
    const char* title;
    const char* l1;
    const char* l2;
    const char* l3;
    const char* l4;
    const char* l5;
    bool distance;
};

// The rows stand in the order the presses reach them, so the starting view comes last.
const ModeRow cycle[] = {
    {"Time", "Time Diagram", "Zn", "Ho", "Dec", "t", "Lat", false},
    {"Great Circle", "Great Circle Diagram", "Cn", "co-D", "L2", "DLo", "L1", true},
    {"Meridian", "Meridian Diagram", "Zn", "Ho", "Dec", "t", "Lat", false},
};

void expectMode(const Window& w, const ModeRow& m)
{
    const auto& ui = w.ui();
    SCOPED_TRACE(m.caption);
    EXPECT_EQ(ui.display->caption().toStdString(), m.caption);
    EXPECT_EQ(w.form->windowTitle().toStdString(), m.title);
    EXPECT_EQ(ui.znLabel->caption().toStdString(), m.l1);
    EXPECT_EQ(ui.hoLabel->caption().toStdString(), m.l2);
    EXPECT_EQ(ui.decLabel->caption().toStdString(), m.l3);
    EXPECT_EQ(ui.tLabel->caption().toStdString(), m.l4);
    EXPECT_EQ(ui.latLabel->caption().toStdString(), m.l5);
    // isHidden reads the widget's own flag; isVisible would also be false while the window around
    // it is not shown.
    EXPECT_EQ(!ui.distance->isHidden(), m.distance);
    // These keep their captions in every mode.
    EXPECT_EQ(ui.lonLabel->caption(), QStringLiteral("Lon"));
    EXPECT_EQ(ui.bodyLabel->caption(), QStringLiteral("Body"));
    EXPECT_EQ(ui.utLabel->caption(), QStringLiteral("UT"));
    EXPECT_EQ(ui.shaLabel->caption(), QStringLiteral("SHA"));
}

TEST(Form1Display, ThreeClicksComeBackToMeridian)
{
    Window w;
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Meridian Diagram"));
    for (const ModeRow& m : cycle) {
        // Taken before the press, so that redraws made while the window was built do not count.
        const int before = w.f().redrawCount();
        w.ui().display->press();
        expectMode(w, m);
        EXPECT_GE(w.f().redrawCount() - before, 1);
    }
}

TEST(Form1Display, GreatCircleDrawsTheMeridianFigures)
{
    Window w;
    const QImage meridian = w.image();
    w.ui().display->press();
    EXPECT_NE(w.image(), meridian) << "the time diagram";
    w.ui().display->press();
    EXPECT_EQ(w.image(), meridian);
}

TEST(Form1Display, EnteringGreatCircleRewritesCoDFromItsBar)
{
    Window w;
    w.ui().Ho->setText(QStringLiteral("20.5"));
    // (90 - 20.5) x 60 = 4170. Entering the view then cuts the text to the bar's whole 20, which
    // gives 70 x 60 = 4200.
    EXPECT_EQ(w.ui().distance->caption(), QStringLiteral("Dist: 4170 nm")) << "typed, before the mode";
    w.ui().display->press();
    w.ui().display->press();
    EXPECT_EQ(w.ui().Ho->text(), QStringLiteral("20"));
    EXPECT_EQ(w.ui().distance->caption(), QStringLiteral("Dist: 4200 nm"));
    // Typed within the mode: the distance follows at once.
    w.ui().Ho->setText(QStringLiteral("48.6"));
    EXPECT_EQ(w.ui().distance->caption(), QStringLiteral("Dist: 2484 nm"));
}

TEST(Form1Display, Label4FollowsTheModeAndTheLhaBox)
{
    Window w;
    w.ui().LHA->setValue(platform::CheckValue::Checked);
    const char* expected[] = {"LHA", "DLo", "LHA"};
    for (const char* l4 : expected) {
        w.ui().display->press();
        EXPECT_EQ(w.ui().tLabel->caption().toStdString(), l4) << w.ui().display->caption().toStdString();
    }
    // In the great-circle view the box changes the notation but not the label.
    w.ui().display->press();
    w.ui().display->press();
    w.ui().LHA->setValue(platform::CheckValue::Unchecked);
    EXPECT_EQ(w.ui().tLabel->caption(), QStringLiteral("DLo"));
    w.ui().display->press();
    EXPECT_EQ(w.ui().tLabel->caption(), QStringLiteral("t"));
}

} // namespace
