// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/overlaycontrol.h"

#include <algorithm>
#include <cmath>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include "platform/controls/formscale.h"
#include "platform/controls/twips.h"

namespace platform {

// Stretches a click-through child widget over its container and prepares the border pen for
// derived classes. The constructor fits it to the container and filters the container's events,
// since a child does not follow its parent's size by itself. Setters store their value and request
// a repaint; borderPen() turns the stored values into a pen at paint time.
OverlayControl::OverlayControl(QWidget* container, const QString& name, const ContainerUnits* units)
    : QWidget(container), m_units(units)
{
    setObjectName(name);
    if (!m_units) {
        m_ownUnits = std::make_unique<TwipsUnits>(container);
        m_units = m_ownUnits.get();
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    if (container) {
        setGeometry(container->rect());
        container->installEventFilter(this);
    }
}

OverlayControl::~OverlayControl() = default;

const ContainerUnits& OverlayControl::units() const
{
    return *m_units;
}

void OverlayControl::setBorderColor(Color c)
{
    m_borderColor = c;
    update();
}

void OverlayControl::setBorderStyle(BorderStyle style)
{
    setBorderStyle(int(style));
}

void OverlayControl::setBorderStyle(int style)
{
    // Keeps m_borderStyle within the seven entries of the table that borderPen() indexes with it.
    // The enum overload passes through here too.
    if (style < BorderStyle::Transparent || style > BorderStyle::InsideSolid)
        return;
    m_borderStyle = BorderStyle(style);
    update();
}

void OverlayControl::setBorderWidth(int pixels)
{
    if (pixels < 1 || pixels > 8192)
        return;
    m_borderWidth = pixels;
    update();
}

bool OverlayControl::borderPen(QPainter& p) const
{
    if (m_borderStyle == BorderStyle::Transparent)
        return false;
    QPen pen(toQColor(m_borderColor));
    // A zoomed form draws its lines as much wider as it is larger, in whole pixels.
    const double zoom = zoomOf(parentWidget());
    // Width 3 at zoom 1.5 gives 4.5, rounded to 5; width 1 at zoom 0.25 rounds to 0 and is held at
    // 1.
    pen.setWidth(zoom == 1.0 ? m_borderWidth : std::max(1, int(std::lround(m_borderWidth * zoom))));
    // Broken styles are drawn solid above width 1, as the classic controls do.
    static const Qt::PenStyle styles[] = {Qt::NoPen,      Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    // The designed width decides, not the zoomed one: a dashed border of width 1 stays dashed at
    // zoom 2.
    pen.setStyle(m_borderWidth > 1 ? Qt::SolidLine : styles[m_borderStyle]);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    return true;
}

bool OverlayControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace platform
