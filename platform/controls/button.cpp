// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/button.h"

#include "platform/controls/buttonlook.h"
#include "platform/controls/widgetcolors.h"

namespace platform {

Button::Button(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    // Inside a dialog, an auto-default button could be pressed by a Return typed in another
    // widget.
    setAutoDefault(false);
    applyDefaultColors(this);
    connect(this, &QAbstractButton::clicked, this, &Button::click);
}

void Button::press()
{
    // Emitted directly, so it reaches its slots even while the button is disabled.
    emit click();
}

void Button::keyPressEvent(QKeyEvent* e)
{
    if (!pressOnReturn(*this, e))
        QPushButton::keyPressEvent(e);
}

void Button::paintEvent(QPaintEvent* e)
{
    // The style paints first, or it would cover the mark.
    QPushButton::paintEvent(e);
    paintFocusMark(*this);
}

} // namespace platform
