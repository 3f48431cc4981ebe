// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing at the diagram: the guide line, the read-out, and setting Z and t.
#include <cmath>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "platform/controls/linecontrol.h"

using namespace form1test;

namespace {

constexpr Qt::MouseButton left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
constexpr Qt::KeyboardModifier shiftKey = Qt::ShiftModifier, ctrlKey = Qt::ControlModifier, none = Qt::NoModifier;

// The point in twips at angle a laid off from N towards Z, half a radius out.
QPointF at(const Window& w, double a)
{
    const auto& st = w.form->state();
    return {st.diagCenterX - 0.5 * st.diagRadius * std::cos(radians(a)),
            st.diagCenterY - 0.5 * st.diagRadius * std::sin(radians(a))};
}

TEST(Form1Mouse, ReadOutTable)
{
    // Latitude 38N: Q lies at 128 from N.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        double a;
        const char* readout;
        const char* z;   // afterwards
        const char* t;
    } rows[] = {
        {left, none, 45, "Zn=045", "030", "060E"},
        {left, shiftKey, 45, "Zn=045", "045", "060E"},
        {left, ctrlKey, 200, "Zn=200", "200", "060E"},
        {right, none, 68, "t=060W", "030", "060E"},
        {right, shiftKey, 188, "t=060E", "030", "060E"},
        {middle, shiftKey, 68, "t=060W", "030", "060W"},
        {right, shiftKey, 350, "t=138W", "030", "138W"},
    };
    for (const auto& row : rows) {
        Window w;
        const auto& ui = w.ui();
        const QPointF p = at(w, row.a);
        SCOPED_TRACE(row.readout);
        emit ui.pic->mouseDown(row.button, row.modifiers, p.x(), p.y());
        EXPECT_EQ(ui.lblTheta->caption().toStdString(), row.readout);
        EXPECT_FALSE(ui.lblTheta->isHidden());
        EXPECT_FALSE(ui.guideLine->isHidden());
        EXPECT_EQ(ui.guideLine->x1(), w.form->state().diagCenterX);
        EXPECT_EQ(ui.guideLine->y2(), p.y());
        EXPECT_EQ(ui.Z->text().toStdString(), row.z);
        EXPECT_EQ(ui.t->text().toStdString(), row.t);
        emit ui.pic->mouseUp(row.button, row.modifiers, p.x(), p.y());
        EXPECT_TRUE(ui.lblTheta->isHidden());
        EXPECT_TRUE(ui.guideLine->isHidden());
        EXPECT_EQ(ui.pic->pointer(), platform::PictureBox::Pointer::Crosshair);
    }
}

TEST(Form1Mouse, ShiftMoveSetsTheCircleWithoutAPress)
{
    Window w;
    const auto& ui = w.ui();
    // Before any press the line already starts at the centre, so the reading is right.
    const QPointF p = at(w, 120);
    emit ui.pic->mouseMove(Qt::NoButton, shiftKey, p.x(), p.y());
    EXPECT_EQ(ui.Z->text(), QStringLiteral("120"));
    EXPECT_EQ(ui.zscroll->value(), 120);
    EXPECT_TRUE(ui.lblTheta->isHidden());
    // The vertical circle followed: the diagram is the one of a typed 120.
    Window typed;
    typed.ui().Z->setText(QStringLiteral("120"));
    EXPECT_EQ(w.image(), typed.image());

    // Without a modifier nothing is written.
    const QPointF q = at(w, 45);
    emit ui.pic->mouseMove(Qt::NoButton, none, q.x(), q.y());
    EXPECT_EQ(ui.Z->text(), QStringLiteral("120"));
    EXPECT_EQ(ui.lblTheta->caption(), QStringLiteral("Zn=045"));
}

TEST(Form1Mouse, LeftAndRightHeldReadTheHourAngle)
{
    // A press carries one button; two held at once arrive with a move.
    Window w;
    const auto& ui = w.ui();
    const QPointF p = at(w, 68);
    emit ui.pic->mouseMove(left | right, none, p.x(), p.y());
    EXPECT_EQ(ui.lblTheta->caption(), QStringLiteral("t=060W"));
    EXPECT_EQ(ui.t->text(), QStringLiteral("060E"));
}

TEST(Form1Mouse, MeridianAngleWrapsWithItsSign)
{
    Window w;
    const auto& ui = w.ui();
    ui.Lat->setText(QStringLiteral("100N"));   // Q at 190: pointing at 5 gives p = 185
    const QPointF p = at(w, 5);
    emit ui.pic->mouseDown(right, shiftKey, p.x(), p.y());
    EXPECT_EQ(ui.lblTheta->caption(), QStringLiteral("t=175E"));
    EXPECT_EQ(ui.t->text(), QStringLiteral("175E"));
}

TEST(Form1Mouse, WhileLhaIsTickedTheMeridianAngleStillReads)
{
    Window w;
    const auto& ui = w.ui();
    ui.LHA->setValue(platform::CheckValue::Checked);
    const QPointF p = at(w, 68);
    emit ui.pic->mouseDown(right, shiftKey, p.x(), p.y());
    EXPECT_EQ(ui.t->text(), QStringLiteral("060W"));
    EXPECT_EQ(ui.tscroll->value(), 60);
}

TEST(Form1Mouse, TimeModeReadsTheHourAngleOfTheDirection)
{
    Window w;
    const auto& ui = w.ui();
    ui.display->press();
    const auto& st = w.form->state();
    const struct {
        double a;   // on the time diagram: 0 up, west (left) positive
        const char* t;
    } rows[] = {{-60, "060E"}, {60, "060W"}, {0, "000W"}, {150, "150W"}, {-179, "179E"}};
    for (const auto& row : rows) {
        const double x = st.diagCenterX - 0.5 * st.diagRadius * std::sin(radians(row.a));
        const double y = st.diagCenterY - 0.5 * st.diagRadius * std::cos(radians(row.a));
        emit ui.pic->mouseDown(right, shiftKey, x, y);
        EXPECT_EQ(ui.lblTheta->caption().toStdString(), std::string("t=") + row.t) << row.a;
        EXPECT_EQ(ui.t->text().toStdString(), row.t);
        emit ui.pic->mouseUp(right, shiftKey, x, y);
    }
    // The azimuth reads as on the meridian diagram.
    const QPointF p = at(w, 45);
    emit ui.pic->mouseMove(left, none, p.x(), p.y());
    EXPECT_EQ(ui.lblTheta->caption(), QStringLiteral("Zn=045"));
}

} // namespace
