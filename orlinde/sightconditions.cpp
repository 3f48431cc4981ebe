// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightconditions.h"

#include <vector>
#include "almanac/corrections.h"
#include "platform/settings.h"

namespace orlinde {

// Carries the observing conditions between the settings store, ObservingConditions and the
// window's texts. One table describes the numeric conditions, and its pointers to members let the
// same short loop load, save, fill in, gather or compare them; a new numeric condition needs a row
// here. The height's unit is a choice and not a number, so each function handles it beside the
// loop.
const std::array<ConditionRow, 4> conditionRows{{
    {"heightOfEye", &SightTexts::height, SightField::Height, &ObservingConditions::heightOfEye,
     almanac::heightOfEyeRangeMetres},
    {"indexCorrection", &SightTexts::ic, SightField::Ic, &ObservingConditions::indexCorrection,
     almanac::indexCorrectionRangeMinutes},
    {"temperature", &SightTexts::temp, SightField::Temp, &ObservingConditions::temperature, almanac::temperatureRangeC},
    {"pressure", &SightTexts::pressure, SightField::Pressure, &ObservingConditions::pressure, almanac::pressureRangeHpa},
}};

namespace {

// Put before each key, giving names such as "sight/pressure" in the store.
const QString group = QStringLiteral("sight/");
const QString unitKey = QStringLiteral("heightUnit");

// The unit box's texts, which are also the names kept.
constexpr platform::ChoiceName<HeightUnit> unitNames[] = {{HeightUnit::Metres, "m"}, {HeightUnit::Feet, "ft"}};

QString keyOf(const ConditionRow& row) { return group + QLatin1String(row.key); }

// The value in the unit its row's range is given in: the height in metres.
double inRangeUnit(const ConditionRow& row, double v, std::optional<HeightUnit> unit)
{
    // Only a height in feet is converted: 10 ft is tested as about 3 m. A height without a unit
    // counts as metres.
    return row.field == SightField::Height && unit == HeightUnit::Feet ? v * almanac::feetToMetres : v;
}

} // namespace

ObservingConditions savedObservingConditions()
{
    const platform::SettingsStore& store = platform::settingsStore();
    ObservingConditions c;
    // Read before the numbers, because the height's range test depends on it.
    c.heightUnit = store.choice<HeightUnit>(group + unitKey, unitNames);
    // The conversion serves the range test alone; the number is taken over in the unit it was kept
    // in.
    for (const ConditionRow& row : conditionRows)
        if (const std::optional<double> v = store.number(keyOf(row)); v && row.range.contains(inRangeUnit(row, *v, c.heightUnit)))
            c.*row.value = v;
    return c;
}

bool saveObservingConditions(const ObservingConditions& c)
{
    std::vector<platform::SettingsStore::Entry> entries;
    // A condition without a value adds no entry.
    for (const ConditionRow& row : conditionRows)
        if (const std::optional<double>& v = c.*row.value)
            entries.push_back({keyOf(row), *v});
    if (c.heightUnit)
        entries.push_back({group + unitKey, platform::SettingsStore::nameOf<HeightUnit>(*c.heightUnit, unitNames)});
    return platform::settingsStore().set(entries);
}

SightTexts withKeptConditions(SightTexts texts, const ObservingConditions& kept)
{
    for (const ConditionRow& row : conditionRows)
        if (const std::optional<double>& v = kept.*row.value)
            texts.*row.text = QString::number(*v, 'g', 12);
    if (kept.heightUnit)
        texts.heightUnit = platform::SettingsStore::nameOf<HeightUnit>(*kept.heightUnit, unitNames);
    return texts;
}

ObservingConditions conditionsToKeep(const SightTexts& texts, const SightReading& reading)
{
    ObservingConditions c;
    for (const ConditionRow& row : conditionRows) {
        // Skips a value its field refused, even if it would read as a plain number.
        if (!reading.error(row.field).isEmpty())
            continue;
        bool ok = false;
        const double v = (texts.*row.text).trimmed().toDouble(&ok);
        // A blank text fails the conversion, so an empty field yields no value instead of 0.
        if (ok)
            c.*row.value = v;
    }
    for (const auto& n : unitNames)
        if (texts.heightUnit == QLatin1String(n.name))
            c.heightUnit = n.value;
    return c;
}

bool sameConditions(const ObservingConditions& a, const ObservingConditions& b)
{
    // Two absent values are equal, and an absent one differs from any number, 0 included.
    for (const ConditionRow& row : conditionRows)
        if (a.*row.value != b.*row.value)
            return false;
    return a.heightUnit == b.heightUnit;
}

} // namespace orlinde
