// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of the symbol box Image1: each plot symbol as the sheet draws it, on a
// white square of 32 x 32 pixels. They are pixel pictures: at a zoom of the window each
// of their pixels becomes a whole number of pixels (platform::wholeMultiple), and the
// enlarged picture sits centred on a white square the size of the zoomed box, so that
// no pixel is smeared and the symbol stays in the middle of its box.

#include <QImage>
#include "varnaby/plotitem.h"

namespace varnaby {

inline constexpr int symbolPictureSide = 32;   // pixels at 100 %

// The designed picture, 32 x 32 pixels.
QImage symbolPicture(PlotSymbol symbol);
// The picture for the box at zoom (1 designed) on a screen of screenRatio device pixels
// to a pixel (the two combine): round(32 x zoom x ratio) device pixels a side, the
// designed picture enlarged wholeMultiple(zoom x ratio) times and centred (cropped
// evenly when larger than the box), its devicePixelRatio the screen's. A factor that is
// not finite or not above 0 is taken as 1.
QImage symbolPictureAt(PlotSymbol symbol, double zoom, double screenRatio = 1.0);
// Any picture enlarged `multiple` times (each pixel a multiple x multiple block) and
// centred on a white square of `side` pixels.
QImage enlargedCentred(const QImage& picture, int multiple, int side);

} // namespace varnaby
