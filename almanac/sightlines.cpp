// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/sightlines.h"

#include "almanac/almanactext.h"
#include "almanac/angleinput.h"
#include "almanac/correctionlines.h"

namespace almanac {

namespace {

using Lines = std::vector<std::string>;

// Shared by almanacLines and reduceLines, so a body's figures read the same in both. The optional
// members of the entry decide whether SHA, SD and HP get a line.
void addAlmanacLines(Lines& lines, const AlmanacRequest& request, const AlmanacEntry& e, const StarCatalogue& catalogue)
{
    lines.push_back("Body " + bodyName(request.body, catalogue));
    lines.push_back("Date " + formatDate(request.instant.date));
    lines.push_back("UT " + formatUt(request.instant.utSeconds));
    if (request.body.kind != BodyKind::Aries) {
        lines.push_back("GHA " + formatAngle360(e.ghaDegrees));
        lines.push_back("Dec " + formatDeclination(e.decDegrees));
        if (e.shaDegrees)
            lines.push_back("SHA " + formatAngle360(*e.shaDegrees));
    }
    lines.push_back("GHA Aries " + formatAngle360(e.ghaAriesDegrees));
    if (e.sdMinutes)
        lines.push_back("SD " + formatMinutes(*e.sdMinutes));
    if (e.hpMinutes)
        lines.push_back("HP " + formatMinutes(*e.hpMinutes));
}

// Unpacks a parse into out, or copies its refusal into error and leaves out as it was. Returning
// false on refusal lets callers chain calls with ||, which stops at the first failure, so error
// holds that one and the later texts are not parsed.
template <typename T>
bool take(const Outcome<T>& parsed, std::string& error, T& out)
{
    if (!parsed) {
        error = parsed.error;
        return false;
    }
    out = *parsed;
    return true;
}

} // namespace

Outcome<Lines> almanacLines(const AlmanacRequest& request, const StarCatalogue& catalogue)
{
    Outcome<AlmanacEntry> e = almanacEntry(request.body, request.instant, catalogue);
    if (!e)
        return Outcome<Lines>::refused(e.error);
    Lines lines;
    addAlmanacLines(lines, request, *e, catalogue);
    return Outcome<Lines>::ok(lines);
}

// Does no astronomy of its own: workSight solves the sight unrounded, and the figures are rounded
// only as they are formatted into lines.
Outcome<Lines> reduceLines(const SightRequest& request, const StarCatalogue& catalogue)
{
    Outcome<SightWork> w = workSight(request, catalogue);
    if (!w)
        return Outcome<Lines>::refused(w.error);
    Lines lines;
    // A sight given by declination and LHA has no almanac request, so its output begins at the LHA
    // line.
    if (request.almanac && w->entry)
        addAlmanacLines(lines, *request.almanac, *w->entry, catalogue);
    lines.push_back("LHA " + formatAngle360(w->reduction.lhaDegrees));
    lines.push_back("Hc " + formatDegreesMinutes(w->reduction.hcDegrees));
    lines.push_back("Zn " + formatAzimuth(w->reduction.znDegrees));
    if (w->corrections && w->interceptMiles) {
        // The flag says whether the body has a semi-diameter. Without an almanac request there is
        // no body to ask about; the && then gives false and keeps the empty optional from being
        // dereferenced.
        addCorrectionLines(lines, *w->corrections, request.almanac && hasSemiDiameter(request.almanac->body.kind));
        lines.push_back("Intercept " + formatIntercept(*w->interceptMiles));
    }
    return Outcome<Lines>::ok(lines);
}

Outcome<AlmanacRequest> parseAlmanacRequest(const SightOptionTexts& t, const StarCatalogue& catalogue)
{
    using Result = Outcome<AlmanacRequest>;
    if (!t.body || !t.date || !t.ut)
        return Result::refused("the almanac needs --body, --date and --ut");
    AlmanacRequest r;
    std::string error;
    // Aries is accepted here because the almanac lists its GHA; parseSightRequest refuses it, as
    // it has no altitude to reduce.
    if (!take(findBody(*t.body, catalogue, AriesUse::Allowed), error, r.body)
        || !take(parseDate(*t.date), error, r.instant.date) || !take(parseUt(*t.ut), error, r.instant.utSeconds))
        return Result::refused(error);
    return Result::ok(r);
}

// Fills the request in stages: the position, then either a body with its instant or a triangle,
// then the optional sight. Missing or conflicting options are refused as each stage is reached, so
// the order of the checks decides which message the user sees.
Outcome<SightRequest> parseSightRequest(const SightOptionTexts& t, const StarCatalogue& catalogue)
{
    using Result = Outcome<SightRequest>;
    SightRequest r;
    std::string error;
    if (!t.lat)
        return Result::refused("the reduction needs --lat");
    if (!take(parseNorthSouth(*t.lat, "latitude"), error, r.latitudeDegrees))
        return Result::refused(error);
    // Parsed before the branches because both the body and the GHA need it. With --lha it may be
    // absent and stays 0, but a malformed one is still refused.
    if (t.lon && !take(parseEastWest(*t.lon, "longitude"), error, r.longitudeEastDegrees))
        return Result::refused(error);
    if (t.body) {
        if (t.dec || t.lha || t.gha)
            return Result::refused("give either --body or --dec with --lha or --gha, not both");
        if (!t.lon)
            return Result::refused("the reduction of a body needs --lon");
        AlmanacRequest a;
        if (!take(findBody(*t.body, catalogue, AriesUse::Refused), error, a.body))
            return Result::refused(error);
        if (!t.date || !t.ut)
            return Result::refused("the reduction of a body needs --date and --ut");
        if (!take(parseDate(*t.date), error, a.instant.date) || !take(parseUt(*t.ut), error, a.instant.utSeconds))
            return Result::refused(error);
        // Stored only once the body, date and UT have all parsed, so an engaged almanac member is
        // complete. Its presence marks the request as one for a body, and the declination and LHA
        // members keep their defaults.
        r.almanac = a;
    } else {
        if (!t.dec || (!t.lha && !t.gha))
            return Result::refused("the reduction needs --body, or --dec with --lha or --gha");
        if (t.lha && t.gha)
            return Result::refused("give either --lha or --gha, not both");
        if (!take(parseNorthSouth(*t.dec, "declination"), error, r.declinationDegrees))
            return Result::refused(error);
        if (t.lha && !take(parseHourAngle(*t.lha, "LHA"), error, r.lhaDegrees))
            return Result::refused(error);
        if (t.gha) {
            if (!t.lon)
                return Result::refused("--gha needs --lon");
            double gha = 0.0;
            if (!take(parseHourAngle(*t.gha, "GHA"), error, gha))
                return Result::refused(error);
            // A GHA is turned into an LHA at once, so the request carries a single form of hour
            // angle: GHA 350° at longitude 20° E gives LHA 10°.
            r.lhaDegrees = localHourAngle(gha, r.longitudeEastDegrees);
        }
    }
    // Without --hs the other correction texts are not parsed at all, so even a malformed one
    // raises no refusal.
    if (t.hs) {
        SightConditions s;
        if (!take(parseSightConditions({t.hs, t.ic, t.height, t.limb, t.temp, t.pressure}), error, s))
            return Result::refused(error);
        r.sight = s;
    }
    return Result::ok(r);
}

} // namespace almanac
