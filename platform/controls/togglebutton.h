// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A latching (ribbon) button carrying a Tag text. Each click flips its value; setValue()
// raises click(newValue) before it returns when the value differs.

#include <QPushButton>

namespace platform {

class ToggleButton : public QPushButton {
    Q_OBJECT
public:
    ToggleButton(QWidget* parent, const QString& name, const QString& caption = {});

    bool value() const { return isChecked(); }
    void setValue(bool value) { setChecked(value); }
    QString tag() const { return m_tag; }
    void setTag(const QString& tag) { m_tag = tag; }

signals:
    void click(bool value);

private:
    QString m_tag;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

} // namespace platform
