// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/skyframe.h"

#include "almanac/deltat.h"

#include <erfa.h>

namespace almanac {

namespace {

// TT = UT + ΔT as a two-part Julian date.
void ttAt(double jd0, double dayFraction, double tt[2])
{
    tt[0] = jd0;
    tt[1] = dayFraction + deltaTSeconds(decimalYear(jd0 + dayFraction)) / 86400.0;
}

} // namespace

SkyFrame skyFrameAt(const Instant& instant)
{
    return skyFrameAt(julianDayAt0h(instant.date), instant.utSeconds / 86400.0);
}

SkyFrame skyFrameAt(double jd0, double dayFraction)
{
    return skyFrameFrom(jd0, dayFraction, frameSeriesAt(jd0, dayFraction));
}

FrameSeries frameSeriesAt(double jd0, double dayFraction)
{
    double tt[2];
    ttAt(jd0, dayFraction, tt);
    FrameSeries s;
    // TDB differs from TT by under 2 ms: TT serves as the ephemerides' time argument.
    // eraApci13's steps, with the Earth's ephemeris computed once for the planets too.
    eraEpv00(tt[0], tt[1], s.earthHelio, s.earthBary);
    double npb[3][3];
    eraPnm06a(tt[0], tt[1], npb);
    eraBpn2xy(npb, &s.cipX, &s.cipY);
    s.cioLocator = eraS06(tt[0], tt[1], s.cipX, s.cipY);
    s.equationOfOrigins = eraEors(npb, s.cioLocator);
    return s;
}

SkyFrame skyFrameFrom(double jd0, double dayFraction, const FrameSeries& s)
{
    SkyFrame f;
    f.ut1[0] = jd0;
    f.ut1[1] = dayFraction;
    ttAt(jd0, dayFraction, f.tt);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j) {
            f.earthHelio[i][j] = s.earthHelio[i][j];
            f.earthBary[i][j] = s.earthBary[i][j];
        }
    eraApci(f.tt[0], f.tt[1], f.earthBary, f.earthHelio[0], s.cipX, s.cipY, s.cioLocator, &f.astrom);
    f.equationOfOrigins = s.equationOfOrigins;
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
