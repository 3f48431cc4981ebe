// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sight window's inputs read into a sight to reduce, without a window: the texts as
// the fields hold them (the body, UT, latitude and longitude are the diagram window's),
// each field's refusal beside it, and each figure worked as far as its own inputs read.
//
// Empty fields read as their defaults: no Hs (the reduction without the corrections),
// IC 0, height of eye 0, 10 °C, 1010 hPa. The other fields read as the command line
// reads them (almanac/angleinput.h, almanac/civiltime.h). A shared field that still
// holds its designed start text (the Body box empty, UT "hh:mm:ss") is not entered yet:
// no refusal beside it, one calm line instead.
//
// Each figure needs only its own inputs: the almanac's figures the body, date and UT;
// the LHA those and Lon; Hc and Zn also Lat; the corrections and Ho the Hs, the conditions
// and the body's disc (from the almanac for the Sun, Moon, Venus and Mars); the intercept
// both. So a malformed Hs leaves the almanac and the reduction standing.

#include <array>
#include <optional>
#include <QString>
#include "almanac/sight.h"

namespace orlinde {

enum class SightField { Body, Ut, Lat, Lon, Date, Hs, Ic, Height, Limb, Temp, Pressure };
inline constexpr std::size_t sightFieldCount = 11;

// The diagram window's UT box as designed, before anything is typed in it.
inline constexpr char utStartText[] = "hh:mm:ss";

struct SightTexts {
    QString body, ut, lat, lon;   // the diagram window's fields
    QString date, hs, ic, height, heightUnit, limb, temp, pressure;
};

struct SightReading {
    // Each field's refusal, empty where it reads.
    std::array<QString, sightFieldCount> errors;
    // "Enter the body and UT in the diagram window" while either is not entered yet.
    QString prompt;

    // Each figure that its own inputs allow.
    std::optional<almanac::Body> body;
    std::optional<almanac::AlmanacEntry> entry;
    std::optional<double> lhaDegrees;              // needs no latitude
    std::optional<almanac::Reduction> reduction;
    std::optional<almanac::AltitudeCorrections> corrections;
    std::optional<double> interceptMiles;
    // What the almanac or the corrections refused (an apparent altitude below 0°).
    QString workError;

    // With every field read and nothing refused: the whole sight and its work.
    std::optional<almanac::SightRequest> request;
    std::optional<almanac::SightWork> work;

    QString& error(SightField f) { return errors[std::size_t(f)]; }
    const QString& error(SightField f) const { return errors[std::size_t(f)]; }
};

SightReading readSight(const SightTexts& texts, const almanac::StarCatalogue& catalogue);

// A number the diagram window's Zn or Ho box holds, degrees ("030", "24.2", "-2.1",
// "24 14.9"); none for an empty box or text that is no number.
std::optional<double> boxDegrees(const QString& text);

} // namespace orlinde
