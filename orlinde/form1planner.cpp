// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's way to the planner: actionPlanner (Ctrl+L) in its context menu.
// The planner's To Sight and Best Three to Sight start their sights at its time in the
// Sight window's log, opening that window when it is not open yet; this is the one way
// from the planner to the Sight window.
#include "orlinde/form1.h"

#include <QStringList>
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"

namespace orlinde {

void Form1::openPlanner()
{
    if (!plannerWindow_) {
        plannerWindow_ = std::make_unique<PlannerWindow>(inputs_, this);
        const auto start = [this](const QStringList& bodies, const QDate& date, const QTime& ut) {
            openSightWindow();
            sightWindow_->startSights(bodies, date, ut);
        };
        connect(plannerWindow_.get(), &PlannerWindow::sightRequested, this,
                [start](const QString& body, const QDate& date, const QTime& ut) { start({body}, date, ut); });
        connect(plannerWindow_.get(), &PlannerWindow::sightsRequested, this, start);
    }
    plannerWindow_->show();
    plannerWindow_->raise();
    plannerWindow_->activateWindow();
}

} // namespace orlinde
