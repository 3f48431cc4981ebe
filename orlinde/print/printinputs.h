// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a printed page is drawn from, taken from the window's inputs at the moment of
// printing: the texts as they were entered (the value block prints them unchanged) and
// the numbers the figures take from them.

#include <QString>
#include "sphere/meridianfigures.h"
#include "sphere/timefigures.h"

namespace orlinde {

struct PrintInputs {
    QString modeCaption;     // of `display`
    QString title;           // the window caption of that mode
    bool greatCircle = false;
    // The texts of the fields, and the captions of the labels above them.
    QString body, ut, sha, lat, lon, t, dec, z, ho;
    QString label1, label2, label3, label4, label5;
    bool star = true;
    bool hideHorizon = false;
    bool hideEquator = false;
    sphere::MeridianOptions options;
    float zn = 0.0f;          // azimuth, degrees
    float altitude = 0.0f;    // degrees
    float latitude = 0.0f;    // signed, north positive
    float declination = 0.0f; // signed, north positive
    float westHourAngle = 0.0f;
    sphere::TimeInputs time;
    sphere::SymbolSource symbols;
};

} // namespace orlinde
