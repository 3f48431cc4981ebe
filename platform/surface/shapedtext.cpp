// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/shapedtext.h"

#include <QPaintDevice>
#include <QTextLayout>

namespace platform {

// Shapes single lines of text with QTextLayout and keeps the outcome per font and resolution.
// line() gets the font's entry from fontFor(), which also makes it current, then looks the text up
// there and calls shapeLine() only on a miss. The pointer returned leads into this cache, so use
// it before the next line() call, which may move or drop entries.
std::optional<ShapedLine> shapeLine(const QFont& font, const QString& text, QPaintDevice* device)
{
    std::optional<ShapedLine> shaped;
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLeadingIncluded(false);
        // The rest of the text after a separator would need a line of its own. The
        // first line is laid out, and so has its length, only once the next is asked for.
        const bool more = layout.createLine().isValid();
        const bool whole = !more && line.textLength() == text.size();
        layout.endLayout();
        if (whole)
            shaped = ShapedLine{layout.glyphRuns(), line.ascent()};
    } else {
        layout.endLayout();
    }
    return shaped;
}

ShapedText::Font& ShapedText::fontFor(const QFont& font, int dpiX, int dpiY)
{
    const auto same = [&](const Font& f) { return f.dpiX == dpiX && f.dpiY == dpiY && f.font == font; };
    if (!fonts_.empty() && same(fonts_[current_]))
        return fonts_[current_];
    for (std::size_t k = 0; k < fonts_.size(); ++k)
        if (same(fonts_[k])) {
            current_ = k;
            return fonts_[k];
        }
    // Evicts the font added longest ago, not the least used; the shift leaves current_ stale until
    // it is set below.
    if (fonts_.size() >= kMaxFonts)
        fonts_.erase(fonts_.begin());
    fonts_.push_back(Font{font, dpiX, dpiY, {}});
    current_ = fonts_.size() - 1;
    return fonts_[current_];
}

const ShapedLine* ShapedText::line(const QFont& font, const QString& text, QPaintDevice* device)
{
    if (!device)
        return nullptr;
    return line(font, text, device, device->logicalDpiX(), device->logicalDpiY());
}

const ShapedLine* ShapedText::line(const QFont& font, const QString& text, QPaintDevice* device, int dpiX, int dpiY)
{
    if (!device)
        return nullptr;
    auto& lines = fontFor(font, dpiX, dpiY).lines;
    auto known = lines.constFind(text);
    if (known == lines.constEnd()) {
        // A full font entry is emptied whole, so the 257th text starts it afresh.
        if (lines.size() >= kMaxKept)
            lines.clear();
        // An empty result is kept too, so text with a separator is not shaped again on each
        // redraw.
        known = lines.insert(text, shapeLine(font, text, device));
    }
    return *known ? &**known : nullptr;
}

} // namespace platform
