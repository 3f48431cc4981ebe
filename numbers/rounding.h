// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole numbers and 32-bit floats from doubles. Conversions to integers round to nearest with
// halves to even (37.5 gives 38, 38.5 gives 38, -2.5 gives -2) and refuse values that
// the integer cannot hold, so no caller converts out of range.

#include <cstdint>
#include <optional>

namespace numbers {

// Nearest integer, halves to the even neighbour, whatever the FPU rounding mode.
// Infinities and NaN come back unchanged.
double roundHalfEven(double v);

// The largest integer not above v (-2.5 gives -3). Infinities and NaN come back unchanged.
double intPart(double v);

// roundHalfEven(v) when it is finite and fits the type; nullopt otherwise.
std::optional<std::int16_t> toInt16(double v);
std::optional<std::int32_t> toInt32(double v);

// A double as a 32-bit float; beyond the float range an infinity of its sign (the
// plain conversion would be undefined there). NaN stays NaN.
float toFloat(double v);

} // namespace numbers
