// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/polarisfit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include "almanac/reduction.h"

namespace almanac {

namespace {

// The search stops here at the latest; a column takes a few moves.
constexpr int movesPerColumnAtMost = 200;

// A point of the reading: the tenths the three figures must add to there, less a0 as
// tabulated, and which a1 and a2 figures the navigator reads with what weights.
struct Point {
    double needTenths = 0.0;
    std::size_t lowLatitude = 0;
    double highLatitudeWeight = 0.0;   // a1 between the tabulated latitudes either side
    std::size_t month = 0;             // 0–11
    std::size_t otherMonth = 0;        // the month a2's change per month is taken to
    double change = 0.0;               // (day − 16) / 30, signed as polarisA2 takes it
    double otherSign = 1.0;            // +1: a2 moves toward otherMonth; −1: away from it
};

// The latitudes the fit looks at: the tabulated ones and those halfway between.
std::vector<double> fitLatitudes()
{
    std::vector<double> out;
    for (std::size_t k = 0; k < polarisLatitudes.size(); ++k) {
        out.push_back(polarisLatitudes[k]);
        if (k + 1 < polarisLatitudes.size())
            out.push_back(0.5 * (polarisLatitudes[k] + polarisLatitudes[k + 1]));
    }
    return out;
}

double reading(const Point& p, const std::array<long long, polarisLatitudes.size()>& a1,
               const std::array<long long, polarisMonths>& a2)
{
    const double lat = double(a1[p.lowLatitude])
                       + p.highLatitudeWeight * double(a1[std::min(p.lowLatitude + 1, a1.size() - 1)] - a1[p.lowLatitude]);
    const double here = double(a2[p.month]);
    const double perMonth = p.otherSign * (double(a2[p.otherMonth]) - here);
    return lat + here + p.change * perMonth;
}

double errorAt(const Point& p, const std::array<long long, polarisLatitudes.size()>& a1,
               const std::array<long long, polarisMonths>& a2)
{
    return std::fabs(reading(p, a1, a2) - p.needTenths);
}

// The largest error, and where; or, as soon as one reaches `limit`, that one. The point
// of the last largest is looked at first, as a move that does not lower it fails there.
struct Largest {
    double error = 0.0;
    std::size_t at = 0;
};
Largest largestError(const std::vector<Point>& points, const std::array<long long, polarisLatitudes.size()>& a1,
                     const std::array<long long, polarisMonths>& a2, double limit, std::size_t first)
{
    Largest worst{errorAt(points[first], a1, a2), first};
    for (std::size_t i = 0; i < points.size() && worst.error < limit; ++i)
        if (const double e = errorAt(points[i], a1, a2); e > worst.error)
            worst = {e, i};
    return worst;
}

} // namespace

double polarisTablesSum(double latitude, double lhaAries, double shaDegrees, double decDegrees)
{
    const auto r = reduce(latitude, decDegrees, localHourAngle(lhaAries, shaDegrees));
    return r ? (latitude - r->hcDegrees) * 60.0 + 60.0 : 0.0;   // the star's declination is within 90°
}

namespace {

// The points of column c: its whole degrees of LHA Aries and the next column's first, the
// fit's latitudes, the samples.
std::vector<Point> columnPoints(const PolarisTables& tables, int c, const std::vector<PolarisSample>& samples)
{
    std::vector<Point> points;
    for (int units = 0; units <= polarisColumnDegrees; ++units) {
        const int lha = c * polarisColumnDegrees + units;
        const double a0 = double(tables.a0Tenths[std::size_t(lha % 360)]);
        for (double latitude : fitLatitudes()) {
            Point p;
            std::size_t above = 1;
            while (above + 1 < polarisLatitudes.size() && polarisLatitudes[above] < latitude)
                ++above;
            p.lowLatitude = above - 1;
            p.highLatitudeWeight = (latitude - polarisLatitudes[above - 1])
                                   / double(polarisLatitudes[above] - polarisLatitudes[above - 1]);
            for (const PolarisSample& s : samples) {
                const PolarisA2Reading r = polarisA2Reading(s.month, s.day);
                p.month = std::size_t(s.month - 1);
                p.otherMonth = std::size_t(r.otherMonth - 1);
                p.otherSign = r.towardOther ? 1.0 : -1.0;
                p.change = r.fraction;
                p.needTenths = polarisTablesSum(latitude, lha, s.shaDegrees, s.decDegrees) * 10.0 - a0;
                points.push_back(p);
            }
        }
    }
    return points;
}

// A tenth either way in one figure, or in two at once.
struct Move {
    long long* figure[2] = {nullptr, nullptr};
    long long step[2] = {0, 0};
};

void shift(const Move& m, long long sign)
{
    for (int i = 0; i < 2; ++i)
        if (m.figure[i])
            *m.figure[i] += sign * m.step[i];
}

} // namespace

void fitPolarisColumns(PolarisTables& tables, const std::vector<PolarisSample>& samples)
{
    constexpr double unlimited = std::numeric_limits<double>::infinity();
    constexpr double gain = 1e-9;   // tenths: a move must lower the largest error by more
    for (int c = 0; c < polarisColumns; ++c) {
        const std::vector<Point> points = columnPoints(tables, c, samples);
        auto& a1 = tables.a1Tenths[std::size_t(c)];
        auto& a2 = tables.a2Tenths[std::size_t(c)];
        // a1 at a0's latitude stays its constant: a tenth more there and a tenth less in
        // every a2 reads the same, so the search loses nothing by it.
        std::vector<long long*> figures;
        for (std::size_t k = 0; k < a1.size(); ++k)
            if (polarisLatitudes[k] != polarisBaseLatitude)
                figures.push_back(&a1[k]);
        for (long long& f : a2)
            figures.push_back(&f);
        Largest largest = largestError(points, a1, a2, unlimited, 0);
        // Of the moves, the one that lowers the largest error most; false when none does.
        const auto takeBest = [&](const std::vector<Move>& moves) {
            const Move* best = nullptr;
            double bestError = largest.error - gain;
            for (const Move& m : moves) {
                shift(m, 1);
                const Largest e = largestError(points, a1, a2, bestError, largest.at);
                shift(m, -1);
                if (e.error < bestError) {
                    bestError = e.error;
                    best = &m;
                }
            }
            if (best) {
                shift(*best, 1);
                largest = largestError(points, a1, a2, unlimited, 0);
            }
            return best != nullptr;
        };
        std::vector<Move> singles;
        for (long long* f : figures)
            for (long long step : {-1LL, 1LL})
                singles.push_back({{f, nullptr}, {step, 0}});
        for (int move = 0; move < movesPerColumnAtMost; ++move) {
            if (takeBest(singles))
                continue;
            // Stuck: two figures at once, one of them a figure the largest error is read with.
            const Point& at = points[largest.at];
            std::vector<Move> pairs;
            for (long long* first : {&a1[at.lowLatitude], &a1[std::min(at.lowLatitude + 1, a1.size() - 1)],
                                     &a2[at.month], &a2[at.otherMonth]}) {
                if (std::find(figures.begin(), figures.end(), first) == figures.end())
                    continue;
                for (const Move& second : singles)
                    if (second.figure[0] != first)
                        for (long long step : {-1LL, 1LL})
                            pairs.push_back({{first, second.figure[0]}, {step, second.step[0]}});
            }
            if (!takeBest(pairs))
                break;
        }
    }
}

} // namespace almanac
