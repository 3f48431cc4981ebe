// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/tablessteps.h"

#include "almanac/almanactext.h"

namespace almanac {

namespace {

struct StepRow {
    StepId id;
    const char* label;
    StepForm form;
    StepTolerance tolerance;
};

using F = StepForm;
using T = StepTolerance;

// One row a step, in StepId's order.
constexpr StepRow stepRows[] = {
    {StepId::GhaHour, "GHA hour", F::Angle, T::Exact},
    {StepId::GhaAriesHour, "GHA Aries hour", F::Angle, T::Exact},
    {StepId::Increment, "Increment", F::Angle, T::Exact},
    {StepId::VCorr, "v corr", F::Correction, T::Exact},
    {StepId::Sha, "SHA", F::Angle, T::Exact},
    {StepId::Gha, "GHA", F::Angle, T::Exact},
    {StepId::DecHour, "Dec hour", F::Declination, T::Exact},
    {StepId::DecDCorr, "Dec d corr", F::Correction, T::Exact},
    {StepId::Dec, "Dec", F::Declination, T::Exact},
    {StepId::ALat, "aLat", F::Declination, T::Exact},
    {StepId::ALon, "aLon", F::Longitude, T::Exact},
    {StepId::Lha, "LHA", F::Angle, T::Exact},
    {StepId::HcTab, "Hc tab", F::Altitude, T::Exact},
    {StepId::HcD, "d", F::Correction, T::Exact},
    {StepId::HcDCorr, "Hc d corr", F::Correction, T::WithinATenth},
    {StepId::Hc, "Hc", F::Altitude, T::Exact},
    {StepId::Z, "Z", F::Azimuth, T::Exact},
    {StepId::Zn, "Zn", F::Azimuth, T::Exact},
    {StepId::Hs, "Hs", F::Altitude, T::Exact},
    {StepId::Ic, "IC", F::Correction, T::Exact},
    {StepId::Dip, "Dip", F::Correction, T::Exact},
    {StepId::Ha, "Ha", F::Altitude, T::Exact},
    {StepId::MainCorr, "Main corr", F::Correction, T::Exact},
    {StepId::Parallax, "Parallax", F::Correction, T::WithinATenth},
    {StepId::Additional, "Additional", F::Correction, T::WithinATenth},
    {StepId::Ho, "Ho", F::Altitude, T::Exact},
    {StepId::Intercept, "Intercept", F::Intercept, T::Exact},
};
static_assert(std::size(stepRows) == stepCount);

constexpr bool rowsInOrder()
{
    for (std::size_t k = 0; k < stepCount; ++k)
        if (std::size_t(stepRows[k].id) != k)
            return false;
    return true;
}
static_assert(rowsInOrder());

const StepRow& row(StepId id) { return stepRows[std::size_t(id)]; }

std::string named(long long tenths, const char* positive, const char* negative)
{
    return std::string(tenths < 0 ? negative : positive) + " " + formatDegreesMinutesTenths(tenths < 0 ? -tenths : tenths);
}

} // namespace

const char* stepLabel(StepId id) { return row(id).label; }
StepForm stepForm(StepId id) { return row(id).form; }
StepTolerance stepTolerance(StepId id) { return row(id).tolerance; }
bool isGivenStep(StepId id) { return id == StepId::Hs || id == StepId::Ic; }

std::string formatStepValue(StepId id, long long value)
{
    switch (stepForm(id)) {
    case F::Angle:
    case F::Altitude: return formatDegreesMinutesTenths(value);
    case F::Declination: return named(value, "N", "S");
    case F::Longitude: return named(value, "E", "W");
    case F::Correction: return formatCorrectionTenths(value);
    case F::Azimuth: return formatMinutesTenths(value);
    case F::Intercept: return formatMinutesTenths(value < 0 ? -value : value) + (value < 0 ? " A" : " T");
    }
    return {};
}

std::string stepLine(const TablesStep& step)
{
    return std::string(stepLabel(step.id)) + " " + formatStepValue(step.id, step.value);
}

} // namespace almanac
