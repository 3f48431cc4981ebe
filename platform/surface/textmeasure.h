// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text measurement for a drawing surface, kept between calls: the fonts resolved for
// the metrics device, and the advances of the lines measured lately in each. A diagram
// prints the same few labels, in a few fonts, on every redraw, and shaping a line is
// the dearest part of measuring it.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <optional>
#include <vector>
#include "platform/surface/shapedtext.h"

class QPaintDevice;

namespace platform {

// One line measured, and the same line shaped for a device of the metrics device's
// resolution once drawing asks for it: printing a label then looks it up once, not
// once to measure and once more to draw it.
struct MeasuredLine {
    double advance = 0;
    // The line shaped on a device of the metrics device's resolution (see shapeLine);
    // nullptr for a line drawn as text.
    const ShapedLine* shaped(const QFont& font, const QString& text, QPaintDevice* device);

private:
    std::optional<std::optional<ShapedLine>> shaped_;   // outer: shaped yet
};

class TextMeasure {
public:
    // The metrics of this font on this device; kept per font while the device (and its
    // resolution) stays the same.
    const QFontMetricsF& metrics(const QFont& font, QPaintDevice* device);
    // The same, for a caller that knows the device's logical resolution (dots per inch).
    const QFontMetricsF& metrics(const QFont& font, QPaintDevice* device, int dpiX, int dpiY);
    // The advance of one line in the font of the last metrics() call.
    double advance(const QString& line);
    // The same line measured; valid until the next call of this measure (nullptr before
    // any metrics() call).
    MeasuredLine* measured(const QString& line);
    // The ascent and line height of the font of the last metrics() call, kept with it.
    double ascent() const { return fonts_.empty() ? 0.0 : fonts_[current_].ascent; }
    double height() const { return fonts_.empty() ? 0.0 : fonts_[current_].height; }

private:
    static constexpr qsizetype kMaxRemembered = 256;
    static constexpr std::size_t kMaxFonts = 8;

    struct Font {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, MeasuredLine> advances;
        double ascent = 0;
        double height = 0;
    };

    QPaintDevice* device_ = nullptr;
    int dpiX_ = 0;
    int dpiY_ = 0;
    std::vector<Font> fonts_;
    std::size_t current_ = 0;   // into fonts_, valid when fonts_ is not empty
};

} // namespace platform
