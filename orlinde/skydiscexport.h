// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky disc written to a file, its format by the name's extension (exportformat.h):
// .png and .svg the disc as the screen draws it, .pdf a printed page with the title above
// the disc. The drawing is orlinde/skydisc.h's, on the surface of each format; the printer
// draws the PDF's page.

#include <optional>
#include <vector>
#include <QString>
#include "almanac/civiltime.h"
#include "orlinde/skydisc.h"

namespace orlinde {

// The side of the exported picture, pixels, and the disc's radius on it.
inline constexpr int skyDiscPictureSide = 640;

// "2027-03-20 19:04:00 UT  N 50 00.0  E 0 00.0": what a page or file of the disc is of.
QString skyDiscTitle(const almanac::Instant& instant, double latitudeDegrees, double longitudeEastDegrees);

// The printed page, in inches: the title at the top left, the disc below filling the
// page's width. Without its EndDoc.
void printSkyDiscPage(platform::DrawingSurface& page, const std::vector<SkyDiscBody>& bodies, const QString& title);

// Why the file could not be written ("Cannot write ..."), or none.
std::optional<QString> exportSkyDisc(const QString& fileName, const std::vector<SkyDiscBody>& bodies,
                                     const QString& title);

} // namespace orlinde
