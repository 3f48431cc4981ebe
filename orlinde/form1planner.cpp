// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's way to the planner: actionPlanner (Ctrl+L) in its context menu.
// The planner's To Sight starts a sight of the chosen body at its time in the Sight
// window's log, opening that window when it is not open yet.
#include "orlinde/form1.h"

#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"

namespace orlinde {

void Form1::openPlanner()
{
    if (!plannerWindow_) {
        plannerWindow_ = std::make_unique<PlannerWindow>(inputs_, this);
        connect(plannerWindow_.get(), &PlannerWindow::sightRequested, this,
                [this](const QString& body, const QDate& date, const QTime& ut) {
                    openSightWindow();
                    sightWindow_->startSight(body, date, ut);
                });
    }
    plannerWindow_->show();
    plannerWindow_->raise();
    plannerWindow_->activateWindow();
}

} // namespace orlinde
