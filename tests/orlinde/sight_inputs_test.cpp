// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window on the diagram's inputs alone, with no diagram window: it reads the
// body, UT and assumed position from them, follows their changes, and Show on Diagram
// writes the triangle into them as one change. The sight is the worked Sun sight of
// sight_fixture.h (Hc 24 14.1, Zn 205.2, Dec 23.43S).
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "orlinde/diagraminputs.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "settings_fixture.h"
#include "sphere/angletext.h"

using orlinde::DiagramInputs;
using orlinde::DisplayMode;
using orlinde::InputText;

namespace {

struct BareSight {
    BareSight()
    {
        inputs.setText(InputText::Body, QStringLiteral("Sun"));
        inputs.setText(InputText::Ut, QStringLiteral("12:00:00"));
        inputs.setText(InputText::Lat, QStringLiteral("38N"));
        inputs.setText(InputText::Lon, QStringLiteral("24.3926E"));
        inputs.setText(InputText::T, QStringLiteral("060E"));
        inputs.setDisplayMode(DisplayMode::Time);
        const orlinde::SightControls& s = sight.controls();
        s.sightDate->setText(QStringLiteral("2026-12-20"));
        s.sightHs->setText(QStringLiteral("24 05.0"));
        s.sightIc->setText(QStringLiteral("-1.2"));
        s.sightHeight->setText(QStringLiteral("3"));
    }
    settingstest::OwnSettings settings;
    DiagramInputs inputs;
    orlinde::SightWindow sight{inputs, nullptr};
};

TEST(SightInputs, WorksTheSightFromTheInputsAndFollowsThem)
{
    BareSight b;
    const orlinde::SightControls& s = b.sight.controls();
    EXPECT_EQ(s.sightHc->caption(), QStringLiteral("24 14.1"));
    EXPECT_EQ(s.sightZn->caption(), QStringLiteral("205.2"));
    // The assumed position moves with the inputs, as with the diagram window's boxes.
    b.inputs.setText(InputText::Lat, QStringLiteral("39N"));
    EXPECT_NE(s.sightHc->caption(), QStringLiteral("24 14.1"));
    b.inputs.setText(InputText::Lat, QStringLiteral("38N"));
    EXPECT_EQ(s.sightHc->caption(), QStringLiteral("24 14.1"));
    // A star named in the inputs' body brings its SHA into them.
    b.inputs.setText(InputText::Sha, QString());
    b.inputs.setText(InputText::Body, QStringLiteral("vega"));
    EXPECT_FALSE(b.inputs.text(InputText::Sha).isEmpty());
}

TEST(SightInputs, ShowOnDiagramWritesTheTriangleAsOneChange)
{
    BareSight b;
    QSignalSpy spy(&b.inputs, &DiagramInputs::changed);
    b.sight.controls().sightFill->press();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(b.inputs.displayMode(), DisplayMode::Meridian);
    EXPECT_EQ(b.inputs.text(InputText::Dec), QStringLiteral("23.43S"));
    EXPECT_NEAR(b.inputs.azimuth(), 205.2, 0.05);
    EXPECT_NEAR(b.inputs.altitude(), 24.0 + 14.1 / 60.0, 0.05);
    // What it wrote reads back as no difference.
    const orlinde::SightControls& s = b.sight.controls();
    EXPECT_EQ(s.sightZnDiff->caption().trimmed().remove(QLatin1Char('+')), QStringLiteral("0.0"));
}

} // namespace
