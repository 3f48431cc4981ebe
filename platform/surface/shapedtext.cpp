// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/surface/shapedtext.h"

#include <QPaintDevice>
#include <QTextLayout>

namespace platform {

const ShapedLine* ShapedText::line(const QFont& font, const QString& text, QPaintDevice* device)
{
    if (!device)
        return nullptr;
    Key key{font, text, device->logicalDpiX(), device->logicalDpiY()};
    auto known = kept_.constFind(key);
    if (known == kept_.constEnd()) {
        if (kept_.size() >= kMaxKept)
            kept_.clear();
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
        known = kept_.insert(std::move(key), std::move(shaped));
    }
    return *known ? &**known : nullptr;
}

} // namespace platform
