// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "form1_fixture.h"

using namespace form1test;

namespace {

// Drives the LHA box, the t text and the tscroll bar of a freshly built window and checks that
// they and the drawing keep naming one hour circle. The bar counts degrees westward from 0 in both
// notations, so ticking the box rewrites the text and leaves bar and image alone. From the
// start-up angle of 60 E, that is 360 - 60 = 300. Where a picture matters, a second window set by
// another route supplies the image to compare with.
TEST(Form1Lha, CheckingAndClearingConvertTheText)
{
    Window w;
    const auto& ui = w.ui();
    const QImage start = w.image();

    ui.LHA->setValue(platform::CheckValue::Checked);
    EXPECT_EQ(ui.t->text().toStdString(), "300");
    EXPECT_EQ(ui.tLabel->caption().toStdString(), "LHA");
    EXPECT_EQ(ui.tscroll->value(), 300);
    EXPECT_FLOAT_EQ(w.f().westwardHourAngle(), 300.0f);
    EXPECT_EQ(w.image(), start) << "the same hour circle in the other notation";

    ui.LHA->setValue(platform::CheckValue::Unchecked);
    EXPECT_EQ(ui.t->text().toStdString(), "60E");
    EXPECT_EQ(ui.tLabel->caption().toStdString(), "t");
    EXPECT_EQ(ui.tscroll->value(), 300);
    EXPECT_EQ(w.image(), start);

    ui.LHA->setValue(platform::CheckValue::Checked);
    // Below 180 the way back gives a west angle, so 100 becomes 100W, while 300 above came back as
    // 60E.
    ui.t->setText(QStringLiteral("100"));
    EXPECT_EQ(ui.tscroll->value(), 100);
    ui.LHA->setValue(platform::CheckValue::Unchecked);
    EXPECT_EQ(ui.t->text().toStdString(), "100W");
    EXPECT_EQ(ui.tscroll->value(), 100);
}

TEST(Form1Lha, BarTextAndDrawingAgreeWhileChecked)
{
    // Typing an LHA moves the bar to it and redraws; a fraction keeps bar and text.
    Window typed;
    typed.ui().LHA->setValue(platform::CheckValue::Checked);
    int before = typed.f().redrawCount();
    typed.ui().t->setText(QStringLiteral("250"));
    EXPECT_EQ(typed.ui().tscroll->value(), 250);
    EXPECT_EQ(typed.f().redrawCount() - before, 1);
    // The count is taken afresh, so the 0 below covers the fraction alone: 250.4 still belongs to
    // bar position 250.
    before = typed.f().redrawCount();
    typed.ui().t->setText(QStringLiteral("250.4"));
    EXPECT_EQ(typed.ui().tscroll->value(), 250);
    EXPECT_EQ(typed.ui().t->text().toStdString(), "250.4");
    EXPECT_EQ(typed.f().redrawCount() - before, 0);
    typed.ui().t->setText(QStringLiteral("250"));

    // Moving the bar writes its value as the LHA.
    Window scrolled;
    scrolled.ui().LHA->setValue(platform::CheckValue::Checked);
    scrolled.ui().tscroll->setValue(250);
    EXPECT_EQ(scrolled.ui().t->text().toStdString(), "250");
    EXPECT_FLOAT_EQ(scrolled.f().westwardHourAngle(), 250.0f);
    EXPECT_FLOAT_EQ(scrolled.f().meridianAngleWest(), 250.0f);

    // The redraw reads it westward: the same diagram as the meridian angle 110 E.
    Window meridian;
    meridian.ui().t->setText(QStringLiteral("110E"));
    EXPECT_EQ(meridian.ui().tscroll->value(), 250);
    EXPECT_EQ(scrolled.image(), meridian.image());
    EXPECT_EQ(typed.image(), meridian.image());
    // Guards the two comparisons above, which would also hold if no window had redrawn since
    // start-up.
    EXPECT_NE(meridian.image(), Window().image());
}

TEST(Form1Lha, MeridianAnglesKeepTheirMeaningWhileChecked)
{
    // The pointer writes texts such as "060E" whatever the state of the box.
    Window w;
    const auto& ui = w.ui();
    ui.LHA->setValue(platform::CheckValue::Checked);
    ui.t->setText(QStringLiteral("45W"));
    EXPECT_EQ(ui.tscroll->value(), 45);
    EXPECT_FLOAT_EQ(w.f().westwardHourAngle(), 45.0f);
    // A text with a letter is read as a meridian angle even while the box is ticked: 360 - 60 =
    // 300.
    ui.t->setText(QStringLiteral("060E"));
    EXPECT_EQ(ui.tscroll->value(), 300);
    ui.LHA->setValue(platform::CheckValue::Unchecked);
    EXPECT_EQ(ui.t->text().toStdString(), "60E");
    EXPECT_EQ(ui.tscroll->value(), 300);
}

} // namespace
