#include "platform/scrollbar.h"

#include <algorithm>

namespace platform {

ScrollBar::ScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, int min,
                     int max)
    : QScrollBar(orientation, parent)
{
    setObjectName(name);
    setRange(std::min(min, max), std::max(min, max));
    // Arrows and trough both step by 1, as the designed bars do.
    setSingleStep(1);
    setPageStep(1);
    QScrollBar::setValue(minimum());
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::change);
}

int ScrollBar::value() const
{
    return QScrollBar::value();
}

bool ScrollBar::setValue(int value)
{
    if (value < minimum() || value > maximum())
        return false;
    QScrollBar::setValue(value);
    return true;
}

} // namespace platform
