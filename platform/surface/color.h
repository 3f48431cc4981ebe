// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours of the forms: 24 bits with red in the low byte; with the top bit set, the
// low byte names a system colour (SystemColor).

#include <cstdint>
#include <QColor>
#include "platform/surface/colortype.h"

namespace platform {

// The system colours the forms use, by the numbers the designs store.
enum class SystemColor : std::uint8_t { WindowBackground = 5, WindowText = 8, ButtonFace = 15 };

constexpr Color systemColor(int n) { return 0x80000000u | Color(n & 0xFF); }
constexpr Color systemColor(SystemColor c) { return systemColor(int(c)); }
constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

constexpr Color windowBackground = systemColor(SystemColor::WindowBackground);
constexpr Color windowText = systemColor(SystemColor::WindowText);
constexpr Color buttonFace = systemColor(SystemColor::ButtonFace);
constexpr Color black = 0x000000u;

// System colours resolve through the application palette.
QColor toQColor(Color c);
Color fromQColor(const QColor& c);

} // namespace platform
