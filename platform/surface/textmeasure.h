#pragma once
// Text measurement for a drawing surface, kept between calls: the font resolved for
// the metrics device, and the advances of the lines measured lately. A diagram prints
// the same few labels on every redraw, and shaping a line is the dearest part of it.

#include <optional>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

class QPaintDevice;

namespace platform {

class TextMeasure {
public:
    // The metrics of this font on this device; measured afresh whenever either (or the
    // device's resolution) differs from the last call.
    const QFontMetricsF& metrics(const QFont& font, QPaintDevice* device);
    // The advance of one line in the font of the last metrics() call.
    double advance(const QString& line);

private:
    static constexpr qsizetype kMaxRemembered = 256;

    QFont font_;
    QPaintDevice* device_ = nullptr;
    int dpiX_ = 0;
    int dpiY_ = 0;
    std::optional<QFontMetricsF> metrics_;
    QHash<QString, double> advances_;
};

} // namespace platform
