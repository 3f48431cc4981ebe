// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A diagram window with its Sight window open on the Sun sight of the worked example:
// 38N 24.3926E, the Sun on 2026-12-20 at 12:00:00 UT, Hs 24 05.0, IC -1.2, eye 3 m.

#include <QApplication>
#include "form1_fixture.h"
#include "orlinde/sightwindow.h"
#include "recordingoutput.h"

namespace sighttest {

struct SightBench : form1test::Window {
    explicit SightBench(bool withHs = true)
    {
        ui().body->setText(QStringLiteral("Sun"));
        ui().UT->setText(QStringLiteral("12:00:00"));
        ui().Lat->setText(QStringLiteral("38N"));
        ui().lon->setText(QStringLiteral("24.3926E"));
        ui().sightButton->press();
        sight = f().sightWindow();
        s().sightDate->setText(QStringLiteral("2026-12-20"));
        if (withHs)
            s().sightHs->setText(QStringLiteral("24 05.0"));
        s().sightIc->setText(QStringLiteral("-1.2"));
        // The unit as well: an earlier window of the same test process may have kept feet.
        s().sightHeightUnit->setText(QStringLiteral("m"));
        s().sightHeight->setText(QStringLiteral("3"));
        sight->hooks().beep = [this] { ++beeps; };
    }
    const orlinde::SightControls& s() const { return sight->controls(); }
    // The caption of the Sight window's label of that name.
    QString text(platform::Label* orlinde::SightControls::*label) const { return (s().*label)->caption(); }

    orlinde::SightWindow* sight = nullptr;
    int beeps = 0;
};

} // namespace sighttest
