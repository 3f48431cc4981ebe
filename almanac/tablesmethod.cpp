// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/tablesmethod.h"

#include <cmath>
#include "almanac/tablesaltitude.h"

namespace almanac {

namespace {

using S = StepId;

// Sets up a sight for the tables method and runs it. tablesSituation checks the request and
// gathers the hour's page, the split UT and the DR; stepsOf chooses the steps that the body and
// the Hs call for; workByTables works them front to back, keeping each figure in a StepValues
// array from which later steps draw. stepsOf and stepInputs put the same questions about the body
// and the air, and must go on agreeing: an input that is listed but was not worked makes workStep
// refuse.
bool isStar(BodyKind kind) { return bodyTheory(kind) == bodies::Theory::StarCatalogue; }
// Venus and Mars: the stars' and planets' table leaves out their parallax.
bool hasParallaxStep(BodyKind kind) { return kind != BodyKind::Moon && hasHorizontalParallax(kind); }
// What remains is the Moon and the planets, since tablesSituation turns Aries away.
bool hasVCorrection(BodyKind kind) { return kind != BodyKind::Sun && !isStar(kind); }

} // namespace

Outcome<TablesSituation> tablesSituation(const SightRequest& request, const StarCatalogue& catalogue)
{
    using Result = Outcome<TablesSituation>;
    if (!request.almanac)
        return Result::refused("the tables method works the sight of a body: give --body, --date and --ut");
    const AlmanacRequest& a = *request.almanac;
    if (a.body.kind == BodyKind::Aries)
        return Result::refused("Aries has no altitude to reduce");
    const double ut = a.instant.utSeconds;
    // The finite test has to come before llround, which has no defined result for a NaN or an
    // infinity.
    if (!std::isfinite(ut) || ut < 0.0 || ut >= 86400.0)
        return Result::refused("the UT lies outside 0:00:00 to 23:59:59");
    TablesSituation s;
    s.body = a.body;
    // As a sentence names it: "the Sun", "the Moon", "Venus", "Sirius".
    const bool withArticle = a.body.kind == BodyKind::Sun || a.body.kind == BodyKind::Moon;
    s.bodyName = (withArticle ? "the " : "") + bodyName(a.body, catalogue);
    s.date = a.instant.date;
    // The increments go by whole seconds; 23:59:59.6 is the last hour's 59 m 60 s.
    const long long seconds = std::llround(ut);
    // 3599.6 s rounds to 3600 and moves on to 1 h 0 m 0 s. 86399.6 s rounds to 86400, where the
    // two caps hold it at 23 h 59 m and leave 60 s, so that the page stays that of the given date.
    s.hour = int(std::min(seconds / 3600, 23LL));
    const long long intoHour = seconds - 3600LL * s.hour;
    s.minute = int(std::min(intoHour / 60, 59LL));
    s.second = int(intoHour - 60LL * s.minute);
    const auto page = hourFigures(a.body, s.date, s.hour, catalogue);
    if (!page)
        return Result::refused(page.error);
    s.page = *page;
    s.drLatitudeDegrees = request.latitudeDegrees;
    s.drLongitudeEastDegrees = request.longitudeEastDegrees;
    s.sight = request.sight;
    return Result::ok(s);
}

// The order is a rule: a step stands after those stepInputs names for it, because workByTables
// makes a single pass.
std::vector<StepId> stepsOf(const TablesSituation& s)
{
    const BodyKind kind = s.body.kind;
    std::vector<StepId> steps;
    if (isStar(kind)) {
        steps = {S::GhaAriesHour, S::Increment, S::Sha, S::Gha, S::Dec};
    } else {
        steps = {S::GhaHour, S::Increment};
        if (hasVCorrection(kind))
            steps.push_back(S::VCorr);
        steps.insert(steps.end(), {S::Gha, S::DecHour, S::DecDCorr, S::Dec});
    }
    steps.insert(steps.end(), {S::ALat, S::ALon, S::Lha, S::HcTab, S::HcD, S::HcDCorr, S::Hc, S::Z, S::Zn});
    // Without an Hs the form ends at Zn, with no Ho and no intercept.
    if (!s.sight)
        return steps;
    steps.insert(steps.end(), {S::Hs, S::Ic, S::Dip, S::Ha, S::MainCorr});
    if (hasParallaxStep(kind))
        steps.push_back(S::Parallax);
    if (!standardAir(s.sight->temperatureC, s.sight->pressureHpa))
        steps.push_back(S::Additional);
    steps.insert(steps.end(), {S::Ho, S::Intercept});
    return steps;
}

// A step read straight from the page, the DR or the sight has no inputs and falls to the empty
// list.
std::vector<StepId> stepInputs(const TablesSituation& s, StepId id)
{
    const BodyKind kind = s.body.kind;
    switch (id) {
    case S::Gha:
        if (isStar(kind))
            return {S::GhaAriesHour, S::Increment, S::Sha};
        if (hasVCorrection(kind))
            return {S::GhaHour, S::Increment, S::VCorr};
        return {S::GhaHour, S::Increment};
    case S::Dec:
        if (isStar(kind))
            return {};
        return {S::DecHour, S::DecDCorr};
    case S::ALon: return {S::Gha};
    case S::Lha: return {S::Gha, S::ALon};
    // These three are read from one table entry, so they take the same arguments.
    case S::HcTab:
    case S::HcD:
    case S::Z: return {S::ALat, S::Lha, S::Dec};
    // d alone is not enough: the step enters the table again for the second difference and needs
    // the declination's minutes.
    case S::HcDCorr: return {S::HcD, S::ALat, S::Lha, S::Dec};
    case S::Hc: return {S::HcTab, S::HcDCorr};
    // aLat gives the hemisphere and LHA the side of the meridian, which together choose the rule
    // for Z.
    case S::Zn: return {S::Z, S::ALat, S::Lha};
    case S::Ha: return {S::Hs, S::Ic, S::Dip};
    case S::MainCorr:
    case S::Parallax:
    case S::Additional: return {S::Ha};
    case S::Ho: {
        std::vector<StepId> in{S::Ha, S::MainCorr};
        if (hasParallaxStep(kind))
            in.push_back(S::Parallax);
        // This can be asked of a situation without an Hs, so the sight is tested before its air is
        // read.
        if (s.sight && !standardAir(s.sight->temperatureC, s.sight->pressureHpa))
            in.push_back(S::Additional);
        return in;
    }
    case S::Intercept: return {S::Ho, S::Hc};
    default: return {};
    }
}

Outcome<std::vector<TablesStep>> workByTables(const TablesSituation& s)
{
    using Result = Outcome<std::vector<TablesStep>>;
    StepValues values{};
    std::vector<TablesStep> steps;
    // The first refusal ends the run, and the steps worked up to then are not returned.
    for (StepId id : stepsOf(s)) {
        const auto worked = workStep(s, id, values);
        if (!worked)
            return Result::refused(worked.error);
        // Stored before the next turn of the loop, whose step may take this figure.
        values[std::size_t(id)] = worked->value;
        steps.push_back({id, worked->value, worked->rule, stepInputs(s, id)});
    }
    return Result::ok(steps);
}

Outcome<std::vector<std::string>> tablesMethodLines(const SightRequest& request, const StarCatalogue& catalogue)
{
    using Result = Outcome<std::vector<std::string>>;
    const auto situation = tablesSituation(request, catalogue);
    if (!situation)
        return Result::refused(situation.error);
    const auto steps = workByTables(*situation);
    if (!steps)
        return Result::refused(steps.error);
    std::vector<std::string> lines;
    for (const TablesStep& step : *steps)
        lines.push_back(stepLine(step));
    return Result::ok(lines);
}

} // namespace almanac
