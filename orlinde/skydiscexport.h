// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sky disc written to a file, its format by the name's extension (exportformat.h):
// .png and .svg the disc as the screen draws it, .pdf a printed page with the title above
// the disc. The drawing is orlinde/skydisc.h's, on the surface of each format.

#include <optional>
#include <vector>
#include <QString>
#include "orlinde/skydisc.h"

namespace orlinde {

// The side of the exported picture, pixels, and the disc's radius on it.
inline constexpr int skyDiscPictureSide = 640;

// Why the file could not be written ("Cannot write ..."), or none.
std::optional<QString> exportSkyDisc(const QString& fileName, const std::vector<SkyDiscBody>& bodies,
                                     const QString& title);

} // namespace orlinde
