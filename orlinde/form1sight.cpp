// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's way to the Sight window: the "Sight…" button and Ctrl+R.
#include "orlinde/form1.h"

#include <QAction>
#include <QKeySequence>
#include "orlinde/sightwindow.h"
#include "platform/controls/button.h"

namespace orlinde {

void Form1::connectSight()
{
    ui.actionSight = new QAction(QStringLiteral("Sight\u2026"), this);   // owned by the form
    ui.actionSight->setObjectName(QStringLiteral("actionSight"));
    ui.actionSight->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ui.actionSight->setToolTip(QStringLiteral("The sight workbench: almanac, altitude corrections and reduction"));
    addAction(ui.actionSight);
    connect(ui.actionSight, &QAction::triggered, this, &Form1::openSightWindow);
    connect(ui.sightButton, &platform::Button::click, this, &Form1::openSightWindow);
}

void Form1::openSightWindow()
{
    if (!sightWindow_)
        sightWindow_ = std::make_unique<SightWindow>(*this);
    sightWindow_->show();
    sightWindow_->raise();
    sightWindow_->activateWindow();
}

} // namespace orlinde
