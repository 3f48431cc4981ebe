// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scroll bar with an integer value from min to max, step 1. Vertical bars grow
// downwards. Events nest: setValue() raises change() before it returns when the value
// differs; dragging, the arrows and the trough raise it too (on every step of a drag).
// A bar is a tab stop; the arrow keys and Page Up/Down step by 1, Home goes to Min and
// End to Max, each raising change() as a click would.

#include <QScrollBar>

namespace platform {

class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    ScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, int min, int max);

    int value() const;
    // Outside min..max: false and the value unchanged (the classic "invalid property value").
    bool setValue(int value);

signals:
    void change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
