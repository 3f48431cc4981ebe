// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/skyframe.h"

#include "almanac/deltat.h"

#include <erfa.h>

namespace almanac {

SkyFrame skyFrameAt(const Instant& instant)
{
    return skyFrameAt(julianDayAt0h(instant.date), instant.utSeconds / 86400.0);
}

SkyFrame skyFrameAt(double jd0, double dayFraction)
{
    SkyFrame f;
    f.ut1[0] = jd0;
    f.ut1[1] = dayFraction;
    f.tt[0] = jd0;
    f.tt[1] = dayFraction + deltaTSeconds(decimalYear(jd0 + dayFraction)) / 86400.0;
    // TDB differs from TT by under 2 ms: TT serves as the ephemerides' time argument.
    // eraApci13's steps, with the Earth's ephemeris computed once for the planets too.
    eraEpv00(f.tt[0], f.tt[1], f.earthHelio, f.earthBary);
    double npb[3][3], x = 0.0, y = 0.0;
    eraPnm06a(f.tt[0], f.tt[1], npb);
    eraBpn2xy(npb, &x, &y);
    const double s = eraS06(f.tt[0], f.tt[1], x, y);
    eraApci(f.tt[0], f.tt[1], f.earthBary, f.earthHelio[0], x, y, s, &f.astrom);
    f.equationOfOrigins = eraEors(npb, s);
    // GAST as ERFA's eraGst06 forms it, from the same precession-nutation as the places.
    f.gast = eraAnp(eraEra00(f.ut1[0], f.ut1[1]) - f.equationOfOrigins);
    return f;
}

void apparentPlace(const SkyFrame& frame, const double cirs[3], double& ra, double& dec)
{
    double cirsRa = 0.0;
    eraC2s(const_cast<double*>(cirs), &cirsRa, &dec);
    // ERFA's right ascension counts from the CIO; the almanac's from the true equinox.
    ra = eraAnp(cirsRa - frame.equationOfOrigins);
}

} // namespace almanac
