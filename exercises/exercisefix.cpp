// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercisefix.h"

#include <cmath>
#include <numbers>
#include "almanac/sight.h"
#include "almanac/tablesmethod.h"
#include "exercises/exerciseoptions.h"

namespace exercises {

namespace {
// Turns an exercise's sights into lines of position and crosses them for a fix. fixAnswer calls
// fixLines, which reduces each sight through reduceRequest and sightLine and moves its line to the
// last sight's time; fixFrom then solves the lines by least squares, and the result is measured
// against the last sight's true position. A refusal at any step ends the work and passes its
// reason up.
constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
// Lines closer to parallel than this (the determinant of the normal equations) give no fix.
constexpr double parallelLimit = 1e-6;

// The line as the method reduces the sight, from the position it reduces it from.
almanac::Outcome<LineOfPosition> sightLine(const almanac::SightRequest& request, const almanac::StarCatalogue& catalogue,
                                           FixMethod method)
{
    using Result = almanac::Outcome<LineOfPosition>;
    // The computed line stands on the request's own position, the DR; the tables' line further
    // down stands on the assumed position the tables choose, so the intercepts of the two methods
    // are not comparable by themselves.
    if (method == FixMethod::Computed) {
        const auto work = almanac::workSight(request, catalogue);
        if (!work || !work->interceptMiles)
            return Result::refused(work ? "the sight has no Hs" : work.error);
        return Result::ok({{request.latitudeDegrees, request.longitudeEastDegrees}, *work->interceptMiles,
                           work->reduction.znDegrees});
    }
    const auto situation = almanac::tablesSituation(request, catalogue);
    if (!situation)
        return Result::refused(situation.error);
    const auto steps = almanac::workByTables(*situation);
    if (!steps)
        return Result::refused(steps.error);
    // Indexed by step id, so the order of the steps does not matter. A step the tables do not give
    // stays empty, which the test below relies on before the values are read.
    almanac::StepValues v{};
    for (const almanac::TablesStep& step : *steps)
        v[std::size_t(step.id)] = step.value;
    const auto at = [&](almanac::StepId id) { return v[std::size_t(id)]; };
    if (!at(almanac::StepId::ALat) || !at(almanac::StepId::ALon) || !at(almanac::StepId::Zn) ||
        !at(almanac::StepId::Intercept))
        return Result::refused("the tables gave no line of position");
    // Tenths of an arc-minute, of a degree of azimuth and of a mile.
    return Result::ok({{double(*at(almanac::StepId::ALat)) / double(almanac::tenthsPerDegree),
                        double(*at(almanac::StepId::ALon)) / double(almanac::tenthsPerDegree)},
                       double(*at(almanac::StepId::Intercept)) / 10.0, double(*at(almanac::StepId::Zn)) / 10.0});
}

} // namespace

almanac::Outcome<std::vector<LineOfPosition>> fixLines(const Exercise& exercise, const almanac::StarCatalogue& catalogue,
                                                       FixMethod method)
{
    using Result = almanac::Outcome<std::vector<LineOfPosition>>;
    // Must come before back() below, which is undefined on an empty vector.
    if (exercise.sights.empty())
        return Result::refused("an exercise without sights has no lines");
    const double fixTime = exercise.sights.back().instant.utSeconds;
    std::vector<LineOfPosition> lines;
    for (const ExerciseSight& s : exercise.sights) {
        const auto request = reduceRequest(s, catalogue);
        if (!request)
            return Result::refused(request.error);
        auto line = sightLine(*request, catalogue, method);
        if (!line)
            return Result::refused(line.error);
        LineOfPosition carried = *line;
        if (exercise.run) {
            // Knots times seconds over 3600 gives miles: 12 knots for 300 s is 1.0 mile. The last
            // sight's own run is nought.
            const double miles = exercise.run->speedKnots * (fixTime - s.instant.utSeconds) / 3600.0;
            // Only the position moves. The intercept and Zn stay as reduced, so the line is
            // shifted parallel to itself.
            carried.assumed = sail(carried.assumed, exercise.run->courseDegrees, miles);
        }
        lines.push_back(carried);
    }
    return Result::ok(lines);
}

almanac::Outcome<Position> fixFrom(const std::vector<LineOfPosition>& lines)
{
    using Result = almanac::Outcome<Position>;
    if (lines.size() < 2)
        return Result::refused("a fix needs two lines of position or more");
    // Each line: n · x = c, n the unit vector toward Zn (east, north), x miles from the
    // first line's assumed position.
    const Position origin = lines.front().assumed;
    // The sums of the normal equations: a11, a12 and a22 from the products of the unit vectors'
    // parts, b1 (east) and b2 (north) from those parts times c.
    double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
    for (const LineOfPosition& l : lines) {
        const double ne = std::sin(radians(l.znDegrees)), nn = std::cos(radians(l.znDegrees));
        const Offset at = offsetMiles(origin, l.assumed);
        // The line's distance from the origin along n. With Zn 90°, a position 2 miles east of the
        // origin and an intercept of 3, c is 5.
        const double c = ne * at.eastMiles + nn * at.northMiles + l.interceptMiles;
        a11 += ne * ne;
        a12 += ne * nn;
        a22 += nn * nn;
        b1 += ne * c;
        b2 += nn * c;
    }
    // For two lines this is the squared sine of the angle between them: 1 for Zn 0° and 90°, 0 for
    // 40° and 220°. Rounding seldom leaves an exact 0, hence the limit.
    const double det = a11 * a22 - a12 * a12;
    if (std::fabs(det) < parallelLimit)
        return Result::refused("the lines of position do not cross");
    // Cramer's rule, east first and then north. Zn 0° with intercept 2 and Zn 90° with intercept 3
    // from one position give 3 miles east and 2 north.
    return Result::ok(offsetBy(origin, {(b1 * a22 - b2 * a12) / det, (a11 * b2 - a12 * b1) / det}));
}

almanac::Outcome<FixAnswer> fixAnswer(const Exercise& exercise, const almanac::StarCatalogue& catalogue,
                                      FixMethod method)
{
    using Result = almanac::Outcome<FixAnswer>;
    const auto lines = fixLines(exercise, catalogue, method);
    if (!lines)
        return Result::refused(lines.error);
    const auto fix = fixFrom(*lines);
    if (!fix)
        return Result::refused(fix.error);
    return Result::ok({*fix, distanceMiles(*fix, exercise.sights.back().truth)});
}

} // namespace exercises
