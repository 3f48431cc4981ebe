// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window's run through the log's altitudes: the planner's sights come in as
// rows, the first without an Hs is chosen, and Enter in the Hs field goes on to the next
// one, then to Copy All LOPs, so that a star fix is typed without leaving the keyboard.
#include "orlinde/sightwindow.h"

#include <algorithm>
#include "orlinde/fittedcaption.h"
#include "platform/controls/button.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"

namespace orlinde {

void SightWindow::connectFlow()
{
    // The line edit's Enter (the main and the keypad key); Ctrl+Return stays Add's.
    connect(ui.sightHs, &platform::TextBox::returnPressed, this, &SightWindow::hsEnterPressed);
}

void SightWindow::startSights(const QStringList& bodies, const QDate& date, const QTime& ut)
{
    const int first = log_->size();
    for (const QString& body : bodies)
        startSight(body, date, ut);
    chooseRowWithoutHs(first);
}

bool SightWindow::chooseRowWithoutHs(int from)
{
    for (int row = std::max(from, 0); row < log_->size(); ++row) {
        if (!log_->at(row).hs.trimmed().isEmpty())
            continue;
        // Choosing raises the log's click, which puts the row into the fields.
        ui.sightLog->setListIndex(row);
        ui.sightLog->scrollTo(log_->index(row));
        ui.sightHs->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}

void SightWindow::hsEnterPressed()
{
    const int row = ui.sightLog->listIndex();
    if (row < 0)
        return;
    if (st.texts.hs.trimmed().isEmpty()) {
        setFittedCaption(*ui.errors[std::size_t(SightField::Hs)],
                         tr("Type the sextant altitude of %1, then Enter").arg(st.texts.body.trimmed()));
        beep();
        return;
    }
    // A refused Hs says why beside it already.
    if (!st.reading.error(SightField::Hs).isEmpty() || !st.reading.workError.isEmpty()) {
        beep();
        return;
    }
    if (!chooseRowWithoutHs(row + 1))
        ui.sightCopyAll->setFocus(Qt::OtherFocusReason);
}

} // namespace orlinde
