// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The observing conditions the Sight window keeps between runs in the settings store
// (platform/settings.h): the height of eye with its unit, the index correction, the
// temperature and the pressure, between the window's texts and the kept values.
//
// Only a value its field reads is kept, as the number typed in the field's own unit
// (the height in metres or feet as the unit box says, the index correction in minutes
// of arc, degrees Celsius, hectopascals). A kept value replaces the field's start text;
// a field without one keeps it. A kept value reads back only within the range its field
// takes (conditionRows: one range for both), so whatever was kept comes back.

#include <array>
#include <optional>
#include "almanac/angleinput.h"
#include "orlinde/sightreading.h"

namespace orlinde {

enum class HeightUnit { Metres, Feet };

struct ObservingConditions {
    std::optional<double> heightOfEye;   // in heightUnit (metres when none is kept)
    std::optional<HeightUnit> heightUnit;
    std::optional<double> indexCorrection;   // minutes of arc
    std::optional<double> temperature;       // °C
    std::optional<double> pressure;          // hPa
};

// One numeric condition: its key in the settings, its field's text and refusal, its
// kept value, and the range its field reads (the height's in metres).
struct ConditionRow {
    const char* key;
    QString SightTexts::*text;
    SightField field;
    std::optional<double> ObservingConditions::*value;
    almanac::ValueRange range;
};
extern const std::array<ConditionRow, 4> conditionRows;

// The conditions as the settings store keeps them; a value outside its field's range,
// or no number, is not kept.
ObservingConditions savedObservingConditions();
// Writes the values present, in one write of the store; true when the file was written.
bool saveObservingConditions(const ObservingConditions& conditions);

// `texts` with each kept value in place of its start text.
SightTexts withKeptConditions(SightTexts texts, const ObservingConditions& kept);
// The values of `texts` whose fields `reading` took without a refusal.
ObservingConditions conditionsToKeep(const SightTexts& texts, const SightReading& reading);
bool sameConditions(const ObservingConditions& a, const ObservingConditions& b);

} // namespace orlinde
