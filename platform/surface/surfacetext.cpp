// SPDX-License-Identifier: GPL-3.0-or-later
// Text: its extent and printing at the pen.
#include "platform/surface/drawingsurface.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QVarLengthArray>
#include "platform/surface/surfaceimpl.h"

namespace platform {

using namespace surfaceimpl;

// Text extent in device pixels. Fonts are sized by the metrics device's vertical
// resolution; the width is carried to this device's x resolution through inches.
bool DrawingSurface::textExtentDevice(const DeviceFrame& f, const QString& text, double& width,
                                      double& height, double& ascent, int& lines,
                                      MeasuredLine** line) const
{
    const double fontDpi = f.metricsDpiY;
    if (!f.metrics || !(fontDpi > 0.0))
        return false;
    d->measure.metrics(d->font, f.metrics, f.metricsDpiX, f.metricsDpiY);
    double widest = 0.0;
    // Most texts are one line: measured without splitting them.
    if (plainLine(text)) {
        MeasuredLine* m = d->measure.measured(text);
        widest = m ? m->advance : 0.0;
        if (line)
            *line = m;
        lines = 1;
    } else if (!text.contains(QLatin1Char('\n'))) {
        widest = d->measure.advance(lineText(text));
        lines = 1;
    } else {
        const QStringList parts = text.split(QLatin1Char('\n'));
        for (const QString& part : parts)
            widest = std::max(widest, d->measure.advance(lineText(part)));
        lines = int(parts.size());
    }
    width = widest / fontDpi * f.dpiX;
    height = d->measure.height() / fontDpi * f.dpiY;
    ascent = d->measure.ascent() / fontDpi * f.dpiY;
    return true;
}

double DrawingSurface::textWidth(const QString& text) const
{
    double w = 0, h = 0, asc = 0;
    int lines = 0;
    if (!textExtentDevice(frame(), text, w, h, asc, lines))
        return 0.0;
    const double units = w / pixelsPerUnitX();
    return finite(units) ? units : 0.0;
}

double DrawingSurface::textHeight(const QString& text) const
{
    double w = 0, h = 0, asc = 0;
    int lines = 0;
    if (!textExtentDevice(frame(), text, w, h, asc, lines))
        return 0.0;
    const double units = h * lines / pixelsPerUnitY();
    return finite(units) ? units : 0.0;
}

bool DrawingSurface::print(const QString& text)
{
    // A copy: opening the painter below drops the kept frame.
    const DeviceFrame f = frame();
    const QPointF at((d->penX - f.ox) * f.kx, (d->penY - f.oy) * f.ky);
    if (!inDeviceRange(at))
        return false;
    double w = 0, lineHeight = 0, ascent = 0;
    int lines = 0;
    MeasuredLine* measured = nullptr;
    if (!textExtentDevice(f, text, w, lineHeight, ascent, lines, &measured))
        return false;
    const double kx = f.kx;
    const double ky = f.ky;
    const double nextY = d->penY + lineHeight * lines / ky;
    if (!finite(nextY) || !finite(kx) || kx == 0.0)
        return false;
    // The first line starts at the pen, later ones at the left edge; only the lines
    // that reach the device are painted, so one far off it cannot hide the others.
    const bool oneLine = lines == 1;
    const bool plain = measured != nullptr;   // one line without line breaks
    const QStringList parts = oneLine ? QStringList() : text.split(QLatin1Char('\n'));
    const auto part = [&](int k) -> const QString& { return oneLine ? text : parts[k]; };
    // The text of line k as drawn (lineText), held in `scratch` unless it is the text.
    const auto drawn = [&](int k, QString& scratch) -> const QString& {
        if (plain)
            return text;
        scratch = lineText(part(k));
        return scratch;
    };
    const auto lineBox = [&](int k) {
        return QRectF(k == 0 ? at.x() : 0.0, at.y() + k * lineHeight, w + 2.0, lineHeight + 2.0);
    };
    const DeviceRect clip = clipRect();
    QVarLengthArray<int, 4> shownLines;
    QRectF bounds;
    for (int k = 0; k < lines; ++k) {
        if (overlaps(lineBox(k), clip)) {
            shownLines.push_back(k);
            bounds |= lineBox(k);
        }
    }
    if (!shownLines.empty() && !text.isEmpty()) {
        const QRgb ink = inkRgb(d->fore, DrawMode::CopyPen);
        const QFont& font = d->font;   // not changed while the text is drawn
        const double sx = f.dpiX;
        const double sy = f.dpiY;
        const bool ok = paintWith(bounds.adjusted(-lineHeight, -lineHeight, lineHeight, lineHeight),
                                  [&](PainterSession& s) {
            // Text ignores DrawMode, as it always has on these surfaces.
            s.useComposition(QPainter::CompositionMode_SourceOver);
            s.useFont(font);
            s.useTextPen(ink);
            QPainter& p = *s.painter();
            const double fontDpi = s.deviceDpiY();
            // Most often measured on a device of this resolution: no division then.
            const bool sameDpi = fontDpi == sx && fontDpi == sy;
            const double scaleX = sameDpi ? 1.0 : fontDpi > 0 ? sx / fontDpi : 1.0;
            const double scaleY = sameDpi ? 1.0 : fontDpi > 0 ? sy / fontDpi : 1.0;
            const double fontAscent = sameDpi ? ascent : ascent / (scaleY > 0 ? scaleY : 1.0);
            QString scratch;
            if (scaleX == 1.0 && scaleY == 1.0) {
                // Measured on a device of this resolution: no transform needed.
                s.placeForFill();
                // On an image the kept glyphs land where drawText puts them (on a finer
                // image within a shade of an edge); elsewhere (paper, SVG) text is text.
                const bool keepShapes = s.drawsOnRasterImage();
                QPaintDevice* device = keepShapes ? p.device() : nullptr;
                // A plain line is shaped with its measurement where the device's resolution
                // is the metrics device's (line and measurement alike per font).
                const bool sameShaping = measured && s.deviceDpiX() == f.metricsDpiX &&
                                         s.deviceDpiY() == f.metricsDpiY;
                for (const int k : shownLines) {
                    const QString& line = drawn(k, scratch);
                    const QPointF baseline(lineBox(k).left(), at.y() + k * lineHeight + fontAscent);
                    const ShapedLine* shaped = !keepShapes ? nullptr
                                               : sameShaping ? measured->shaped(font, line, device)
                                                             : d->shaped.line(font, line, device, s.deviceDpiX(), s.deviceDpiY());
                    if (!shaped) {
                        p.drawText(baseline, line);
                        continue;
                    }
                    const QPointF origin(baseline.x(), baseline.y() - shaped->ascent);
                    for (const QGlyphRun& run : shaped->runs)
                        p.drawGlyphRun(origin, run);
                }
                return;
            }
            for (const int k : shownLines) {
                p.setTransform(QTransform(scaleX, 0, 0, scaleY, lineBox(k).left(), at.y() + k * lineHeight));
                p.drawText(QPointF(0.0, fontAscent), drawn(k, scratch));
            }
            s.transformChanged();
        });
        if (!ok)
            return false;
    }
    if (recordsPrimitives() && !text.isEmpty()) {
        PagePrimitive rec;
        rec.kind = PrimitiveKind::Text;
        rec.points = {toInches(at)};
        fillRecord(rec, d->fore);
        rec.text = text;
        rec.font = d->font;
        rec.size = QSizeF(w / dpiX(), lineHeight * lines / dpiY());
        record(rec);
    }
    d->penX = scaleLeft();
    d->penY = nextY;
    return true;
}

} // namespace platform
