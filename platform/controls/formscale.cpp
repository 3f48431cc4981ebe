// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/formscale.h"

#include <cmath>
#include <QVariant>
#include <QWidget>

namespace platform {

namespace {
// Dynamic properties, so any widget can be a form or a placed control without a base class.
constexpr char zoomProperty[] = "platformFormZoom";
constexpr char originProperty[] = "platformFormOrigin";
constexpr char twipsProperty[] = "platformDesignedTwips";

const QWidget* formAbove(const QWidget* w)
{
    // Starts at w itself, so a form finds its own zoom, and the nearest form wins when one lies
    // inside another. A null w falls straight through to nullptr.
    for (; w; w = w->parentWidget()) {
        if (w->property(zoomProperty).isValid())
            return w;
    }
    return nullptr;
}
} // namespace

FormScale formScaleFor(const QWidget* container)
{
    const QWidget* form = formAbove(container);
    if (!form)
        return {};
    FormScale s;
    s.zoom = form->property(zoomProperty).toDouble();
    // A frame on the form already carries the offset; adding it for the frame's children too would
    // shift them twice.
    if (form == container)
        s.origin = form->property(originProperty).toPoint();
    return s;
}

void setFormScale(QWidget* form, const FormScale& scale)
{
    if (!form)
        return;
    // Zero, negative, infinite and NaN zooms are stored as 1, so zoomOf() and formScaleFor() can
    // hand the value on unchecked.
    const double zoom = std::isfinite(scale.zoom) && scale.zoom > 0.0 ? scale.zoom : 1.0;
    form->setProperty(zoomProperty, zoom);
    form->setProperty(originProperty, scale.origin);
}

double zoomOf(const QWidget* w)
{
    const QWidget* form = formAbove(w);
    return form ? form->property(zoomProperty).toDouble() : 1.0;
}

std::optional<QRectF> designedTwips(const QWidget* w)
{
    if (!w)
        return std::nullopt;
    const QVariant v = w->property(twipsProperty);
    // An invalid variant means no geometry was ever stored, which differs from a stored empty
    // rectangle.
    if (!v.isValid())
        return std::nullopt;
    return v.toRectF();
}

void setDesignedTwips(QWidget* w, const QRectF& twips)
{
    if (w)
        w->setProperty(twipsProperty, twips);
}

} // namespace platform
