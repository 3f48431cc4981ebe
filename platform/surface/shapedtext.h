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
#include <vector>

class QPaintDevice;

namespace platform {

struct ShapedLine {
    QList<QGlyphRun> runs;   // placed from the line's top-left
    double ascent = 0;       // from the top-left to the baseline
};

// The line shaped for this device's resolution; none for a line Qt would not lay out as
// one line (a line or paragraph separator in it).
std::optional<ShapedLine> shapeLine(const QFont& font, const QString& text, QPaintDevice* device);

class ShapedText {
public:
    // The line shaped for this device's resolution; nullptr for a line Qt would not
    // lay out as one line (a line or paragraph separator in it), which is drawn as text.
    const ShapedLine* line(const QFont& font, const QString& text, QPaintDevice* device);
    // The same, for a caller that knows the device's logical resolution (dots per inch).
    const ShapedLine* line(const QFont& font, const QString& text, QPaintDevice* device, int dpiX, int dpiY);

private:
    static constexpr qsizetype kMaxKept = 256;   // lines per font
    static constexpr std::size_t kMaxFonts = 8;

    // Lines are looked up by their text within the font last used, as a redraw prints
    // label after label in one font: the font is compared once, not hashed per line.
    struct Font {
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        QHash<QString, std::optional<ShapedLine>> lines;
    };
    Font& fontFor(const QFont& font, int dpiX, int dpiY);

    std::vector<Font> fonts_;
    std::size_t current_ = 0;   // into fonts_, valid when fonts_ is not empty
};

} // namespace platform
