// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/scrollbar.h"

#include <algorithm>
#include <QProxyStyle>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>
#include <qdrawutil.h>

namespace platform {

namespace {

// With a step of 1 over hundreds of values, Qt's styles shrink the thumb to a sliver
// or stretch it over nearly the whole groove; the classic bar has a square thumb, as
// long as the bar is thick, wherever it stands. Styles also draw the thumb much like
// the arrow buttons, so it is drawn here as a classic raised block, with no glyph,
// between the flat arrow buttons; it shows a focus mark while the bar has the keyboard.
class SquareThumbStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        QStyleOptionSlider rest = *bar;
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        if (!(bar->subControls & SC_ScrollBarSlider))
            return;
        const QRect thumb = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
        if (thumb.width() < 4 || thumb.height() < 4)
            return;
        // Black outer edge, white and dark grey bevel, button-face top.
        const QPalette& pal = bar->palette;
        qDrawWinButton(painter, thumb, pal, false, &pal.brush(QPalette::Button));
        if (bar->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*bar);
            focus.rect = thumb.adjusted(3, 3, -3, -3);
            focus.backgroundColor = pal.color(QPalette::Button);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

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
    // A tab stop, answering the keys (keyPressEvent).
    setFocusPolicy(Qt::StrongFocus);
    QScrollBar::setValue(minimum());
    connect(this, &QAbstractSlider::valueChanged, this, &ScrollBar::change);
}

// Right, Down and Page Down go towards Max, Left, Up and Page Up towards Min, whichever
// way the bar lies (a vertical bar grows downwards); Qt's own keys run a horizontal bar
// backwards. Keys with Ctrl or Alt are left to shortcuts.
void ScrollBar::keyPressEvent(QKeyEvent* event)
{
    SliderAction action = SliderNoAction;
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: action = SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: action = SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = SliderPageStepSub; break;
        case Qt::Key_Home: action = SliderToMinimum; break;
        case Qt::Key_End: action = SliderToMaximum; break;
        default: break;
        }
    }
    if (action == SliderNoAction) {
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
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
