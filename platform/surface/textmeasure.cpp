#include "platform/surface/textmeasure.h"

#include <QPaintDevice>

namespace platform {

const QFontMetricsF& TextMeasure::metrics(const QFont& font, QPaintDevice* device)
{
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    if (!metrics_ || device != device_ || dpiX != dpiX_ || dpiY != dpiY_ || !(font == font_)) {
        metrics_.emplace(font, device);
        font_ = font;
        device_ = device;
        dpiX_ = dpiX;
        dpiY_ = dpiY;
        advances_.clear();
    }
    return *metrics_;
}

double TextMeasure::advance(const QString& line)
{
    if (!metrics_)
        return 0.0;
    const auto known = advances_.constFind(line);
    if (known != advances_.constEnd())
        return *known;
    if (advances_.size() >= kMaxRemembered)
        advances_.clear();
    const double w = metrics_->horizontalAdvance(line);
    advances_.insert(line, w);
    return w;
}

} // namespace platform
