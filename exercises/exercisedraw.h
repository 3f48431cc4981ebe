// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercise sets drawn from a seed: each exercise a complete situation made from a true
// position that is kept for the answer key.
//
// Plausible by construction, each rule checked on the drawn figures (geocentric Hc of the
// centre from the true position, degrees):
//   sun      the Sun between 10° and 80°
//   planet   Venus, Mars, Jupiter or Saturn between 10° and 80°, the Sun above 0°
//   moon     the Moon between 10° and 80°, the Sun above −12° (a horizon to see)
//   star     a star of the catalogue (not Polaris) between 10° and 80°, the Sun between
//            −12° and −3° (between nautical and civil twilight, morning or evening)
//   noon     the Sun's meridian altitude between 10° and 80°
//   polaris  Polaris between 10° and 80° (north of 10° N), the Sun as for a star
//   fix      three sights in one twilight a few minutes apart of the best three the
//            planner picks (almanac/bestthree.h) at the first, each between 10° and 80°
//            at its own time, the ship running on a whole course at a whole speed, one
//            set of conditions for the three
// The true position lies within 60° of the equator (north of 10° N for Polaris), on a
// whole tenth of an arc-minute; the DR 2 to 8 miles from it in any direction, also on
// tenths (a fix's later DRs and true positions are the first's run on by the ship's
// course and speed, the DR rounded to tenths as the student writes it). The UT is a
// whole second. Hs is the true position's Hc run back through the corrections
// (exercises/inversecorrections.h) and rounded to 0.1′, so that the computed reduction
// from the true position gives an intercept of 0.0 (within the 0.05′ of that rounding).
//
// The exercises follow the kinds asked for in turn (the first exercise of the first
// kind, ...). The date is drawn evenly from the range; the conditions are drawn too: IC
// −3.0′ to +3.0′, height of eye 2 m to 15 m, 0 °C to 30 °C, 990 hPa to 1030 hPa, the lower
// limb of the Sun mostly and of the Moon or its upper limb.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/corrections.h"
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"
#include "exercises/sailing.h"

namespace exercises {

enum class ExerciseKind { Sun, Star, Moon, Planet, Noon, Polaris, Fix };

struct ExerciseKindName {
    const char* name;
    ExerciseKind kind;
};
// In the order the command line lists them: sun, star, moon, planet, noon, polaris, fix.
extern const std::array<ExerciseKindName, 7> exerciseKindNames;

// How the command that works a sight takes it.
enum class SightMode { Reduce, Noon, Polaris };

struct ExerciseSight {
    SightMode mode = SightMode::Reduce;
    almanac::Body body;
    // The date, and the UT to the second; for a noon sight the Sun's meridian passage at
    // the true longitude, unrounded (the command finds it itself and takes no UT).
    almanac::Instant instant;
    Position dr;      // on whole tenths
    Position truth;   // on whole tenths for a single sight and a fix's first
    almanac::SightConditions sight;   // Hs on whole tenths of a minute
};

struct ShipRun {
    int courseDegrees = 0;   // 0–359
    int speedKnots = 0;
};

struct Exercise {
    int number = 0;   // from 1
    ExerciseKind kind = ExerciseKind::Sun;
    std::vector<ExerciseSight> sights;   // three for a fix, in order of time
    std::optional<ShipRun> run;          // a fix's
};

inline constexpr int mostExercises = 500;
inline constexpr almanac::CivilDate defaultFirstDate{2027, 1, 1};
inline constexpr almanac::CivilDate defaultLastDate{2027, 12, 31};

struct ExerciseSetRequest {
    int count = 1;
    std::uint64_t seed = 0;
    std::vector<ExerciseKind> kinds;   // none: all seven
    almanac::CivilDate from = defaultFirstDate;
    almanac::CivilDate to = defaultLastDate;
};

// Refuses a count below 1 or above mostExercises, a range that ends before it starts or
// leaves the almanac's years, and a kind that the range cannot give in many tries.
almanac::Outcome<std::vector<Exercise>> drawExercises(const ExerciseSetRequest& request,
                                                      const almanac::StarCatalogue& catalogue);

// The geocentric Hc of the body's centre at the position and instant, degrees.
almanac::Outcome<double> trueAltitude(const almanac::Body& body, const almanac::Instant& instant,
                                      const Position& at, const almanac::StarCatalogue& catalogue);

} // namespace exercises
