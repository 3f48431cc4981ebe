// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/tablesaltitudesteps.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include "almanac/almanactext.h"
#include "almanac/tablesaltitude.h"

namespace almanac {

namespace {

using Result = Outcome<WorkedStep>;
using S = StepId;

// Turns a sextant reading into an observed altitude and compares it with Hc, one step a call.
// workStep hands on the ids it does not work itself, having checked that their inputs are there; a
// case here takes those inputs through v, finds a figure in whole tenths and pairs it with the
// sentence that tells a student where it came from. A table that refuses its argument ends the
// step with its own error, carried through by from.
constexpr double degToRad = std::numbers::pi / 180.0;

Result ok(long long value, std::string rule) { return Result::ok({value, std::move(rule)}); }

Result from(const Outcome<long long>& figure, std::string rule)
{
    return figure ? ok(*figure, std::move(rule)) : Result::refused(figure.error);
}

std::string limbText(Limb limb)
{
    switch (limb) {
    case Limb::Lower: return "lower limb";
    case Limb::Upper: return "upper limb";
    case Limb::Centre: return "centre";
    }
    return {};
}

// Reads s.sight without a check, so it may be called only after workAltitudeStep has found an Hs.
std::string mainTableText(const TablesSituation& s, long long ha)
{
    const std::string at = " for Ha " + formatDegreesMinutesTenths(ha);
    switch (s.body.kind) {
    case BodyKind::Sun:
        return std::string("the main correction of the Sun's table (")
               + (sunSeason(s.date) == SunSeason::OctoberToMarch ? "October to March" : "April to September")
               + ", " + limbText(s.sight->limb) + ")" + at;
    case BodyKind::Moon:
        return "the main correction of the Moon's table" + at + " and HP "
               + formatMinutesTenths(s.page.hpTenths.value_or(0)) + "′, " + limbText(s.sight->limb)
               + ", interpolated between its lines and columns";
    default:
        return "the main correction of the stars' and planets' table" + at;
    }
}

std::string number(double x)
{
    char buf[32];
    // %g drops idle zeros: 10.0 is written 10, while 1013.25 keeps its decimals.
    std::snprintf(buf, sizeof buf, "%g", x);
    return buf;
}

} // namespace

Outcome<WorkedStep> workAltitudeStep(const TablesSituation& s, StepId id, const StepValues& values)
{
    if (!s.sight)
        return Result::refused("the altitude's steps need an Hs");
    const SightConditions& c = *s.sight;
    const auto v = [&](StepId input) { return *values[std::size_t(input)]; };
    switch (id) {
    case S::Hs: {
        // roundedTenths takes arc-minutes, hence the 60: 35.5° is 2130′ and becomes 21300.
        const auto hs = roundedTenths(c.hsDegrees * 60.0);
        return hs ? ok(*hs, "the sextant altitude, as given") : Result::refused("Hs is not a number");
    }
    case S::Ic: {
        const auto ic = roundedTenths(c.indexCorrectionMinutes);
        return ic ? ok(*ic, "the index correction, as given") : Result::refused("the IC is not a number");
    }
    case S::Dip: {
        char height[32];
        std::snprintf(height, sizeof height, "%.2f", c.heightOfEyeMetres);
        return from(dipFromTable(c.heightOfEyeMetres),
                    std::string("the dip table for a height of eye of ") + height + " m");
    }
    case S::Ha:
        // The three carry their own signs and are simply added: Hs 35°19.4′ (21194), IC +0.3′ (3)
        // and a dip of −2.8′ (−28) make 21169, or 35°16.9′.
        return ok(v(S::Hs) + v(S::Ic) + v(S::Dip), "Hs plus IC plus the dip");
    case S::MainCorr:
        return from(mainCorrectionFromTable(s.body.kind, c.limb, sunSeason(s.date), v(S::Ha), s.page.hpTenths.value_or(0)),
                    mainTableText(s, v(S::Ha)));
    case S::Parallax: {
        const long long hp = s.page.hpTenths.value_or(0);
        // HP goes from tenths to arc-minutes and Ha from tenths to radians: HP 0.4′ at Ha 60°
        // (36000) gives 0.4 × 0.5 = 0.2′, a value of 2.
        const auto p = roundedTenths(double(hp) / 10.0 * std::cos(double(v(S::Ha)) / 600.0 * degToRad));
        if (!p)
            return Result::refused("the parallax is not a number");
        return ok(*p, "the parallax of " + s.bodyName + ": HP " + formatMinutesTenths(hp) + "′ × cos Ha, for Ha "
                          + formatDegreesMinutesTenths(v(S::Ha)));
    }
    case S::Additional:
        return from(additionalFromTable(c.temperatureC, c.pressureHpa, v(S::Ha)),
                    "the additional correction for " + number(c.temperatureC) + " °C and " + number(c.pressureHpa)
                        + " hPa at Ha " + formatDegreesMinutesTenths(v(S::Ha)));
    case S::Ho: {
        long long sum = 0;
        std::string rule = "Ha";
        // Summing what stepInputs lists keeps Ho in line with the steps on the form. Ha is in the
        // sum too, but already opens the rule.
        for (StepId input : stepInputs(s, id)) {
            sum += v(input);
            if (input != S::Ha)
                rule += std::string(" plus the ") + stepLabel(input);
        }
        return ok(sum, rule);
    }
    case S::Intercept:
        // An arc-minute of altitude is a nautical mile, so the difference needs no conversion.
        return ok(v(S::Ho) - v(S::Hc), "Ho less Hc from the assumed position, toward (T) when Ho is the greater");
    default:
        return Result::refused("the step is not one of the altitude's");
    }
}

} // namespace almanac
