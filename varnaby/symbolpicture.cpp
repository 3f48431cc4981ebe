// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/symbolpicture.h"

#include <algorithm>
#include <cmath>
#include "platform/picturebox.h"
#include "platform/surface/color.h"
#include "platform/surface/imagesurface.h"
#include "varnaby/sheetfigures.h"

namespace varnaby {

// Makes small pictures of the plot symbols by drawing them with the sheet's own symbol routine on
// an image surface. For another zoom or screen ratio the designed picture is enlarged by a whole
// multiple and centred in a square of the wanted size, so its pixels stay even blocks instead of
// being blended.
QImage symbolPicture(PlotSymbol symbol)
{
    // The sheet's symbols are 10 pixels across here, drawn 2 pixels wide; the half
    // circle of DR stands on its centre line, so its centre sits lower in the square.
    SheetGeometry g;
    g.tickShort = 10;
    g.tickMid = 10;
    platform::ImageSurface picture(symbolPictureSide, symbolPictureSide);
    picture.setBackColor(platform::rgb(255, 255, 255));
    picture.cls();
    picture.setScaleMode(platform::ScaleMode::Pixels);
    picture.setDrawWidth(2);
    const int k = int(symbol);
    drawSymbol(picture, g, 15.5, symbol == PlotSymbol::DeadReckoning ? 20.5 : 15.5, k);
    if (symbol == PlotSymbol::Dot) {
        // A wider point is set over the small one that drawSymbol has already made.
        picture.setDrawWidth(5);
        picture.pset(15.5, 15.5);
    }
    return picture.image().convertToFormat(QImage::Format_RGB32);
}

QImage enlargedCentred(const QImage& picture, int multiple, int side)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const int m = std::max(1, multiple);
    QImage out(std::max(0, side), std::max(0, side), QImage::Format_RGB32);
    out.fill(0xffffffffu);
    // The enlarged picture's top-left in out: negative when it is larger and cropped.
    const int offX = (out.width() - source.width() * m) / 2;
    const int offY = (out.height() - source.height() * m) / 2;
    for (int y = 0; y < out.height(); ++y) {
        const int sy = y - offY;
        // Rows outside the enlarged picture keep the white fill.
        if (sy < 0 || sy >= source.height() * m)
            continue;
        // Integer division repeats each source row m times; the columns below work alike.
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy / m));
        auto* to = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int sx = x - offX;
            if (sx >= 0 && sx < source.width() * m)
                to[x] = from[sx / m];
        }
    }
    return out;
}

namespace {
// Zero, negative and non-finite factors count as 1, and larger ones stop at 64.
double factorOrOne(double f) { return std::isfinite(f) && f > 0 ? std::min(f, 64.0) : 1.0; }
}

QImage symbolPictureAt(PlotSymbol symbol, double zoom, double screenRatio)
{
    const double ratio = factorOrOne(screenRatio);
    const double f = factorOrOne(zoom) * ratio;
    const QImage designed = symbolPicture(symbol);
    if (f == 1.0)
        return designed;
    // The side follows the exact factor while the enlargement is whole, so the difference becomes
    // a white margin or a crop.
    const int side = int(std::lround(symbolPictureSide * f));
    QImage picture = enlargedCentred(designed, platform::wholeMultiple(f), side);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace varnaby
