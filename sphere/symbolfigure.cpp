// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <QImage>
#include <QRectF>
#include "platform/surface/color.h"
#include "sphere/bodysymbols.h"
#include "sphere/timefigures.h"
#include "numbers/rounding.h"

namespace sphere {

namespace {

constexpr platform::Color kLightGrey = platform::rgb(192, 192, 192);   // palette colour 7

// Puts a surface back into the scale it had, user scale included.
class ScaleKeeper {
public:
    explicit ScaleKeeper(platform::DrawingSurface& s)
        : s_(s), mode_(s.scaleMode()), left_(s.scaleLeft()), top_(s.scaleTop()),
          width_(s.scaleWidth()), height_(s.scaleHeight())
    {
    }
    ~ScaleKeeper()
    {
        if (mode_ == platform::ScaleMode::User)
            s_.setUserScale(left_, top_, width_, height_);
        else
            s_.setScaleMode(mode_);
    }
    ScaleKeeper(const ScaleKeeper&) = delete;
    ScaleKeeper& operator=(const ScaleKeeper&) = delete;

private:
    platform::DrawingSurface& s_;
    platform::ScaleMode mode_;
    double left_, top_, width_, height_;
};

// The device can place a figure at this point of the current scale.
bool onDevice(const platform::DrawingSurface& s, double x, double y)
{
    return numbers::toInt32(s.toDeviceX(x)).has_value() && numbers::toInt32(s.toDeviceY(y)).has_value();
}

// The start of a run of `size` that keeps it within [low, low + extent] when it fits,
// moved in no more than it must; `whole` keeps the start on a whole unit.
double keptInside(double start, double size, double low, double extent, bool whole)
{
    if (!(size <= extent))
        return start;
    const double high = whole ? std::floor(low + extent - size) : low + extent - size;
    return std::clamp(start, whole ? std::ceil(low) : low, high);
}

} // namespace

void drawBodySymbol(platform::DrawingSurface& s, const QString& name, const SymbolSource& symbols,
                    const TimeMedium& m, const std::optional<QRectF>& label)
{
    platform::DrawingSurface* symbol = symbols ? symbols(bodySymbolIndex(name)) : nullptr;
    if (!symbol)
        return;
    ScaleKeeper keepSymbol(*symbol);
    symbol->setScaleMode(platform::ScaleMode::Pixels);
    const std::optional<std::int32_t> w = numbers::toInt32(symbol->scaleWidth());
    const std::optional<std::int32_t> h = numbers::toInt32(symbol->scaleHeight());
    if (!w || !h)
        return;

    // The label's box on the device, before the scale changes.
    std::optional<QRectF> labelPx;
    if (label)
        labelPx = QRectF(QPointF(s.toDeviceX(label->left()), s.toDeviceY(label->top())),
                         QPointF(s.toDeviceX(label->right()), s.toDeviceY(label->bottom())))
                      .normalized();
    ScaleKeeper keep(s);
    // Screen: one symbol pixel per device pixel. Paper: one point per pixel, each a
    // filled box, so the symbol is solid at any resolution, equal in x and y or not.
    const bool boxes = m.symbols == SymbolDots::PointBoxes;
    s.setScaleMode(boxes ? platform::ScaleMode::Points : platform::ScaleMode::Pixels);
    double x0 = s.currentX() - *w / 2.0;
    double y0 = s.currentY() - *h / 2.0;
    if (!boxes) {
        const std::optional<std::int32_t> ix = numbers::toInt32(x0);
        const std::optional<std::int32_t> iy = numbers::toInt32(y0);
        if (!ix || !iy)
            return;
        x0 = *ix;
        y0 = *iy;
    }
    if (!onDevice(s, x0, y0) || !onDevice(s, x0 + *w, y0 + *h))
        return;
    // Wholly on the surface: the Sun straight up stands two "X" heights above the time
    // diagram's circle, which the picture box's top would cut. Moved so, it would hide
    // the M there: it goes beside it instead.
    const double penX = x0 + *w / 2.0;
    const QPointF wanted(x0, y0);
    x0 = keptInside(x0, *w, s.scaleLeft(), s.scaleWidth(), !boxes);
    y0 = keptInside(y0, *h, s.scaleTop(), s.scaleHeight(), !boxes);
    if (labelPx && QPointF(x0, y0) != wanted) {
        const QRectF box(QPointF(s.fromDeviceX(labelPx->left()), s.fromDeviceY(labelPx->top())),
                         QPointF(s.fromDeviceX(labelPx->right()), s.fromDeviceY(labelPx->bottom())));
        if (box.normalized().intersects(QRectF(x0, y0, *w, *h))) {
            const QRectF b = box.normalized();
            const double beside = penX <= b.center().x() ? b.left() - *w - 1 : b.right() + 1;
            x0 = keptInside(boxes ? beside : std::floor(beside), *w, s.scaleLeft(), s.scaleWidth(), !boxes);
        }
    }

    const auto read = [&](int i, int j) -> std::optional<platform::Color> {
        const std::int64_t c = symbol->point(i, j);
        if (c < 0 || platform::Color(c) == kLightGrey)
            return std::nullopt;
        return platform::Color(c);
    };
    // A symbol-sized picture is read once, pixel by pixel, before it is copied; the
    // runs below would otherwise read most pixels twice. (A symbol copied onto itself
    // is read as it is drawn.)
    constexpr std::int64_t kReadAhead = 65536;
    const bool ahead = symbol != &s && *w > 0 && *h > 0 && std::int64_t(*w) * *h <= kReadAhead;
    std::vector<std::optional<platform::Color>> pixels;
    if (ahead) {
        pixels.resize(std::size_t(*w) * std::size_t(*h));
        for (int j = 0; j < *h; ++j)
            for (int i = 0; i < *w; ++i)
                pixels[std::size_t(j) * std::size_t(*w) + std::size_t(i)] = read(i, j);
    }
    const auto ink = [&](int i, int j) {
        return ahead ? pixels[std::size_t(j) * std::size_t(*w) + std::size_t(i)] : read(i, j);
    };
    if (boxes) {
        for (int i = 0; i < *w; ++i)
            for (int j = 0; j < *h; ++j)
                if (const auto c = ink(i, j))
                    s.line(x0 + i, y0 + j, x0 + i + 1, y0 + j + 1, *c, platform::BoxStyle::Filled);
        return;
    }
    // On the screen the symbol is a pixel picture: at a pixel ratio such as 1.5 each of its
    // pixels is a square of whole device pixels, never some one pixel wide and some two.
    if (ahead && s.drawWidth() == 1) {
        QImage picture(*w, *h, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        for (int j = 0; j < *h; ++j)
            for (int i = 0; i < *w; ++i)
                if (const auto c = ink(i, j))
                    picture.setPixel(i, j, platform::toQColor(*c).rgb());
        s.pixelPicture(x0, y0, picture);
        return;
    }
    // One-pixel dots of a row that share a colour go as one line (which includes its last
    // pixel): the same pixels in a fraction of the calls. Wider dots are set one by one.
    const bool runs = s.drawWidth() == 1;
    for (int j = 0; j < *h; ++j) {
        for (int i = 0; i < *w;) {
            const std::optional<platform::Color> c = ink(i, j);
            int end = i + 1;
            if (c && runs)
                while (end < *w && ink(end, j) == c)
                    ++end;
            if (c && end - i > 1)
                s.line(x0 + i, y0 + j, x0 + end - 1, y0 + j, *c);
            else if (c)
                s.pset(x0 + i, y0 + j, *c);
            i = end;
        }
    }
}

} // namespace sphere
