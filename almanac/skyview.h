// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "almanac/body.h"
#include "almanac/civiltime.h"
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace almanac {

// The lowest Hc at which a body is listed for the navigator, degrees.
inline constexpr double listedLowestHcDegrees = 5.0;

// A navigational body above the horizon: Hc and Zn from the reduction (geocentric, of
// the centre), degrees; its visual magnitude where the almanac gives one.
struct SkyBody {
    Body body;
    std::string name;
    double hcDegrees = 0.0;
    double znDegrees = 0.0;
    std::optional<double> magnitude;
};

// What the sky offers at a place and instant: the bodies with an Hc of 5° or more, in
// order of Zn, and the best three for a fix among them (bestthree.h), as indices into
// `bodies` in order of Zn; none when fewer than three qualify.
struct SkyView {
    std::vector<SkyBody> bodies;
    std::optional<std::array<std::size_t, 3>> bestThree;
};

class DaySamples;

// Every navigational body of the body table (the Sun, the Moon, the four planets, the
// 57 stars and Polaris; not Aries). Latitude north and longitude east positive, degrees.
// Refuses what the almanac refuses, a latitude beyond 90° and a longitude beyond 180°.
// With `samples` the places come from the samples of the instant's day, worked there
// when they cover another (daysamples.h): for many instants of one day.
Outcome<SkyView> skyView(double latitudeDegrees, double longitudeEastDegrees, const Instant& instant,
                         const StarCatalogue& catalogue, DaySamples* samples = nullptr);

} // namespace almanac
