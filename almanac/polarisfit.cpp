// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/polarisfit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

double largestError(const std::vector<Point>& points, const std::array<long long, polarisLatitudes.size()>& a1,
                    const std::array<long long, polarisMonths>& a2)
{
    double worst = 0.0;
    for (const Point& p : points)
        worst = std::max(worst, std::fabs(reading(p, a1, a2) - p.needTenths));
    return worst;
}

} // namespace

double polarisTablesSum(double latitude, double lhaAries, double shaDegrees, double decDegrees)
{
    const auto r = reduce(latitude, decDegrees, localHourAngle(lhaAries, shaDegrees));
    return r ? (latitude - r->hcDegrees) * 60.0 + 60.0 : 0.0;   // the star's declination is within 90°
}

void fitPolarisColumns(PolarisTables& tables, const std::vector<PolarisSample>& samples)
{
    const std::vector<double> latitudes = fitLatitudes();
    for (int c = 0; c < polarisColumns; ++c) {
        std::vector<Point> points;
        for (int units = 0; units <= polarisColumnDegrees; ++units) {
            const int lha = c * polarisColumnDegrees + units;
            const double a0 = double(tables.a0Tenths[std::size_t(lha % 360)]);
            for (double latitude : latitudes) {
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
        auto& a1 = tables.a1Tenths[std::size_t(c)];
        auto& a2 = tables.a2Tenths[std::size_t(c)];
        double worst = largestError(points, a1, a2);
        // The best single move of a tenth either way, while it helps.
        for (int move = 0; move < movesPerColumnAtMost; ++move) {
            long long* best = nullptr;
            long long bestStep = 0;
            const auto tryFigure = [&](long long& figure) {
                for (long long step : {-1LL, 1LL}) {
                    figure += step;
                    const double e = largestError(points, a1, a2);
                    figure -= step;
                    if (e < worst - 1e-9) {
                        worst = e;
                        best = &figure;
                        bestStep = step;
                    }
                }
            };
            // a1 at a0's latitude stays its constant: a tenth more there and a tenth less
            // in every a2 reads the same, so the search loses nothing by it.
            for (std::size_t k = 0; k < a1.size(); ++k)
                if (polarisLatitudes[k] != polarisBaseLatitude)
                    tryFigure(a1[k]);
            for (long long& f : a2)
                tryFigure(f);
            if (!best)
                break;
            *best += bestStep;
        }
    }
}

} // namespace almanac
