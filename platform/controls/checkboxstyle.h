// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The style of a check box on a zoomed form: its tick box and the gap before its
// caption grow with the form's zoom, as its caption's font does; at 100 % it is the
// application's style unchanged.

#include <QProxyStyle>

namespace platform {

class ZoomedCheckBoxStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
};

} // namespace platform
