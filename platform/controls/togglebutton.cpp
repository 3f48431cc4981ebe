// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/togglebutton.h"

#include "platform/controls/buttonlook.h"
#include "platform/controls/widgetcolors.h"

namespace platform {

// Uses the button's checked state as its value and forwards toggled as click(), so user clicks and
// setValue() share one path and setting the same value emits nothing.
ToggleButton::ToggleButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setCheckable(true);
    setAutoDefault(false);
    applyDefaultColors(this);
    connect(this, &QAbstractButton::toggled, this, &ToggleButton::click);
}

void ToggleButton::keyPressEvent(QKeyEvent* e)
{
    if (!pressOnReturn(*this, e))
        QPushButton::keyPressEvent(e);
}

void ToggleButton::paintEvent(QPaintEvent* e)
{
    QPushButton::paintEvent(e);
    // Drawn after the base class so that both marks lie over the button's face.
    paintPressedLook(*this);
    paintFocusMark(*this);
}

} // namespace platform
