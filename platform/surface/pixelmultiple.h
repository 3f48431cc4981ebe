// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The whole number of device pixels nearest to factor (at least 1): how large a pixel
// picture's pixels are drawn at a zoom or pixel ratio (1.25 gives 1, 1.5 and 1.75 give
// 2, 2.5 gives 3).
int wholeMultiple(double factor);

} // namespace platform
