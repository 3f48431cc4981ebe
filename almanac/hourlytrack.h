// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the almanac: a body's places once an hour, and the times found from them
// without asking the ephemeris again. Times are hours from 0 h UT of a chosen first day;
// angles degrees.

#include <functional>
#include <optional>
#include <vector>

namespace almanac {

struct HourlyTrack {
    int firstHour = 0;          // the hour of the first sample
    std::vector<double> gha;    // unwrapped: grows without a jump at 360°
    std::vector<double> dec;    // north positive
    std::vector<double> km;     // geocentric distance, solar-system bodies

    // The sample of a whole hour, which the track must hold.
    double ghaAt(int hour) const { return gha[index(hour)]; }
    double decAt(int hour) const { return dec[index(hour)]; }
    double kmAt(int hour) const { return km[index(hour)]; }
    bool holds(int hour) const { return hour >= firstHour && index(hour) < gha.size(); }
    int lastHour() const { return firstHour + int(gha.size()) - 1; }

    // Cubic Lagrange through the four samples about t (at the ends, the four nearest): an
    // hour apart, that is within a few 1e-7° for the Moon.
    double interpolate(const std::vector<double>& v, double hours) const;

    // Appends the next hour's sample, unwrapping its GHA against the one before.
    void append(double ghaDegrees, double decDegrees, double distanceKm);

private:
    std::size_t index(int hour) const { return std::size_t(hour - firstHour); }
};

// The first time in [from, to] at which f goes up through zero (rising) or down through
// it; and whether f stays above zero, or at or below it, at every hour of the span. f is
// taken at the span's ends and its whole hours; a crossing between two of them is placed
// by a chord and refined by two more values of f (false position, then a secant). A body
// that rises and sets again between two hours is not seen.
struct HourlyCrossing {
    std::optional<double> at;
    bool alwaysAbove = true, alwaysBelow = true;
};
HourlyCrossing firstHourlyCrossing(const std::function<double(double)>& f, double from, double to, bool rising);

// The first time in [from, to] at which the track's GHA passes `meridian` (0 for the
// upper passage at Greenwich, 180 for the lower), to the next whole turn; none when it
// does not.
std::optional<double> meridianPassageHours(const HourlyTrack& track, double meridianDegrees, double from, double to);

} // namespace almanac
