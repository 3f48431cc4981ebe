// SPDX-License-Identifier: GPL-3.0-or-later
// The self-test ring: its captions, and what the four scenarios leave on the sheet.
#include <gtest/gtest.h>
#include "form1_fixture.h"

using namespace varnabytest;

namespace {

// Sends n clicks through the button itself, so each one advances testStep as a user's click would.
// The first of n clicks on a new window runs step 0, so n clicks run steps 0 to n - 1, up to 32.
void clicks(Window& w, int n)
{
    for (int k = 0; k < n; ++k)
        w.ui().cTest->click();
}

// The sheet point at minutes of longitude east and latitude north of the centre.
QPointF offCentre(Window& w, double east, double north)
{
    // Reads the sheet's current centre, so call it after the clicks that set the mid position.
    // North is subtracted because y grows downwards: (10, -10) lies right of the centre and below
    // it.
    const varnaby::Form1State& st = w.st();
    const double lonMin = varnaby::lonMinuteLen(st.sheet, st.mid);
    return w.pixel({st.sheet.sheetCenterX + east * lonMin,
                    st.sheet.sheetTop + st.sheet.sheetWidth / 2 - north * st.sheet.latMinuteLen});
}

} // namespace

// The ring has 33 positions: 32 clicks run steps 0 to 31, the 33rd only turns the count from 32
// back to 0, and the 34th runs step 0 again.
TEST(SelfTest, CaptionsRoundTheRing)
{
    Window w("TEST");
    EXPECT_EQ(w.ui().cTest->caption(), "Test(0)");
    clicks(w, 1);
    EXPECT_EQ(w.ui().cTest->caption(), "Test( 1)");
    clicks(w, 31);
    EXPECT_EQ(w.ui().cTest->caption(), "Test( 32)");
    clicks(w, 1);
    EXPECT_EQ(w.ui().cTest->caption(), "Test( 0)");
    EXPECT_EQ(w.st().testStep, 0);
    EXPECT_EQ(w.ui().plotList->listCount(), 8) << "the 33rd click does nothing else";
    clicks(w, 1);
    EXPECT_EQ(w.ui().plotList->listCount(), 1) << "step 0 again clears the list";
    // One message opens each scenario, at steps 0, 8, 16 and 24; the fifth comes from the 34th
    // click.
    EXPECT_EQ(w.messages,
              (QStringList{"Testing @Equator and Prime Meridian", "Testing in North/West", "Testing in South/East",
                           "Testing @Equator and International Date Line", "Testing @Equator and Prime Meridian"}));
}

TEST(SelfTest, EquatorAndPrimeMeridianCorners)
{
    Window w("TEST");
    clicks(w, 8);
    // Each corner adds a position and then a line from it. The number ending a position picks its
    // symbol, 0 to 3 in the order checked below.
    EXPECT_EQ(w.f().items(),
              (QStringList{"L 0 10 N, Lo 0 10 W ,  0", "a 5 T, z 45, L 0 10 N, Lo 0 10 W", "L 0 10 S, Lo 0 10 W ,  1",
                           "a 5 T, z 45, L 0 10 S, Lo 0 10 W", "L 0 10 S, Lo 0 10 E ,  2",
                           "a 5 T, z 45, L 0 10 S, Lo 0 10 E", "L 0 10 N, Lo 0 10 E ,  3",
                           "a 5 T, z 45, L 0 10 N, Lo 0 10 E"}));
    EXPECT_EQ(w.ui().intDirection->caption(), "T");
    // Cross north-west, circle south-west, half circle south-east, square north-east.
    const double tm = w.st().sheet.tickMid * w.ui().pic->surface().lengthToDeviceX(1);
    EXPECT_TRUE(w.inkNear(offCentre(w, -10, 10) + QPointF(2, 0), 0.5)) << "cross";
    // A circle has no ink at its centre, so the probe goes tm pixels below it, on the rim.
    EXPECT_TRUE(w.inkNear(offCentre(w, -10, -10) + QPointF(0, tm), 0.8)) << "circle, bottom";
    EXPECT_TRUE(w.inkNear(offCentre(w, 10, -10) + QPointF(0, -tm), 0.8)) << "half circle, top";
    // The empty lower side tells the half circle from a full one.
    EXPECT_FALSE(w.inkNear(offCentre(w, 10, -10) + QPointF(0, tm), 0.8)) << "half circle, no bottom";
    EXPECT_TRUE(w.inkNear(offCentre(w, 10, 10) + QPointF(tm / 2, tm / 2), 0.8)) << "square corner";
}

TEST(SelfTest, SouthEastAndTheDateLine)
{
    Window w("TEST");
    // Steps 0 to 16: the last opens the third scenario, which is why the list holds a single line.
    clicks(w, 17);
    EXPECT_EQ(w.ui().Lat[0]->text(), "38");
    EXPECT_EQ(w.ui().Lat[1]->text(), "0");
    EXPECT_EQ(w.ui().latNam->caption(), "S");
    EXPECT_EQ(w.ui().lonNam->caption(), "E");
    EXPECT_EQ(w.st().mid.midLatHem, "S");
    EXPECT_EQ(w.f().items(), (QStringList{"L 38 10 S, Lo 122 10 E ,  1"}));
    EXPECT_TRUE(w.inkNear(offCentre(w, 10, -10), 0.5)) << "38 10 S 122 10 E: below and right";

    clicks(w, 15);   // steps 17 to 31
    EXPECT_FLOAT_EQ(w.st().mid.midLon, 180);
    EXPECT_EQ(w.ui().plotList->listCount(), 8);
    // 179 50 W lies east (right) of the 180th meridian, 179 50 E west (left).
    const double tm = w.st().sheet.tickMid * w.ui().pic->surface().lengthToDeviceX(1);
    EXPECT_TRUE(w.inkNear(offCentre(w, 10, 10), 0.5)) << "dot, 0 10 N 179 50 W";
    EXPECT_TRUE(w.inkNear(offCentre(w, -10, 10) + QPointF(tm, 0), 0.8)) << "circle, 0 10 N 179 50 E";
    EXPECT_TRUE(w.messages.size() == 4);
}
