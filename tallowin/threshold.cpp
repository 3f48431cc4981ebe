#include "tallowin/threshold.h"

#include "platform/numbertext.h"
#include "platform/rounding.h"

namespace tallowin {

std::optional<std::int16_t> thresholdOfText(const QString& text)
{
    const std::optional<std::int16_t> whole = platform::toInt16(platform::numberOfText(text));
    if (!whole || *whole < 1)
        return std::nullopt;
    return whole;
}

} // namespace tallowin
