#pragma once
// Colours of the forms: 24 bits with red in the low byte; with the top bit set, the
// low byte names a system colour (5 window background, 8 window text, 15 button face).

#include <QColor>
#include "platform/surface/colortype.h"

namespace platform {

constexpr Color systemColor(int n) { return 0x80000000u | Color(n & 0xFF); }
constexpr bool isSystemColor(Color c) { return (c & 0x80000000u) != 0; }

// System colours resolve through the application palette.
QColor toQColor(Color c);
Color fromQColor(const QColor& c);

} // namespace platform
