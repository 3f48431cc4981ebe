// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the Sight window works an intercept sight, without a window: as computed, or by
// the tables (almanac/tablesmethod.h) from the diagram's Lat and Lon as the DR. The
// tables work from an assumed position of their own, so their intercept and line of
// position are measured from it; the difference between the two methods is told at that
// assumed position, where both have an Hc.
//
// Noon and Polaris sights are worked by the computed method only, as on the command line.

#include <optional>
#include <vector>
#include <QString>
#include <QStringList>
#include "almanac/tablesmethod.h"
#include "orlinde/sightkind.h"

namespace orlinde {

enum class SightMethod { Computed, Tables };

// "Computed", "Tables", in the order of SightMethod.
const QStringList& sightMethodNames();
// The method of that exact name; none for any other text.
std::optional<SightMethod> sightMethodNamed(const QString& name);

struct TablesWork {
    std::optional<almanac::TablesSituation> situation;
    std::vector<almanac::TablesStep> steps;   // every step, in order, when worked
    QString refusal;                          // why there are no steps; empty while the fields do not read
};

// The sight by the tables, once every field reads; a noon or Polaris sight is refused.
TablesWork workByTables(const KindSight& sight, const almanac::StarCatalogue& catalogue);

// The steps as --method tables prints them, one a line.
QStringList tablesStepLines(const std::vector<almanac::TablesStep>& steps);

// The step's value, when the work has it.
std::optional<long long> stepValue(const std::vector<almanac::TablesStep>& steps, almanac::StepId id);

// The tables' line of position from their assumed position, as varnaby reads it; none
// without an Hs.
std::optional<QString> tablesLineOfPosition(const TablesWork& work);

// The two methods compared at the tables' assumed position: each Hc, the difference
// (tables less computed) in tenths of a minute, and how far the tables' line lies from
// the computed one along Zn, miles, toward positive (with an Hs the difference of the
// intercepts, without one that of the Hc's taken the other way).
struct MethodDifference {
    long long tablesHcTenths = 0;
    double computedHcDegrees = 0.0;
    long long hcTenths = 0;
    long long lineTenthsOfMile = 0;
};
std::optional<MethodDifference> methodDifference(const KindSight& sight, const TablesWork& work,
                                                 const almanac::StarCatalogue& catalogue);
// "Hc by the tables 35 19.4, computed 35 19.2 at the assumed position: +0.2′; the line
// lies 0.2 nm farther from the body than the computed one", or that the two agree.
QString methodDifferenceText(const MethodDifference& d);

} // namespace orlinde
