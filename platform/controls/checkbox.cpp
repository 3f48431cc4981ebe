// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/checkbox.h"

#include "platform/controls/checkboxstyle.h"
#include "platform/controls/widgetcolors.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    applyDefaultColors(this);
    // The style is a child of the box, so it outlives every use the widget makes of it.
    auto* zoomed = new ZoomedCheckBoxStyle;
    zoomed->setParent(this);
    setStyle(zoomed);
    connect(this, &QAbstractButton::toggled, this, &CheckBox::click);
}

CheckValue CheckBox::value() const
{
    return isChecked() ? CheckValue::Checked : CheckValue::Unchecked;
}

void CheckBox::setValue(CheckValue value)
{
    if (value == CheckValue::Unchecked || value == CheckValue::Checked)
        setChecked(value == CheckValue::Checked);
}

} // namespace platform
