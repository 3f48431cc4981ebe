// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace almanac {

// A body the navigator might take for a fix, as the choice sees it: degrees, its
// magnitude where it has one (brighter is smaller).
struct FixCandidate {
    double hcDegrees = 0.0;
    double znDegrees = 0.0;
    std::optional<double> magnitude;
    bool starOrPlanet = true;  // the Sun and the Moon are never among the three
};

// Altitudes a fix is taken between, degrees, ends included: lower, refraction is
// uncertain; higher, the azimuth moves too fast and the sextant is awkward.
inline constexpr double fixLowestHcDegrees = 15.0;
inline constexpr double fixHighestHcDegrees = 70.0;
// Spreads closer than this to the widest are as good as it; brightness decides then.
inline constexpr double fixSpreadToleranceDegrees = 1.0;

// The smallest difference of azimuth, taken round the circle, among the three; [0, 120].
double azimuthSpread(double zn1, double zn2, double zn3);

// The indices of the best three for a fix, in the order of `candidates`: among the stars
// and planets between the altitudes above, the three whose azimuth spread is widest; of
// the sets within the tolerance of the widest, the one whose faintest member is
// brightest (a member without a magnitude counts as faintest), then the wider. None when
// fewer than three qualify.
std::optional<std::array<std::size_t, 3>> bestThree(std::span<const FixCandidate> candidates);

} // namespace almanac
