// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/formbuild.h"
#include "tallowin/formparts.h"

#include "platform/controls/button.h"
#include "platform/controls/widgetcolors.h"

namespace tallowin {

// Makes a button by handing the designed place, object name and caption to suite::makeControl,
// then paints its back in windowBack, the ground colour the quiz windows share.
platform::Button* makeButton(QWidget* parent, const QString& name, double left, double top, double width,
                             double height, const QString& caption)
{
    auto* b = suite::makeControl<platform::Button>(parent, left, top, width, height, name, caption);
    platform::setBackColor(b, windowBack);
    return b;
}

} // namespace tallowin
