// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A diagram window with its Sight window open on an evening at 50N 0E on 2027-03-20,
// with no index correction and the eye at sea level, for the sight log's tests.

#include <QClipboard>
#include <QGuiApplication>
#include "form1_fixture.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"

namespace sightlogtest {

struct LogBench : form1test::Window {
    LogBench()
    {
        ui().Lat->setText(QStringLiteral("50N"));
        ui().lon->setText(QStringLiteral("0E"));
        ui().sightButton->press();
        sight = f().sightWindow();
        s().sightDate->setText(QStringLiteral("2027-03-20"));
        s().sightIc->setText(QStringLiteral("0"));
        s().sightHeightUnit->setText(QStringLiteral("m"));
        s().sightHeight->setText(QStringLiteral("0"));
        s().sightLimb->setText(QStringLiteral("Lower"));
        s().sightTemp->setText(QStringLiteral("10"));
        s().sightPressure->setText(QStringLiteral("1010"));
        sight->hooks().beep = [this] { ++beeps; };
    }
    const orlinde::SightControls& s() const { return sight->controls(); }

    // The fields of one sight, its kind first (a kind names its body).
    void fill(const char* kind, const char* body, const char* ut, const char* hs) const
    {
        s().sightKind->setText(QString::fromLatin1(kind));
        s().sightBody->setText(QString::fromLatin1(body));
        s().sightUt->setText(QString::fromLatin1(ut));
        s().sightHs->setText(QString::fromLatin1(hs));
    }
    void add(const char* kind, const char* body, const char* ut, const char* hs) const
    {
        fill(kind, body, ut, hs);
        s().sightAdd->press();
    }
    // What Copy LOP puts on the clipboard for the sight in the fields.
    QString copyLop() const
    {
        s().sightCopyLop->press();
        return QGuiApplication::clipboard()->text();
    }
    QString line(int row) const { return s().sightLog->list(row); }

    orlinde::SightWindow* sight = nullptr;
    int beeps = 0;
};

} // namespace sightlogtest
