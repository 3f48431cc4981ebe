// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour value the forms hand around: 24 bits, red in the low byte (0x00BBGGRR).
// With the top bit set, the low byte names a system colour (see color.h). Kept apart
// so that controls can take colours without the drawing API.

#include <cstdint>

namespace platform {

using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}

} // namespace platform
