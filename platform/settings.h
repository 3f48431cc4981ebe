// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the programs remember between runs, and nothing more: each window's zoom, the
// last folder of each file dialog, and the sight window's height of eye, its unit,
// index correction, temperature and pressure. Everything else starts as designed.
//
// One INI file per program (QSettings, user scope, named after the application). A
// file that cannot be read, or a value that is not what it should be, reads as never
// written: the caller gets its start value, never an error. Writes go through
// QSettings' atomic save, so a failed one leaves the old file; the setters say whether
// the file was written.

#include <optional>
#include <QString>

class QSettings;

namespace platform {

// The store every setting below goes to. Tests (and a second copy of a program that
// wants none) point it at a file of their own; an empty path goes back to the user's.
QSettings& settingsStore();
void useSettingsFile(const QString& iniPath);

// A window's zoom in percent, as it was last left; nothing when none was kept or the
// kept one is no whole number from 100 to 1000 (the zoom steps are the caller's).
std::optional<int> savedZoomPercent(const QString& window);
bool saveZoomPercent(const QString& window, int percent);

// The folder a file dialog starts in: the one last chosen in it while that folder
// still exists, else the user's documents folder (then home), never the working one.
QString startFolder(const QString& dialog);
bool rememberFolder(const QString& dialog, const QString& folder);

enum class HeightUnit { Metres, Feet };

// The sight window's observing conditions. Each reads back only when finite and in
// range: height of eye 0 … 10000 (in its unit), index correction −600 … 600 minutes
// of arc, temperature −90 … 60 °C, pressure 800 … 1100 hPa.
struct SightConditions {
    std::optional<double> heightOfEye;
    std::optional<HeightUnit> heightUnit;
    std::optional<double> indexCorrection;
    std::optional<double> temperature;
    std::optional<double> pressure;
};
SightConditions savedSightConditions();
// Only the values present are written.
bool saveSightConditions(const SightConditions& conditions);

} // namespace platform
