// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The coordinates quiz's threshold field: the number at the start of its text, rounded
// to the nearest whole number with halves to even ("2.5" gives 2, "3.5" gives 4).
// Whole numbers from 1 to 32767 are thresholds; anything else ("", "abc", "0", "-2",
// "0.4", "32768") gives none and leaves the drill as it is.

#include <cstdint>
#include <optional>
#include <QString>

namespace tallowin {

std::optional<std::int16_t> thresholdOfText(const QString& text);

} // namespace tallowin
