/*
 * Wraps a Qt check box as a 0-or-1 value: setValue() goes through setChecked(), whose toggled
 * signal, raised only on a real change, becomes click().
 */
#include "platform/checkbox.h"

#include "platform/widgetcolors.h"

namespace platform {

CheckBox::CheckBox(QWidget* parent, const QString& name, const QString& caption)
    : QCheckBox(caption, parent)
{
    setObjectName(name);
    applyDefaultColors(this);
    connect(this, &QAbstractButton::toggled, this, &CheckBox::click);
}

int CheckBox::value() const
{
    return isChecked() ? 1 : 0;
}

void CheckBox::setValue(int value)
{
    if (value == 0 || value == 1)
        setChecked(value == 1);
}

} // namespace platform
