#include "platform/controls/togglebutton.h"

#include "platform/controls/widgetcolors.h"

namespace platform {

ToggleButton::ToggleButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setCheckable(true);
    setAutoDefault(false);
    applyDefaultColors(this);
    connect(this, &QAbstractButton::toggled, this, &ToggleButton::click);
}

} // namespace platform
