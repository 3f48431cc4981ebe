// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sight window's inputs read into a sight to reduce, without a window: the texts as
// the fields hold them (the body, UT, latitude and longitude are the diagram window's),
// each field's refusal beside it, and the sight worked from them.
//
// Empty fields read as their defaults: no Hs (the reduction without the corrections),
// IC 0, height of eye 0, 10 °C, 1010 hPa. The other fields read as the command line
// reads them (almanac/angleinput.h, almanac/civiltime.h).

#include <array>
#include <optional>
#include <QString>
#include "almanac/sight.h"

namespace orlinde {

enum class SightField { Body, Ut, Lat, Lon, Date, Hs, Ic, Height, Limb, Temp, Pressure };
inline constexpr std::size_t sightFieldCount = 11;

struct SightTexts {
    QString body, ut, lat, lon;   // the diagram window's fields
    QString date, hs, ic, height, heightUnit, limb, temp, pressure;
};

struct SightReading {
    // Each field's refusal, empty where it reads.
    std::array<QString, sightFieldCount> errors;
    // With every field read: the sight, and its work or what the work refused (an
    // apparent altitude below 0°), which `workError` names.
    std::optional<almanac::SightRequest> request;
    std::optional<almanac::SightWork> work;
    QString workError;

    QString& error(SightField f) { return errors[std::size_t(f)]; }
    const QString& error(SightField f) const { return errors[std::size_t(f)]; }
};

SightReading readSight(const SightTexts& texts, const almanac::StarCatalogue& catalogue);

// A number the diagram window's Zn or Ho box holds, degrees ("030", "24.2", "-2.1",
// "24 14.9"); none for an empty box or text that is no number.
std::optional<double> boxDegrees(const QString& text);

} // namespace orlinde
