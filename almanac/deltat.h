// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace almanac {

// ΔT = TT − UT1 in seconds, from the polynomial expressions of F. Espenak and J. Meeus
// ("Five Millennium Canon of Solar Eclipses", NASA/TP-2006-214141, and the NASA eclipse
// web site's "Polynomial expressions for Delta T"), the pieces for 1900-2150. They are
// evaluated at the instant's own decimal year (the authors take the middle of its month),
// which keeps ΔT continuous. The 2005-2050 piece is an extrapolation made in 2006; it
// runs a few seconds above the measured ΔT of the 2020s (about 0.05′ in the Moon).
double deltaTSeconds(double decimalYear);

// The decimal year of a Julian date (UT): 2000.0 at 2000-01-01 0 h.
double decimalYear(double julianDateUt);

} // namespace almanac
