#pragma once
// A scroll bar with an integer value from min to max, step 1. Vertical bars grow
// downwards. Events nest: setValue() raises change() before it returns when the value
// differs; dragging, the arrows and the trough raise it too (on every step of a drag).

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
};

} // namespace platform
