#include "platform/scrollbar.h"

#include <algorithm>
#include <QProxyStyle>
#include <QStyleOption>

namespace platform {

namespace {

// With a step of 1 over hundreds of values, Qt's styles shrink the thumb to a sliver
// or stretch it over nearly the whole groove; the classic bar has a square thumb, as
// long as the bar is thick, wherever it stands.
class SquareThumbStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_ScrollBarSliderMin) {
            if (const auto* bar = qobject_cast<const QScrollBar*>(widget))
                return bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

ScrollBar::ScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation, int min,
                     int max)
    : QScrollBar(orientation, parent)
{
    setObjectName(name);
    // The style is a child of the bar, so it outlives every use the widget makes of it.
    auto* thumbStyle = new SquareThumbStyle;
    thumbStyle->setParent(this);
    setStyle(thumbStyle);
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
