// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/deltat.h"

namespace almanac {

// Picks the polynomial for the year and evaluates it around that piece's own base year. The tests
// run upward, so each piece relies on the earlier ones having returned; the first also takes years
// before 1900 and the last has no upper end.
double deltaTSeconds(double y)
{
    if (y < 1920.0) {
        const double t = y - 1900.0;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * t * t * t - 0.000197 * t * t * t * t;
    }
    if (y < 1941.0) {
        const double t = y - 1920.0;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * t * t * t;
    }
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < 2005.0) {
        const double t = y - 2000.0;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t
            + 0.00002373599 * t * t * t * t * t;
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u - 0.5628 * (2150.0 - y);
}

double decimalYear(double julianDateUt)
{
    // 2451544.5 is 2000-01-01 0 h, and 365.2425 days is the mean Gregorian year, so 1 January of
    // other years can fall slightly off a whole number.
    return 2000.0 + (julianDateUt - 2451544.5) / 365.2425;
}

} // namespace almanac
