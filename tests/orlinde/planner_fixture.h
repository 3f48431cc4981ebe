// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A diagram window with its planner open at a position typed into the diagram window,
// on a UT date typed into the planner; the beeps counted.

#include "form1_fixture.h"
#include "orlinde/plannerwindow.h"
#include "platform/controls/listview.h"

namespace plannertest {

struct PlannerBench : form1test::Window {
    PlannerBench(const char* lat, const char* lon, const char* date)
    {
        ui().Lat->setText(QString::fromLatin1(lat));
        ui().lon->setText(QString::fromLatin1(lon));
        f().openPlanner();
        planner = f().plannerWindow();
        planner->hooks().beep = [this] { ++beeps; };
        p().plannerDate->setText(QString::fromLatin1(date));
    }
    const orlinde::PlannerControls& p() const { return planner->controls(); }
    // The rows of a list as it shows them.
    static QStringList rows(const platform::ListView* list)
    {
        QStringList out;
        for (int k = 0; k < list->listCount(); ++k)
            out << list->list(k);
        return out;
    }

    orlinde::PlannerWindow* planner = nullptr;
    int beeps = 0;
};

} // namespace plannertest
