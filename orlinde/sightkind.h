// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of sight the Sight window works, without a window: the intercept sight of
// any body, the latitude by the Sun's meridian altitude (Noon) and the latitude by
// Polaris (almanac/latitudesight.h, as --noon and --polaris work them).
//
// A noon sight is taken at the Sun's meridian passage at the DR longitude: its UT is
// that passage to the minute (the time to be on deck), whatever the UT field held, and
// the Sun's bearing comes from the DR latitude. A Polaris sight is of Polaris at its UT,
// from a DR latitude north. The kind names the body: the Sun or Polaris.
//
// The line each kind puts on the clipboard is varnaby's intercept line: the intercept
// and Zn through the assumed position, or for a latitude an intercept of 0 with azimuth
// 000 or 180 (the body's bearing) through the latitude at the DR longitude, which is the
// parallel of that latitude where it is plotted.

#include <optional>
#include <QString>
#include <QStringList>
#include "almanac/latitudesight.h"
#include "orlinde/sightreading.h"

namespace orlinde {

enum class SightKind { Intercept, Noon, Polaris };

// "Intercept", "Noon", "Polaris", in the order of SightKind.
const QStringList& sightKindNames();
// The kind of that exact name; none for any other text.
std::optional<SightKind> sightKindNamed(const QString& name);
QString sightKindName(SightKind kind);

// A latitude sight's result, as far as its inputs read.
struct LatitudeWork {
    std::optional<double> latitudeDegrees;   // north positive
    double azimuthDegrees = 0.0;             // 0 or 180: where the body bears
    QString error;                           // what the latitude sight refused
};

// The texts as worked and what they give: for Noon the body is the Sun and the UT its
// passage, for Polaris the body is Polaris.
struct KindSight {
    SightKind kind = SightKind::Intercept;
    SightTexts texts;
    SightReading reading;
    LatitudeWork latitude;   // Noon and Polaris
    std::optional<int> passageMinute;   // Noon: of the UT day
};

KindSight workKindSight(SightKind kind, SightTexts texts, const almanac::StarCatalogue& catalogue);

// The line of position of the sight as varnaby reads it; none without one (no Hs, a
// field that does not read, a latitude that could not be found).
std::optional<QString> lineOfPosition(const KindSight& sight);

// The latitude read-out: "N 38 00.2", with the passage for a noon sight
// ("N 38 00.2 (noon 12:08 UT)", or "noon 12:08 UT" before the Hs), or the refusal;
// empty for an intercept sight.
QString latitudeText(const KindSight& sight);

} // namespace orlinde
