// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/daysamples.h"

#include "almanac/cubicstencil.h"
#include "almanac/deltat.h"
#include "almanac/skyframe.h"
#include "almanac/theorysamples.h"

#include <array>
#include <optional>
#include <vector>

namespace almanac {

namespace {

// The frame's series 6 h apart from 6 h before the day to 6 h after it: their fastest
// terms (the Moon's pull on the Earth, 27 d; the nutation's, 5 d and more) leave the
// cubic's error far below the places' 0.001′.
constexpr double frameStepDays = 0.25;
constexpr int frameNodeCount = 7;

// FrameSeries as the numbers the interpolation runs over.
constexpr std::size_t seriesValueCount = 16;
using SeriesValues = std::array<double, seriesValueCount>;

SeriesValues valuesOf(const FrameSeries& s)
{
    SeriesValues v{};
    std::size_t k = 0;
    for (const auto* pv : {&s.earthHelio, &s.earthBary})
        for (const auto& row : *pv)
            for (double x : row)
                v[k++] = x;
    v[k++] = s.cipX;
    v[k++] = s.cipY;
    v[k++] = s.cioLocator;
    v[k++] = s.equationOfOrigins;
    return v;
}

FrameSeries seriesOf(const SeriesValues& v)
{
    FrameSeries s;
    std::size_t k = 0;
    for (auto* pv : {&s.earthHelio, &s.earthBary})
        for (auto& row : *pv)
            for (double& x : row)
                x = v[k++];
    s.cipX = v[k++];
    s.cipY = v[k++];
    s.cioLocator = v[k++];
    s.equationOfOrigins = v[k++];
    return s;
}

// The bodies with a series of their own, in the order of BodyKind from the Moon.
constexpr BodyKind seriesKinds[] = {BodyKind::Moon, BodyKind::Venus, BodyKind::Mars, BodyKind::Jupiter,
                                    BodyKind::Saturn};

} // namespace

struct DaySamples::Day {
    CivilDate date;
    double jd0 = 0.0;
    std::array<SeriesValues, frameNodeCount> frame{};
    std::vector<TheorySamples> theory;   // in the order of seriesKinds
};

DaySamples::DaySamples() = default;
DaySamples::~DaySamples() = default;
DaySamples::DaySamples(DaySamples&&) noexcept = default;
DaySamples& DaySamples::operator=(DaySamples&&) noexcept = default;

void DaySamples::cover(const CivilDate& date)
{
    if (day_ && day_->date == date)
        return;
    auto day = std::make_unique<Day>();
    day->date = date;
    day->jd0 = julianDayAt0h(date);
    for (int k = 0; k < frameNodeCount; ++k)
        day->frame[std::size_t(k)] = valuesOf(frameSeriesAt(day->jd0, double(k - 1) * frameStepDays));
    // The TT of the day, from a light time (Saturn's, under 0.07 d) before its start.
    const double deltaT = deltaTSeconds(decimalYear(day->jd0)) / 86400.0;
    const double firstTt = day->jd0 + deltaT - 0.1, lastTt = day->jd0 + 1.0 + deltaT + 0.01;
    day->theory.reserve(std::size(seriesKinds));
    for (BodyKind kind : seriesKinds)
        day->theory.emplace_back(kind, firstTt, lastTt);
    day_ = std::move(day);
}

SkyFrame DaySamples::frameAt(double utSeconds) const
{
    const double fraction = utSeconds / 86400.0;
    const CubicStencil s = cubicStencil(fraction / frameStepDays + 1.0, frameNodeCount);
    SeriesValues v{};
    for (std::size_t i = 0; i < seriesValueCount; ++i)
        for (std::size_t k = 0; k < 4; ++k)
            v[i] += s.weights[k] * day_->frame[s.first + k][i];
    return skyFrameFrom(day_->jd0, fraction, seriesOf(v));
}

const TheorySamples* DaySamples::theory(BodyKind kind) const
{
    if (!day_)
        return nullptr;
    for (std::size_t k = 0; k < std::size(seriesKinds); ++k)
        if (seriesKinds[k] == kind)
            return &day_->theory[k];
    return nullptr;
}

} // namespace almanac
