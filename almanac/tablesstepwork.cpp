// SPDX-License-Identifier: GPL-3.0-or-later
// One step of the tables method from the figures of the steps it takes
// (almanac/tablesmethod.h): what a student does at each line of the work form.
#include "almanac/tablesmethod.h"

#include <cmath>
#include "almanac/almanactext.h"
#include "almanac/assumedposition.h"
#include "almanac/incrementstable.h"
#include "almanac/reductiontable.h"
#include "almanac/tablesaltitudesteps.h"

namespace almanac {

namespace {

using Result = Outcome<WorkedStep>;
using S = StepId;

// Works one line of the form from the lines before it. workStep asks stepInputs what the step
// needs and refuses when a figure is missing; its case then reads the page, the increments or the
// reduction table, or combines earlier figures, and returns the value with its rule. tableEntry
// does the look-up for the four steps that use the reduction table, each entering it afresh from
// the aLat, LHA and Dec it is given. Sums of angles are brought back into the circle, and the
// steps from Hs on go to workAltitudeStep.
constexpr long long halfCircle = fullCircleTenths / 2;
constexpr long long azimuthCircle = azimuthCircleTenths;
constexpr long long lastTableLatitudeTenths = reductionTableLastLatitude * tenthsPerDegree;

// roundedTenths takes arc-minutes, so a value already in tenths is divided by 10 first: 12.34 goes
// in as 1.234′ and comes back as 12. A figure it cannot round counts as 0.
long long roundHalfAway(double tenths) { return roundedTenths(tenths / 10.0).value_or(0); }

std::string figure(S id, long long v) { return formatStepValue(id, v); }

std::string hourText(const TablesSituation& s)
{
    return std::to_string(s.hour) + " h UT on the daily page of " + formatDate(s.date);
}

// Makes the same choice as rateOf, and must keep to it, or the rule would name a column other than
// the one the increment was read from.
const char* columnName(BodyKind kind)
{
    if (kind == BodyKind::Moon)
        return "Moon";
    return bodyTheory(kind) == bodies::Theory::StarCatalogue ? "Aries" : "Sun and planets";
}

IncrementRate rateOf(BodyKind kind)
{
    if (kind == BodyKind::Moon)
        return IncrementRate::Moon;
    return bodyTheory(kind) == bodies::Theory::StarCatalogue ? IncrementRate::Aries : IncrementRate::SunAndPlanets;
}

// The v or d correction for the minute, signed; v or d beyond the table refused.
Outcome<long long> vdCorrection(int minute, long long signedVd)
{
    // The table is entered with the size and the sign put back after: −0.7′ reads the entry for 7
    // and negates it. The size is held against the table's limit before it is narrowed to int.
    const long long size = signedVd < 0 ? -signedVd : signedVd;
    const auto c = size > largestVdTenths ? std::nullopt : vdCorrectionTenths(minute, int(size));
    if (!c)
        return Outcome<long long>::refused("the hour's v or d lies beyond the correction table's 19.9′");
    return Outcome<long long>::ok(signedVd < 0 ? -*c : *c);
}

// The table's entry at the step's aLat, LHA and Dec, and the name of the declination.
struct TableEntry {
    ReductionEntry entry;
    std::optional<long long> dsdTenths;   // where the entry is marked and the lines around it exist
    // The latitude keeps its sign, south negative; the declination is a size, its side told by
    // name.
    int latitude = 0, lha = 0, declination = 0;
    // What the declination has beyond its whole degree, 0 to 599.
    long long decMinutesTenths = 0;
    DeclinationName name = DeclinationName::Same;
};

// Splits the declination into the whole degree that enters the table and the minutes left for
// HcDCorr, works out its name, and adds the second difference where the entry calls for one.
Outcome<TableEntry> tableEntry(long long aLat, long long lha, long long dec)
{
    using R = Outcome<TableEntry>;
    // The figures may be a student's own, so whole degrees cannot be taken for granted; the
    // division below would drop the minutes unnoticed.
    if (aLat % tenthsPerDegree != 0 || lha % tenthsPerDegree != 0)
        return R::refused("the reduction table is entered with a whole degree of latitude and of LHA");
    if (aLat < -lastTableLatitudeTenths || aLat > lastTableLatitudeTenths)
        return R::refused("the sight reduction tables end at latitude 89°");
    const long long decSize = dec < 0 ? -dec : dec;
    TableEntry t;
    t.latitude = int(aLat / tenthsPerDegree);
    // An LHA of 360° enters the table as 0°.
    t.lha = int(withinCircle(lha) / tenthsPerDegree);
    if (decSize >= 90 * tenthsPerDegree)
        return R::refused("the reduction table's declinations end at 89°");
    // S 12°30.5′ is −7505: its size gives 7505 / 600 = 12 whole degrees and 305 tenths over.
    t.declination = int(decSize / tenthsPerDegree);
    t.decMinutesTenths = decSize % tenthsPerDegree;
    // Latitude 0° counts as north here, so a south declination is contrary to it; a declination of
    // 0 has the same name as either hemisphere.
    t.name = (dec < 0) == (aLat < 0) || dec == 0 ? DeclinationName::Same : DeclinationName::Contrary;
    const auto column = reductionColumn(t.latitude, t.lha);
    if (!column)
        return R::refused(column.error);
    t.entry = column->at(t.name, t.declination);
    // The difference needs a line on each side. Where the next declination would fall off the
    // table, dsdTenths stays empty and HcDCorr uses the plain d term.
    if (t.entry.secondDifferenceMark && t.declination + 1 < reductionTableDeclinations) {
        const DeclinationName other = t.name == DeclinationName::Same ? DeclinationName::Contrary : DeclinationName::Same;
        // The line before, across the equator at 0°: its d runs the other way.
        const long long before = t.declination > 0 ? column->at(t.name, t.declination - 1).dTenths
                                                   : -column->at(other, 0).dTenths;
        // With d 40.0′ in the line before and 39.0′ in the line after, DSD is 390 − 400 = −10.
        t.dsdTenths = column->at(t.name, t.declination + 1).dTenths - before;
    }
    return R::ok(t);
}

std::string tableText(const TableEntry& t)
{
    return "latitude " + std::to_string(std::abs(t.latitude)) + (t.latitude < 0 ? "° S" : "° N") + ", LHA "
           + std::to_string(t.lha) + "° and declination " + std::to_string(t.declination) + "° of "
           + (t.name == DeclinationName::Same ? "the same" : "contrary") + " name";
}

Result ok(long long value, std::string rule) { return Result::ok({value, std::move(rule)}); }

template <typename T>
Result refusedBy(const Outcome<T>& o) { return Result::refused(o.error); }

} // namespace

// The check of the inputs comes first because v, and the v of workAltitudeStep, read the figures
// without testing them. A case must therefore ask v only for steps that stepInputs lists under its
// id.
Outcome<WorkedStep> workStep(const TablesSituation& s, StepId id, const StepValues& values)
{
    for (StepId input : stepInputs(s, id))
        if (!values[std::size_t(input)])
            return Result::refused(std::string("the step takes ") + stepLabel(input) + ", which is missing");
    const auto v = [&](StepId input) { return *values[std::size_t(input)]; };
    const HourFigures& page = s.page;
    // The page of a star is known by its SHA; its ghaTenths is then read as the GHA of Aries.
    const bool star = page.shaTenths.has_value();
    switch (id) {
    case S::GhaHour:
        return ok(page.ghaTenths, "the GHA of " + s.bodyName + " at " + hourText(s));
    case S::GhaAriesHour:
        return ok(page.ghaTenths, "the GHA of Aries at " + hourText(s));
    case S::Increment: {
        // The seconds can be 60, at 59 m in the day's last hour.
        const auto inc = incrementTenths(rateOf(s.body.kind), s.minute, s.second);
        if (!inc)
            return Result::refused("the UT's minutes and seconds lie outside the increments table");
        return ok(*inc, "the increment for " + std::to_string(s.minute) + " m " + std::to_string(s.second)
                            + " s of the " + columnName(s.body.kind) + " column");
    }
    case S::VCorr: {
        const auto c = vdCorrection(s.minute, page.vTenths.value_or(0));
        if (!c)
            return refusedBy(c);
        return ok(*c, "the correction for v " + formatCorrectionTenths(page.vTenths.value_or(0)) + "′ at "
                          + std::to_string(s.minute) + " m of the increments page, signed as v");
    }
    case S::Sha:
        return ok(page.shaTenths.value_or(0),
                  "the SHA of " + s.bodyName + " on the daily page of " + formatDate(s.date));
    case S::Gha: {
        long long sum = 0;
        // The v correction or the SHA enters the sum just when stepInputs lists it for the body.
        for (StepId input : stepInputs(s, id))
            sum += v(input);
        const char* rule = star           ? "the GHA of Aries at the hour plus the increment plus the SHA"
                           : page.vTenths ? "the hour's GHA plus the increment plus the v correction"
                                          : "the hour's GHA plus the increment";
        // A star with Aries at 255°28.5′, an increment of 5°01.5′ and an SHA of 258°30.0′ sums to
        // 519°00.0′ and is given as 159°00.0′.
        return ok(withinCircle(sum), std::string(rule) + ", less 360° when over");
    }
    case S::DecHour:
        return ok(page.decTenths, "the declination of " + s.bodyName + " at " + hourText(s));
    case S::DecDCorr: {
        const long long d = page.dTenths.value_or(0);
        // d is taken as a size here and gets its sign from whether the declination grows, not from
        // north or south.
        const auto c = vdCorrection(s.minute, page.declinationGrows ? d : -d);
        if (!c)
            return refusedBy(c);
        return ok(*c, "the correction for d " + formatMinutesTenths(d) + "′ at " + std::to_string(s.minute)
                          + " m, + when the declination grows in the hour, − when it shrinks");
    }
    case S::Dec: {
        if (star)
            return ok(page.decTenths,
                      "the declination of " + s.bodyName + " on the daily page of " + formatDate(s.date));
        const long long hour = v(S::DecHour);
        // The correction changes the size; a declination of 0.0 takes the name it moves to.
        const long long sign = hour > 0 ? 1 : hour < 0 ? -1 : page.declinationMovesNorth ? 1 : -1;
        // S 12°30.5′ (−7505) with a correction of −0.3′ becomes −7505 + 3 = −7502, S 12°30.2′. A
        // shrinking declination may cross the equator: −2 with −5 gives +3, N 0°00.3′.
        return ok(hour + sign * v(S::DecDCorr),
                  "the hour's declination with the d correction added to its size (a minus correction takes off)");
    }
    case S::ALat: {
        // Only the latitude of the result is used and the step takes no earlier figure, so 0 is
        // passed as the first argument.
        const auto ap = assumedPosition(0, s.drLatitudeDegrees, s.drLongitudeEastDegrees);
        if (!ap)
            return refusedBy(ap);
        return ok(ap->latitudeTenths, "the whole degree of latitude nearest the DR latitude "
                                          + formatDeclination(s.drLatitudeDegrees));
    }
    case S::ALon: {
        const auto dr = roundedTenths(s.drLongitudeEastDegrees * 60.0);
        if (!dr)
            return Result::refused("the DR longitude is not a number");
        // For GHA 255°28.5′ and a DR near W 16°, the longitude is W 16°28.5′, which leaves an LHA
        // of 239°; in the east E 16°31.5′ would make 272°.
        return ok(assumedLongitudeTenths(withinCircle(v(S::Gha)), *dr),
                  "the longitude nearest the DR " + figure(S::ALon, *dr)
                      + " whose minutes make LHA a whole degree: west the GHA's minutes, east 60′ less them");
    }
    case S::Lha:
        // East is positive and west negative, so one addition serves both.
        return ok(withinCircle(v(S::Gha) + v(S::ALon)),
                  "the GHA plus the assumed longitude east, less it west, within 0° to 360°");
    case S::HcTab:
    case S::HcD:
    case S::Z: {
        const auto t = tableEntry(v(S::ALat), v(S::Lha), v(S::Dec));
        if (!t)
            return refusedBy(t);
        const char* what = id == S::HcTab ? "the tabulated Hc" : id == S::HcD ? "the d beside the tabulated Hc"
                                                                             : "the Z beside the tabulated Hc";
        const long long value = id == S::HcTab ? t->entry.hcTenths : id == S::HcD ? t->entry.dTenths : t->entry.zTenths;
        return ok(value, std::string(what) + " of the sight reduction table for " + tableText(*t));
    }
    case S::HcDCorr: {
        // The entry is read again for the declination's minutes and the second difference. The d
        // itself comes from the HcD step, so that a figure put in its place carries through.
        const auto t = tableEntry(v(S::ALat), v(S::Lha), v(S::Dec));
        if (!t)
            return refusedBy(t);
        const long long m = t->decMinutesTenths;
        // d +42.3′ with 30.5′ of declination gives 423 × 305 / 600 = 215.025, rounded to 215, or
        // +21.5′.
        long long c = roundHalfAway(double(v(S::HcD)) * double(m) / double(tenthsPerDegree));
        std::string rule = "d " + formatCorrectionTenths(v(S::HcD)) + "′ × the declination's minutes "
                           + formatMinutesTenths(m) + "′ / 60, signed as d";
        if (t->dsdTenths) {
            const double p = double(m) / double(tenthsPerDegree);
            // Rounded by itself before it is added. The factor p(1 − p)/4 is 0 at p = 0 and at
            // most 1/16, at p = 0.5, where a DSD of −10 gives +0.625, rounded to 1.
            c += roundHalfAway(-double(*t->dsdTenths) * p * (1.0 - p) / 4.0);
            rule += ", plus the double-second-difference correction −DSD × p(1 − p)/4 for DSD "
                    + formatCorrectionTenths(*t->dsdTenths) + "′ (the d below less the d above) and p the minutes / 60";
        }
        return ok(c, rule);
    }
    case S::Hc:
        return ok(v(S::HcTab) + v(S::HcDCorr), "Hc tab plus Hc d corr");
    case S::Zn: {
        const long long z = v(S::Z);
        // An LHA of exactly 0° or 180° falls on the west side.
        const bool west = withinCircle(v(S::Lha)) <= halfCircle;
        if (v(S::ALat) >= 0)
            return ok(withinCircle(west ? azimuthCircle - z : z, azimuthCircle),
                      "from Z in north latitude: Zn = Z when LHA is over 180°, 360° − Z when it is not");
        // In south latitude the same Z of 125.3° gives 305.3° at LHA 40° and 54.7° at LHA 300°.
        return ok(withinCircle(west ? azimuthCircle / 2 + z : azimuthCircle / 2 - z, azimuthCircle),
                  "from Z in south latitude: Zn = 180° − Z when LHA is over 180°, 180° + Z when it is not");
    }
    // Takes Hs to the intercept, whose inputs the check at the top has covered; an id that belongs
    // to neither function is refused there.
    default:
        return workAltitudeStep(s, id, values);
    }
}

} // namespace almanac
