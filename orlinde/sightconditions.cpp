// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightconditions.h"

namespace orlinde {

namespace {

using platform::HeightUnit;
using platform::SightConditions;

// The numbers of the fields, each with the field it is read from.
struct NumberField {
    QString SightTexts::*text;
    std::optional<double> SightConditions::*value;
    SightField field;
};

// Each row ties a text, its kept value and its refusal together, so restoring, keeping and
// comparing run over the same set. The height's unit is no number and is handled apart in each
// function.
constexpr NumberField numberFields[] = {
    {&SightTexts::height, &SightConditions::heightOfEye, SightField::Height},
    {&SightTexts::ic, &SightConditions::indexCorrection, SightField::Ic},
    {&SightTexts::temp, &SightConditions::temperature, SightField::Temp},
    {&SightTexts::pressure, &SightConditions::pressure, SightField::Pressure},
};

const QString metres = QStringLiteral("m");
const QString feet = QStringLiteral("ft");

} // namespace

SightTexts withKeptConditions(SightTexts texts, const SightConditions& kept)
{
    // Twelve significant digits give back what was typed, such as 10.25, without a tail of binary
    // rounding.
    for (const NumberField& f : numberFields)
        if (const std::optional<double>& v = kept.*f.value)
            texts.*f.text = QString::number(*v, 'g', 12);
    if (kept.heightUnit)
        texts.heightUnit = *kept.heightUnit == HeightUnit::Feet ? feet : metres;
    return texts;
}

SightConditions conditionsToKeep(const SightTexts& texts, const SightReading& reading)
{
    SightConditions c;
    for (const NumberField& f : numberFields) {
        if (!reading.error(f.field).isEmpty())
            continue;
        bool ok = false;
        const double v = (texts.*f.text).trimmed().toDouble(&ok);
        if (ok)
            c.*f.value = v;
    }
    if (texts.heightUnit == metres)
        c.heightUnit = HeightUnit::Metres;
    else if (texts.heightUnit == feet)
        c.heightUnit = HeightUnit::Feet;
    return c;
}

bool sameConditions(const SightConditions& a, const SightConditions& b)
{
    // An unset value equals only another unset one, so emptying a field that held 0 counts as a
    // change.
    for (const NumberField& f : numberFields)
        if (a.*f.value != b.*f.value)
            return false;
    return a.heightUnit == b.heightUnit;
}

} // namespace orlinde
