// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightmethod.h"

#include <cmath>
#include <QCoreApplication>
#include "almanac/almanactext.h"

namespace orlinde {

namespace {

using almanac::StepId;

// Works an intercept sight by the tables and measures the result against the computed method.
// workByTables goes from the parsed request to a situation and then to a list of steps, or stops
// with a refusal; the line of position and the comparison then pick their figures out of that list
// by StepId. The steps hold whole tenths, so the code converts to degrees and miles only where an
// almanac function wants them.
QString text(const std::string& s) { return QString::fromStdString(s); }

// For angles kept in tenths of a minute, 22815 is 38 01.5 and gives 38.025 degrees. Both sides are
// made double first, as whole-number division would drop the minutes.
constexpr double tenthsToDegrees(long long tenths) { return double(tenths) / double(almanac::tenthsPerDegree); }

} // namespace

const QStringList& sightMethodNames()
{
    // The order must match SightMethod, since sightMethodNamed casts the index found here straight
    // to the enum.
    static const QStringList names{QStringLiteral("Computed"), QStringLiteral("Tables")};
    return names;
}

std::optional<SightMethod> sightMethodNamed(const QString& name)
{
    const qsizetype k = sightMethodNames().indexOf(name);
    // The optional is spelled out because nullopt and a plain SightMethod have no common type in a
    // conditional expression.
    return k < 0 ? std::nullopt : std::optional<SightMethod>(SightMethod(k));
}

TablesWork workByTables(const KindSight& sight, const almanac::StarCatalogue& catalogue)
{
    TablesWork work;
    // The kind is tested before the request, so a noon or Polaris sight is refused even while its
    // fields are still incomplete.
    if (sight.kind != SightKind::Intercept) {
        work.refusal = QCoreApplication::translate("orlinde::SightWindow",
                                                   "A noon or Polaris sight is worked by the computed method only: "
                                                   "choose the Intercept kind to work it by the tables");
        return work;
    }
    // A field that does not read says so beside it already.
    if (!sight.reading.request)
        return work;
    // The situation can fail although every field reads; its error then becomes the refusal and
    // the steps stay empty.
    const auto situation = almanac::tablesSituation(*sight.reading.request, catalogue);
    if (!situation) {
        work.refusal = text(situation.error);
        return work;
    }
    const auto steps = almanac::workByTables(*situation);
    if (!steps) {
        work.refusal = text(steps.error);
        return work;
    }
    // Both are stored only after both have succeeded, so a situation in the result means that its
    // steps are there too.
    work.situation = *situation;
    work.steps = *steps;
    return work;
}

QStringList tablesStepLines(const std::vector<almanac::TablesStep>& steps)
{
    QStringList lines;
    for (const almanac::TablesStep& step : steps)
        lines << text(almanac::stepLine(step));
    return lines;
}

std::optional<long long> stepValue(const std::vector<almanac::TablesStep>& steps, StepId id)
{
    // Gives the first step with that id. A missing step is an ordinary answer, and the callers
    // below use it to learn which figures the work has.
    for (const almanac::TablesStep& step : steps)
        if (step.id == id)
            return step.value;
    return std::nullopt;
}

std::optional<QString> tablesLineOfPosition(const TablesWork& work)
{
    const auto intercept = stepValue(work.steps, StepId::Intercept);
    const auto zn = stepValue(work.steps, StepId::Zn);
    const auto lat = stepValue(work.steps, StepId::ALat);
    const auto lon = stepValue(work.steps, StepId::ALon);
    // All four figures are needed, so work that was refused, having no steps, ends here as well.
    if (!intercept || !zn || !lat || !lon)
        return std::nullopt;
    // The units differ: the intercept is in tenths of a mile and Zn in tenths of a degree, both
    // divided by 10, while the position is in tenths of a minute. So -2 is 0.2 miles away and 2155
    // is 215.5 degrees.
    const std::string line = almanac::formatLineOfPosition(double(*intercept) / 10.0, double(*zn) / 10.0,
                                                           tenthsToDegrees(*lat), tenthsToDegrees(*lon));
    if (line == "?")
        return std::nullopt;
    return text(line);
}

std::optional<MethodDifference> methodDifference(const KindSight& sight, const TablesWork& work,
                                                 const almanac::StarCatalogue& catalogue)
{
    const auto hc = stepValue(work.steps, StepId::Hc);
    const auto lat = stepValue(work.steps, StepId::ALat);
    const auto lon = stepValue(work.steps, StepId::ALon);
    if (!hc || !lat || !lon || !sight.reading.request)
        return std::nullopt;
    // The computed method at the same assumed position, so that both Hc's are of one place.
    almanac::SightRequest atAp = *sight.reading.request;
    // Only the position is replaced in the copy; body, time and any Hs stay those of the sight, so
    // a difference comes from the method and not from the input.
    atAp.latitudeDegrees = tenthsToDegrees(*lat);
    atAp.longitudeEastDegrees = tenthsToDegrees(*lon);
    const auto computed = almanac::workSight(atAp, catalogue);
    if (!computed)
        return std::nullopt;
    // Degrees become minutes and are rounded to tenths, the precision of the tables' figure: 35
    // 19.2 is 2119.2 minutes, or 21192 tenths. Without this the comparison would show fractions of
    // a tenth.
    const auto computedHc = almanac::roundedTenths(computed->reduction.hcDegrees * 60.0);
    if (!computedHc)
        return std::nullopt;
    MethodDifference d;
    d.tablesHcTenths = *hc;
    d.computedHcDegrees = computed->reduction.hcDegrees;
    // Tables less computed: 21194 - 21192 = 2, a tables Hc 0.2 minutes greater.
    d.hcTenths = *hc - *computedHc;
    const auto intercept = stepValue(work.steps, StepId::Intercept);
    const auto computedIntercept = computed->interceptMiles ? almanac::roundedTenths(*computed->interceptMiles)
                                                            : std::nullopt;
    // An intercept is Ho less Hc, so a greater Hc moves the line away from the body: an Hc
    // difference of 2 stands for -2 here. With both intercepts present their own difference is
    // used, and as they are rounded separately it can differ from that by a tenth.
    d.lineTenthsOfMile = intercept && computedIntercept ? *intercept - *computedIntercept : -d.hcTenths;
    return d;
}

QString methodDifferenceText(const MethodDifference& d)
{
    const QString tables = text(almanac::formatDegreesMinutesTenths(d.tablesHcTenths));
    const QString computed = text(almanac::formatDegreesMinutes(d.computedHcDegrees));
    // Both must be zero, because separate rounding can leave one at zero and not the other.
    if (d.hcTenths == 0 && d.lineTenthsOfMile == 0)
        return QCoreApplication::translate(
                   "orlinde::SightWindow",
                   "Hc by the tables %1, computed %2 at the assumed position: the two methods agree")
            .arg(tables, computed);
    // The sign is taken off because the wording chosen below, nearer or farther, tells the
    // direction.
    const QString miles = text(almanac::formatMinutesTenths(std::llabs(d.lineTenthsOfMile)));
    QString line;
    if (d.lineTenthsOfMile == 0)
        line = QCoreApplication::translate("orlinde::SightWindow", "the line lies where the computed one does");
    else if (d.lineTenthsOfMile > 0)
        line = QCoreApplication::translate("orlinde::SightWindow",
                                           "the line lies %1 nm nearer the body than the computed one")
                   .arg(miles);
    else
        line = QCoreApplication::translate("orlinde::SightWindow",
                                           "the line lies %1 nm farther from the body than the computed one")
                   .arg(miles);
    // The four-string arg fills all markers in one pass, so text already put in is not searched
    // for markers again.
    return QCoreApplication::translate("orlinde::SightWindow",
                                       "Hc by the tables %1, computed %2 at the assumed position: %3\u2032; %4")
        .arg(tables, computed, text(almanac::formatCorrectionTenths(d.hcTenths)), line);
}

} // namespace orlinde
