// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/checkboxstyle.h"

#include <cmath>
#include "platform/controls/formscale.h"

namespace platform {

int ZoomedCheckBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int designed = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing: {
        // Without a widget there is no form to ask, so the designed size stands.
        const double zoom = widget ? zoomOf(widget) : 1.0;
        // Rounded, not truncated: 13 pixels at zoom 1.5 make 19.5 and so 20, where a plain cast
        // would give 19.
        return zoom == 1.0 ? designed : int(std::lround(designed * zoom));
    }
    default: return designed;
    }
}

} // namespace platform
