#include "platform/controls/overlaycontrol.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include "platform/controls/twips.h"

namespace platform {

OverlayControl::OverlayControl(QWidget* container, const QString& name, const ContainerUnits* units)
    : QWidget(container), m_units(units)
{
    setObjectName(name);
    if (!m_units) {
        m_ownUnits = std::make_unique<TwipsUnits>();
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
    pen.setWidth(m_borderWidth);
    // Broken styles are drawn solid above width 1, as the classic controls do.
    static const Qt::PenStyle styles[] = {Qt::NoPen,      Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                          Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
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
