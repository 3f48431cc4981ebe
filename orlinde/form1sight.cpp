// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's ways to its tool windows: the Sight window (the "Sight…" button
// and Ctrl+R) and the Almanac Pages window (Ctrl+Shift+T).
#include "orlinde/form1.h"

#include "orlinde/almanacpages.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/button.h"

namespace orlinde {

void Form1::connectSight()
{
    // actionSight (Ctrl+R) is one of the window's actions (form1actions.cpp).
    connect(ui.sightButton, &platform::Button::click, this, &Form1::openSightWindow);
}

void Form1::openSightWindow()
{
    if (!sightWindow_)
        sightWindow_ = std::make_unique<SightWindow>(inputs_, this);
    sightWindow_->show();
    sightWindow_->raise();
    sightWindow_->activateWindow();
}

void Form1::openAlmanacPages()
{
    if (!almanacPages_)
        almanacPages_ = std::make_unique<AlmanacPages>(this);
    almanacPages_->show();
    almanacPages_->raise();
    almanacPages_->activateWindow();
}

} // namespace orlinde
