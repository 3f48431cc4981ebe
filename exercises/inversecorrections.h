// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The altitude corrections run backwards: the sextant altitude that the corrections of
// almanac/corrections.h turn into a given Ho, with the same IC, height of eye, limb,
// temperature, pressure and disc. Ho(Hs) grows with Hs at a rate within a few
// thousandths of 1 above 0°, so Hs ← Hs + (Ho − Ho(Hs)) converges in a handful of steps;
// it stops when Ho(Hs) is within 1e-10° of Ho.

#include "almanac/corrections.h"
#include "almanac/outcome.h"

namespace exercises {

// `conditions.hsDegrees` is ignored. Refuses an Ho whose Hs would give an apparent
// altitude below 0° or above 90°, and what the corrections refuse.
almanac::Outcome<double> sextantAltitudeFor(double hoDegrees, const almanac::SightConditions& conditions,
                                            const almanac::BodyDisc& disc);

} // namespace exercises
