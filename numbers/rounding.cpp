// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/rounding.h"

#include <cmath>
#include <limits>

namespace numbers {

double roundHalfEven(double v)
{
    if (!std::isfinite(v))
        return v;
    // v - trunc(v) is exact for every double, so a tie is recognised exactly; halving
    // a tie (|v| >= 0.5) is exact too.
    if (std::fabs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return std::round(v);
}

double intPart(double v)
{
    return std::floor(v);
}

namespace {

template <typename Int>
std::optional<Int> toChecked(double v)
{
    const double r = roundHalfEven(v);
    if (!std::isfinite(r))
        return std::nullopt;
    // Both limits are exactly representable as double for 16 and 32 bits.
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

} // namespace

std::optional<std::int16_t> toInt16(double v)
{
    return toChecked<std::int16_t>(v);
}

std::optional<std::int32_t> toInt32(double v)
{
    return toChecked<std::int32_t>(v);
}

float toFloat(double v)
{
    constexpr double maxF = std::numeric_limits<float>::max();
    if (v > maxF)
        return std::numeric_limits<float>::infinity();
    if (v < -maxF)
        return -std::numeric_limits<float>::infinity();
    return float(v);   // NaN and values in range convert safely
}

} // namespace numbers
