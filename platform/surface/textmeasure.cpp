// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/textmeasure.h"

#include <QPaintDevice>

namespace platform {

// Measuring starts with metrics(), which makes one font entry current; measured() and advance()
// then work in that entry. Each entry keeps its own table of measured lines, and a line's shaping
// is stored beside its advance when first asked for.
const QFontMetricsF& TextMeasure::metrics(const QFont& font, QPaintDevice* device)
{
    return metrics(font, device, device ? device->logicalDpiX() : 0, device ? device->logicalDpiY() : 0);
}

const QFontMetricsF& TextMeasure::metrics(const QFont& font, QPaintDevice* device, int dpiX, int dpiY)
{
    if (device != device_ || dpiX != dpiX_ || dpiY != dpiY_) {
        // Clearing leaves current_ stale, so fonts_ must be tested for empty before it is used as
        // an index.
        fonts_.clear();
        device_ = device;
        dpiX_ = dpiX;
        dpiY_ = dpiY;
    }
    if (!fonts_.empty() && fonts_[current_].font == font)
        return fonts_[current_].metrics;
    for (std::size_t k = 0; k < fonts_.size(); ++k) {
        if (fonts_[k].font == font) {
            current_ = k;
            return fonts_[k].metrics;
        }
    }
    // A ninth font drops the one added first, however recently used; the indexes shift, and
    // current_ is set again below.
    if (fonts_.size() >= kMaxFonts)
        fonts_.erase(fonts_.begin());
    QFontMetricsF fm(font, device);
    const double ascent = fm.ascent();
    const double height = fm.height();
    fonts_.push_back(Font{font, fm, {}, ascent, height});
    current_ = fonts_.size() - 1;
    return fonts_[current_].metrics;
}

const ShapedLine* MeasuredLine::shaped(const QFont& font, const QString& text, QPaintDevice* device)
{
    // A failed shaping is remembered too, and later calls ignore their arguments.
    if (!shaped_)
        shaped_ = shapeLine(font, text, device);
    return *shaped_ ? &**shaped_ : nullptr;
}

MeasuredLine* TextMeasure::measured(const QString& line)
{
    if (fonts_.empty())
        return nullptr;
    QHash<QString, MeasuredLine>& advances = fonts_[current_].advances;
    const auto known = advances.find(line);
    if (known != advances.end())
        return &*known;
    // The 257th distinct line empties the whole table, ending pointers handed out earlier.
    if (advances.size() >= kMaxRemembered)
        advances.clear();
    MeasuredLine m;
    m.advance = fonts_[current_].metrics.horizontalAdvance(line);
    return &*advances.insert(line, std::move(m));
}

double TextMeasure::advance(const QString& line)
{
    const MeasuredLine* m = measured(line);
    return m ? m->advance : 0.0;
}

} // namespace platform
