// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's Best Three to Sight: the evening's three sights started at once, in the
// order of their azimuths, as three presses of To Sight would start them.
#include "orlinde/plannerwindow.h"

#include <algorithm>
#include <cmath>
#include "orlinde/fittedcaption.h"
#include "platform/controls/label.h"

namespace orlinde {

QDate PlannerWindow::sightDate() const
{
    const PlannerReading& r = st.reading;
    return r.date ? QDate(r.date->year, r.date->month, r.date->day) : QDate();
}

QTime PlannerWindow::sightUt() const
{
    // The field holds hh:mm or hh:mm:ss of one UT day; rounded to the second, held to it.
    const double seconds = st.reading.utSeconds.value_or(0.0);
    const long long whole = std::isfinite(seconds) ? std::llround(std::clamp(seconds, 0.0, 86399.0)) : 0;
    return QTime::fromMSecsSinceStartOfDay(int(whole) * 1000);
}

void PlannerWindow::plannerBestToSightClick()
{
    if (!st.sky || !st.reading.skyReads()) {
        setFittedCaption(*ui.plannerChosen, tr("Best Three to Sight needs the fields named in red put right"));
        hooks_.beep();
        return;
    }
    if (!st.sky->bestThree) {
        setFittedCaption(*ui.plannerChosen, tr("No best three at this time: fewer than three stars or planets "
                                               "stand between 15\u00b0 and 70\u00b0"));
        hooks_.beep();
        return;
    }
    // The sky view keeps its best three by Zn already.
    QStringList bodies;
    for (const std::size_t k : *st.sky->bestThree)
        bodies << QString::fromStdString(st.sky->bodies[k].name);
    emit sightsRequested(bodies, sightDate(), sightUt());
}

} // namespace orlinde
