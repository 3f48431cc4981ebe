// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/checkbox.h"

#include "platform/controls/widgetcolors.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    applyDefaultColors(this);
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
