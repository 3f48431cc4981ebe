// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/latitudelines.h"

#include "almanac/almanactext.h"
#include "almanac/angleinput.h"
#include "almanac/dayeventlines.h"
#include "almanac/sightlines.h"
#include "bodies/textcase.h"

namespace almanac {

namespace {

// Why an option of the corrections stands without --hs, or an empty text.
std::string correctionWithoutHs(const CorrectionOptionTexts& c)
{
    if (c.hs)
        return {};
    // The entries refer to the caller's texts without copying them. Their order decides which
    // option is named when several stand without --hs.
    const struct {
        const std::optional<std::string>& text;
        const char* name;
    } options[] = {{c.ic, "ic"}, {c.height, "height"}, {c.limb, "limb"}, {c.temp, "temp"}, {c.pressure, "pressure"}};
    for (const auto& o : options)
        if (o.text)
            return "--" + std::string(o.name) + " needs --hs";
    return {};
}

Outcome<MeridianBearing> parseBearing(const std::string& text)
{
    // Only the trimmed copy is compared, while the refusal quotes the text as it was given. A
    // spelled-out "north" is refused.
    const std::string t = bodies::trimmed(text);
    if (t == "N" || t == "n")
        return Outcome<MeridianBearing>::ok(MeridianBearing::North);
    if (t == "S" || t == "s")
        return Outcome<MeridianBearing>::ok(MeridianBearing::South);
    return Outcome<MeridianBearing>::refused("the bearing \"" + text + "\" is not N or S");
}

} // namespace

Outcome<NoonSightRequest> parseNoonSightRequest(const LatitudeOptionTexts& t)
{
    using Result = Outcome<NoonSightRequest>;
    // Missing and conflicting options are refused before a value is parsed, so a wrong combination
    // is reported ahead of a malformed date or angle.
    if (!t.date || !t.lon)
        return Result::refused("the noon sight needs --date and --lon");
    if (t.ut)
        return Result::refused("--ut has no place with --noon: the sight is taken at the meridian passage");
    if (const std::string why = correctionWithoutHs(t.corrections); !why.empty())
        return Result::refused(why);
    // workNoonSight derives the bearing from the DR by comparing it with the Sun's declination, so
    // a second, stated bearing could contradict it.
    if (t.lat && t.bearing)
        return Result::refused("give either --lat (the DR) or --bearing, not both");
    NoonSightRequest r;
    const auto date = parseDate(*t.date);
    if (!date)
        return Result::refused(date.error);
    r.date = *date;
    const auto lon = parseEastWest(*t.lon, "longitude");
    if (!lon)
        return Result::refused(lon.error);
    r.longitudeEastDegrees = *lon;
    if (t.lat) {
        const auto lat = parseNorthSouth(*t.lat, "latitude");
        if (!lat)
            return Result::refused(lat.error);
        r.drLatitudeDegrees = *lat;
    }
    if (t.bearing) {
        const auto bearing = parseBearing(*t.bearing);
        if (!bearing)
            return Result::refused(bearing.error);
        r.bearing = *bearing;
    }
    // Without an Hs the request carries no sight, and workNoonSight stops after the passage and
    // the declination. That is why the bearing becomes compulsory only in this branch.
    if (t.corrections.hs) {
        // A DR equal to the Sun's declination passes here, since the declination is not yet known;
        // workNoonSight refuses it later because it gives no bearing.
        if (!t.lat && !t.bearing)
            return Result::refused("the noon latitude needs the Sun's bearing: give --lat (the DR) or --bearing N or S");
        const auto sight = parseSightConditions(t.corrections);
        if (!sight)
            return Result::refused(sight.error);
        r.sight = *sight;
    }
    return Result::ok(r);
}

Outcome<PolarisSightRequest> parsePolarisSightRequest(const LatitudeOptionTexts& t)
{
    using Result = Outcome<PolarisSightRequest>;
    // Date and UT fix the star's place, the longitude turns its GHA into a local hour angle, and
    // Hs gives the altitude to solve for. As --hs is compulsory, the check for corrections without
    // it is not needed here.
    if (!t.date || !t.ut || !t.lon || !t.corrections.hs)
        return Result::refused("the latitude by Polaris needs --date, --ut, --lon and --hs");
    if (t.bearing)
        return Result::refused("--bearing has no place with --polaris, which bears north");
    PolarisSightRequest r;
    const auto date = parseDate(*t.date);
    if (!date)
        return Result::refused(date.error);
    const auto ut = parseUt(*t.ut);
    if (!ut)
        return Result::refused(ut.error);
    r.instant = Instant{*date, *ut};
    const auto lon = parseEastWest(*t.lon, "longitude");
    if (!lon)
        return Result::refused(lon.error);
    r.longitudeEastDegrees = *lon;
    // The DR is not needed to solve the sight. It only chooses when two latitudes, one on each
    // side of the peak altitude, give the same Ho; without it the one below the peak is kept.
    if (t.lat) {
        const auto lat = parseNorthSouth(*t.lat, "latitude");
        if (!lat)
            return Result::refused(lat.error);
        // workPolarisSight applies the same rule, so a request built without this parser meets it
        // too. A DR on the equator is accepted.
        if (*lat < 0.0)
            return Result::refused("the latitude by Polaris is for the northern hemisphere: the DR latitude is south");
        r.drLatitudeDegrees = *lat;
    }
    const auto sight = parseSightConditions(t.corrections);
    if (!sight)
        return Result::refused(sight.error);
    r.sight = *sight;
    return Result::ok(r);
}

std::vector<std::string> noonSightLines(const NoonSightWork& w)
{
    std::vector<std::string> lines{"Sun meridian passage " + formatDayEvent(w.passage),
                                   "Dec " + formatDeclination(w.entry.decDegrees)};
    // workNoonSight sets the corrections before it solves the latitude and returns both or
    // neither, so its results print as two lines alone or with the whole sight added.
    if (w.corrections)
        addCorrectionLines(lines, *w.corrections, true);
    // Latitude and declination are both signed degrees, north positive, so one formatter serves
    // both.
    if (w.latitudeDegrees)
        lines.push_back("Latitude " + formatDeclination(*w.latitudeDegrees));
    return lines;
}

Outcome<std::vector<std::string>> noonSightLines(const NoonSightRequest& request)
{
    const auto work = workNoonSight(request);
    if (!work)
        return Outcome<std::vector<std::string>>::refused(work.error);
    return Outcome<std::vector<std::string>>::ok(noonSightLines(*work));
}

Outcome<std::vector<std::string>> polarisSightLines(const PolarisSightRequest& request, const StarCatalogue& catalogue)
{
    using Result = Outcome<std::vector<std::string>>;
    // The sight is solved before a line is made, so an altitude that no latitude can give yields a
    // refusal and no partial output.
    const auto work = workPolarisSight(request, catalogue);
    if (!work)
        return Result::refused(work.error);
    // workPolarisSight has already made this same lookup in the same catalogue and refuses when it
    // fails. It is repeated because the almanac lines need the body itself.
    const Outcome<Body> polaris = findBody("Polaris", catalogue, AriesUse::Refused);
    // The request's own instant is used again, so the printed almanac figures belong to the same
    // moment as the place behind the latitude.
    auto lines = polaris ? almanacLines(AlmanacRequest{*polaris, request.instant}, catalogue)
                         : Result::refused(polaris.error);
    if (!lines)
        return lines;
    std::vector<std::string> all = *lines;
    addCorrectionLines(all, work->corrections, false);
    all.push_back("Latitude " + formatDeclination(work->latitudeDegrees));
    return Result::ok(all);
}

} // namespace almanac
