// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's way to the planner: actionPlanner (Ctrl+L) in its context menu.
#include "orlinde/form1.h"

#include "orlinde/plannerwindow.h"

namespace orlinde {

void Form1::openPlanner()
{
    if (!plannerWindow_)
        plannerWindow_ = std::make_unique<PlannerWindow>(inputs_, this);
    plannerWindow_->show();
    plannerWindow_->raise();
    plannerWindow_->activateWindow();
}

} // namespace orlinde
