// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/ephemeris.h"

#include "almanac/ephemerisframe.h"

#include "almanac/evaluationcount.h"
#include "almanac/skyframe.h"
#include "almanac/solarsystem.h"
#include "bodies/bodytable.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace almanac {

namespace {

// Turns a body and an instant into apparent geocentric figures. The checked entry point validates
// the date, the UT and the star index, builds the frame of the instant and hands both to the
// in-frame routine, which repeats none of those checks and so can serve many bodies from one
// frame. There a right ascension and declination come from the star catalogue or the solar-system
// place routine, and GHA is the frame's sidereal angle less the right ascension. Angles stay in
// radians until they are stored in the entry.
constexpr double radToDeg = 180.0 / ERFA_DPI;
constexpr double radToMinutes = radToDeg * 60.0;

Outcome<AlmanacEntry> refuse(std::string m) { return Outcome<AlmanacEntry>::refused(std::move(m)); }

// The true-of-date place of a star, from the catalogue.
void starPlace(const CatalogueStar& s, const SkyFrame& f, double& ra, double& dec)
{
    countAlmanacEvaluation();
    const double masToRad = ERFA_DAS2R / 1000.0;
    const double rc = s.raHours * 15.0 * ERFA_DD2R;
    const double dc = s.decDegrees * ERFA_DD2R;
    // ERFA wants the rate of RA itself, not of RA times cos Dec.
    const double pr = s.pmRaCosDecMasPerYear * masToRad / std::cos(dc);
    const double pd = s.pmDecMasPerYear * masToRad;
    double ri = 0.0, di = 0.0;
    // ERFA takes the parallax in arcseconds, hence the division by 1000. Its C signature lacks
    // const, but it only reads the astrometry, so the shared frame stays unchanged.
    eraAtciq(rc, dc, pr, pd, s.parallaxMas / 1000.0, s.radialVelocityKmS,
             const_cast<eraASTROM*>(&f.astrom), &ri, &di);
    double cirs[3];
    eraS2c(ri, di, cirs);
    apparentPlace(f, cirs, ra, dec);
}

double arcMinutesSubtended(double radiusKm, double distanceKm)
{
    // With the Earth's radius and a distance of 384400 km this gives asin(0.016592), about 57.04′.
    return std::asin(radiusKm / distanceKm) * radToMinutes;
}

} // namespace

Outcome<AlmanacEntry> almanacEntry(const Body& body, const Instant& instant, const StarCatalogue& catalogue)
{
    if (std::string problem = dateProblem(instant.date); !problem.empty())
        return refuse(problem);
    if (!std::isfinite(instant.utSeconds) || instant.utSeconds < 0.0 || instant.utSeconds >= 86400.0)
        return refuse("the UT lies outside 0:00:00 to 23:59:59");
    const bodies::Theory theory = bodyTheory(body.kind);
    if (theory == bodies::Theory::StarCatalogue
        && (body.star < 0 || static_cast<std::size_t>(body.star) >= catalogue.stars.size()))
        return refuse("the star is not in the star catalogue");
    return Outcome<AlmanacEntry>::ok(almanacEntryInFrame(body, skyFrameAt(instant), catalogue));
}

AlmanacEntry almanacEntryInFrame(const Body& body, const SkyFrame& f, const StarCatalogue& catalogue)
{
    const bodies::Theory theory = bodyTheory(body.kind);
    const bool star = theory == bodies::Theory::StarCatalogue;
    AlmanacEntry e;
    e.ghaAriesDegrees = f.gast * radToDeg;
    // Aries has no place to work out: it returns with declination and distance still 0 and no SHA.
    if (theory == bodies::Theory::SiderealTime) {
        e.ghaDegrees = e.ghaAriesDegrees;
        return e;
    }
    double ra = 0.0, dec = 0.0;
    if (star) {
        starPlace(catalogue.stars[static_cast<std::size_t>(body.star)], f, ra, dec);
        // SHA runs westward, against right ascension, so the sign turns and eraAnp folds the
        // result into one turn: 30° of RA gives 330°.
        e.shaDegrees = eraAnp(-ra) * radToDeg;
    } else {
        apparentPlace(body.kind, f, ra, dec, e.distanceKm);
    }
    e.ghaDegrees = eraAnp(f.gast - ra) * radToDeg;
    e.decDegrees = dec * radToDeg;
    const bodies::BodyRow* row = bodies::bodyRowOfKind(body.kind);
    if (row && row->radiusKm > 0.0)
        e.sdMinutes = arcMinutesSubtended(row->radiusKm, e.distanceKm);
    if (hasHorizontalParallax(body.kind))
        e.hpMinutes = arcMinutesSubtended(earthEquatorialRadiusKm, e.distanceKm);
    return e;
}

} // namespace almanac
