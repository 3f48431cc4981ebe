// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lines of text kept as shaped: a diagram prints the same few labels in the same font
// on every redraw, and shaping a line (finding its glyphs and their places) costs more
// than drawing them. Kept per font, device resolution and text.

#include <optional>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QString>

class QPaintDevice;

namespace platform {

struct ShapedLine {
    QList<QGlyphRun> runs;   // placed from the line's top-left
    double ascent = 0;       // from the top-left to the baseline
};

class ShapedText {
public:
    // The line shaped for this device's resolution; nullptr for a line Qt would not
    // lay out as one line (a line or paragraph separator in it), which is drawn as text.
    const ShapedLine* line(const QFont& font, const QString& text, QPaintDevice* device);

private:
    static constexpr qsizetype kMaxKept = 256;

    struct Key {
        QFont font;
        QString text;
        int dpiX = 0;
        int dpiY = 0;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& key, size_t seed)
    {
        return qHashMulti(seed, key.font, key.text, key.dpiX, key.dpiY);
    }

    QHash<Key, std::optional<ShapedLine>> kept_;
};

} // namespace platform
