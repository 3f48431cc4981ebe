// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counters, row indexes and record counts of the quiz are 16-bit signed numbers: a
// question file holds at most this many records, and a tally stops here.

#include <cstdint>

namespace terms {

constexpr std::int16_t counterLimit = 32767;

} // namespace terms
