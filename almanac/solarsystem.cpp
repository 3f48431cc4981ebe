// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/solarsystem.h"

#include "almanac/evaluationcount.h"
#include "almanac/theorysamples.h"

#include <erfa.h>
#include <erfam.h>
#include <libnova/libnova.h>

namespace almanac {

namespace {

// libnova's VSOP87 heliocentric place, equatorial axes of J2000 (FK5, within 0.02″ of
// ICRS), au, at a TT Julian date.
void planetHelio(BodyKind kind, double jdTt, double out[3])
{
    ln_rect_posn r{};
    switch (kind) {
    case BodyKind::Venus: ln_get_venus_rect_helio(jdTt, &r); break;
    case BodyKind::Mars: ln_get_mars_rect_helio(jdTt, &r); break;
    case BodyKind::Jupiter: ln_get_jupiter_rect_helio(jdTt, &r); break;
    case BodyKind::Saturn: ln_get_saturn_rect_helio(jdTt, &r); break;
    default: break;
    }
    out[0] = r.X;
    out[1] = r.Y;
    out[2] = r.Z;
}

// ELP 2000-82B truncated where libnova's precision argument drops terms below 1e-7:
// within 0.005' (1.3e-6 rad) and 0.6 km of the full series over 1900-2100, at about
// 90 us a call against 2 ms for the full series (1e-6 would be 65 us and 0.04'; 1e-7 rad
// itself, 0.0003', needs 2e-9 and 300 to 450 us).
constexpr double lunarTheoryPrecision = 1e-7;

// ELP's axes (the mean ecliptic and equinox of J2000) to the GCRS: the ecliptic turned
// onto the mean equator of J2000 by the obliquity (84381.448"), then the frame bias.
const double (&eclipticToGcrs())[3][3]
{
    static const auto matrix = [] {
        struct M {
            double r[3][3];
        } m;
        double rx[3][3], rb[3][3], rp[3][3], rbp[3][3];
        eraIr(rx);
        eraRx(-84381.448 * ERFA_DAS2R, rx);
        eraBp00(ERFA_DJ00, 0.0, rb, rp, rbp);
        // rb takes the GCRS to the mean J2000 frame; its transpose brings the Moon back.
        double rbt[3][3];
        eraTr(rb, rbt);
        eraRxr(rbt, rx, m.r);
        return m;
    }();
    return matrix.r;
}

// The Moon from the geocentre at a TT Julian date, GCRS axes, au.
void moonGeocentric(double jdTt, double out[3])
{
    ln_rect_posn m{};
    ln_get_lunar_geo_posn(jdTt, &m, lunarTheoryPrecision);
    const double kmToAu = 1000.0 / ERFA_DAU;
    double ecliptic[3] = {m.X * kmToAu, m.Y * kmToAu, m.Z * kmToAu};
    eraRxp(const_cast<double(*)[3]>(eclipticToGcrs()), ecliptic, out);
}

// The theory's own place: the samples' when given, else the series'.
void theoryPlaceOrSample(BodyKind kind, double jdTt, const TheorySamples* samples, double out[3])
{
    if (samples)
        samples->at(jdTt, out);
    else
        theoryPlace(kind, jdTt, out);
}

// The body's place relative to the geocentre at the frame's instant when its light left
// it `tau` days earlier.
void placeAtLightTime(BodyKind kind, const SkyFrame& f, double tau, double out[3], const TheorySamples* samples)
{
    const double t1 = f.tt[0], t2 = f.tt[1] - tau;
    switch (bodyTheory(kind)) {
    case bodies::Theory::EarthOrbit:
        // The Sun about the barycentre, moved back over the light time.
        for (int i = 0; i < 3; ++i)
            out[i] = -f.earthHelio[0][i] - (f.earthBary[1][i] - f.earthHelio[1][i]) * tau;
        return;
    case bodies::Theory::LunarTheory: {
        double moon[3];
        theoryPlaceOrSample(kind, t1 + t2, samples, moon);
        // The Moon at t − τ about the Earth of t − τ, and that Earth from the Earth of t.
        for (int i = 0; i < 3; ++i)
            out[i] = moon[i] - f.earthBary[1][i] * tau;
        return;
    }
    case bodies::Theory::PlanetTheory:
    default: {
        double helio[3];
        theoryPlaceOrSample(kind, t1 + t2, samples, helio);
        for (int i = 0; i < 3; ++i)
            out[i] = helio[i] - f.earthHelio[0][i];
        return;
    }
    }
}

} // namespace

void theoryPlace(BodyKind kind, double jdTt, double place[3])
{
    if (bodyTheory(kind) == bodies::Theory::LunarTheory)
        moonGeocentric(jdTt, place);
    else
        planetHelio(kind, jdTt, place);
}

void astrometricGeocentric(BodyKind kind, const SkyFrame& frame, double place[3], const TheorySamples* samples)
{
    countAlmanacEvaluation();
    double tau = 0.0;
    const bodies::Theory theory = bodyTheory(kind);
    if (theory == bodies::Theory::PlanetTheory) {
        // VSOP87 is the slow part of a sight: the light time comes from ERFA's quick
        // eraPlan94 (its distance is good to a few thousand km, a hundredth of a second
        // of light), and VSOP87 is evaluated once, at the time the light left.
        const int number = kind == BodyKind::Venus ? 2 : kind == BodyKind::Mars ? 4 : kind == BodyKind::Jupiter ? 5 : 6;
        double pv[2][3], geometric[3];
        eraPlan94(frame.tt[0], frame.tt[1], number, pv);
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 3; ++i)
                geometric[i] = pv[0][i] - pv[1][i] * tau - frame.earthHelio[0][i];
            tau = eraPm(geometric) * ERFA_AULT / ERFA_DAYSEC;
        }
        placeAtLightTime(kind, frame, tau, place, samples);
        return;
    }
    if (theory == bodies::Theory::LunarTheory) {
        // ELP is the slow part: the light time (1.3 s) comes from ERFA's quick eraMoon98,
        // good to a few km (10 ns of light), and ELP is evaluated once, when the light left.
        double pv[2][3];
        eraMoon98(frame.tt[0], frame.tt[1], pv);
        tau = eraPm(pv[0]) * ERFA_AULT / ERFA_DAYSEC;
        placeAtLightTime(kind, frame, tau, place, samples);
        return;
    }
    // The Sun is quick: three rounds bring the light time within microseconds.
    for (int round = 0; round < 3; ++round) {
        placeAtLightTime(kind, frame, tau, place, samples);
        tau = eraPm(place) * ERFA_AULT / ERFA_DAYSEC;
    }
}

void apparentPlace(BodyKind kind, const SkyFrame& f, double& ra, double& dec, double& km,
                   const TheorySamples* samples)
{
    double p[3];
    astrometricGeocentric(kind, f, p, samples);
    apparentFromAstrometric(f, p, ra, dec, km);
}

void apparentFromAstrometric(const SkyFrame& f, const double astrometric[3], double& ra, double& dec, double& km)
{
    double unit[3], aberrated[3], cirs[3];
    double au = 0.0;
    eraPn(const_cast<double*>(astrometric), &au, unit);
    km = au * ERFA_DAU / 1000.0;
    eraAb(unit, const_cast<double*>(f.astrom.v), f.astrom.em, f.astrom.bm1, aberrated);
    eraRxp(const_cast<double(*)[3]>(f.astrom.bpn), aberrated, cirs);
    apparentPlace(f, cirs, ra, dec);
}

} // namespace almanac
