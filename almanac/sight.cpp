// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/sight.h"

namespace almanac {

// Works one sight from request to intercept. The declination and hour angle come from the request
// or from the almanac, reduce solves them, and a measured altitude, when present, is corrected
// with the figures bodyDisc prepares and set against the computed one. The first refusal ends the
// work and its message is passed on unchanged.
BodyDisc bodyDisc(BodyKind kind, const AlmanacEntry& entry)
{
    BodyDisc disc;
    disc.sdMinutes = entry.sdMinutes.value_or(0.0);
    // The Sun takes the constant whatever the entry holds; an absent figure otherwise counts as
    // zero.
    disc.hpMinutes = kind == BodyKind::Sun ? sunHorizontalParallaxMinutes : entry.hpMinutes.value_or(0.0);
    return disc;
}

Outcome<SightWork> workSight(const SightRequest& request, const StarCatalogue& catalogue)
{
    using Result = Outcome<SightWork>;
    SightWork work;
    double dec = request.declinationDegrees;
    double lha = request.lhaDegrees;
    // A bare triangle names no body, so its altitude is corrected with this default disc.
    BodyDisc disc;
    if (request.almanac) {
        if (request.almanac->body.kind == BodyKind::Aries)
            return Result::refused("Aries has no altitude to reduce");
        Outcome<AlmanacEntry> entry = almanacEntry(request.almanac->body, request.almanac->instant, catalogue);
        if (!entry)
            return Result::refused(entry.error);
        work.entry = *entry;
        dec = entry->decDegrees;
        // GHA 350° at 24° east makes 374°, so LHA 14°.
        lha = localHourAngle(entry->ghaDegrees, request.longitudeEastDegrees);
        disc = bodyDisc(request.almanac->body.kind, *entry);
    }
    Outcome<Reduction> reduction = reduce(request.latitudeDegrees, dec, lha);
    if (!reduction)
        return Result::refused(reduction.error);
    work.reduction = *reduction;
    if (request.sight) {
        Outcome<AltitudeCorrections> c = correctAltitude(*request.sight, disc);
        if (!c)
            return Result::refused(c.error);
        work.corrections = *c;
        work.interceptMiles = interceptMiles(c->hoDegrees, work.reduction.hcDegrees);
    }
    return Result::ok(work);
}

} // namespace almanac
