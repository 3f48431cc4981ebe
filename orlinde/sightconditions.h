// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observing conditions the Sight window keeps between runs (platform/settings.h):
// the height of eye with its unit, the index correction, the temperature and the
// pressure, between the window's texts and the kept values.
//
// Only a value its field reads is kept, as the number typed in the field's own unit
// (the height in metres or feet as the unit box says, the index correction in minutes
// of arc, degrees Celsius, hectopascals). A kept value replaces the field's start text;
// a field without one keeps it.

#include "orlinde/sightreading.h"
#include "platform/settings.h"

namespace orlinde {

// `texts` with each kept value in place of its start text.
SightTexts withKeptConditions(SightTexts texts, const platform::SightConditions& kept);
// The values of `texts` whose fields `reading` took without a refusal.
platform::SightConditions conditionsToKeep(const SightTexts& texts, const SightReading& reading);
bool sameConditions(const platform::SightConditions& a, const platform::SightConditions& b);

} // namespace orlinde
