// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A check box, Unchecked (0) or Checked (1). Events nest: setValue() raises click() before
// it returns when the value differs; a user's click raises it too.

#include <QCheckBox>

namespace platform {

enum class CheckValue { Unchecked = 0, Checked = 1 };

class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QString& caption);

    CheckValue value() const;
    bool isTicked() const { return value() == CheckValue::Checked; }
    void setValue(CheckValue value);   // a value outside the enumeration is ignored

signals:
    void click();
};

} // namespace platform
