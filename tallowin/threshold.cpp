// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/threshold.h"

#include "numbers/numbertext.h"
#include "numbers/rounding.h"

namespace tallowin {

std::optional<std::int16_t> thresholdOfText(const QString& text)
{
    const std::optional<std::int16_t> whole = numbers::toInt16(numbers::numberOfText(text));
    // The test looks at the rounded number, so "0.4" becomes 0 and is refused here just as "-2"
    // is.
    if (!whole || *whole < 1)
        return std::nullopt;
    return whole;
}

} // namespace tallowin
