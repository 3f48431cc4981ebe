// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The body symbol pictures of the time diagram: black glyphs of the standard
// astronomical signs on the light cyan ground (192, 255, 255) of the diagram box.
//
// index  name       glyph                               pixels (w x h)
//   0    "Sun"      circle with a dot at its centre      16 x 16
//   1    "Moon"     crescent                             16 x 16
//   2    "Aries"    ram's horns                          14 x 14
//   3    any other  five-pointed star                    16 x 16
//   4    "Jupiter"  sign of Jupiter                      11 x 15
//   5    "Mars"     circle with an arrow to the upper right  15 x 15
//   6    "Venus"    circle above a small cross           16 x 16
//   7    "Saturn"   sign of Saturn                       16 x 16
// The symbol is the body table's (bodies/bodytable.h), the indices its BodySymbol.
// Names are compared exactly, case included: "saturn" is a star.

#include <QImage>
#include <QString>

namespace sphere {

constexpr int bodySymbolCount = 8;

int bodySymbolIndex(const QString& name);
// The picture of symbol `index` (0 to 7); a null image for any other index.
QImage bodySymbolPicture(int index);

} // namespace sphere
