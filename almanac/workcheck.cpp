// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/workcheck.h"

namespace almanac {

namespace {

// The entered figure less the step's, round the circle for angles and azimuths.
long long difference(StepId id, long long entered, long long expected)
{
    long long d = entered - expected;
    const StepForm form = stepForm(id);
    const long long circle = form == StepForm::Angle ? fullCircleTenths
                             : form == StepForm::Azimuth ? azimuthCircleTenths
                                                         : 0;
    // With 0 entered and circle - 1 expected, d is 1 - circle, which the last step turns into 1, a
    // tenth apart across the zero. Forms with no circle keep the plain difference.
    if (circle) {
        d %= circle;
        if (d > circle / 2)
            d -= circle;
        if (d < -circle / 2)
            d += circle;
    }
    return d;
}

bool close(StepId id, long long entered, long long expected)
{
    const long long d = difference(id, entered, expected);
    return stepTolerance(id) == StepTolerance::WithinATenth ? d >= -1 && d <= 1 : d == 0;
}

} // namespace

// Both sets of inputs are complete before any step is marked, so marking one step never alters the
// inputs of another.
WorkCheck checkWork(const TablesSituation& situation, const std::vector<TablesStep>& method, const StepValues& entered)
{
    StepValues own{};
    for (const TablesStep& step : method)
        own[std::size_t(step.id)] = step.value;
    // The student's figure where there is one, the method's elsewhere.
    StepValues theirs = own;
    // This tests whether a figure is present, not its value, so an entered 0 replaces the method's
    // figure.
    for (std::size_t k = 0; k < stepCount; ++k)
        if (entered[k])
            theirs[k] = entered[k];

    WorkCheck check;
    for (const TablesStep& step : method) {
        CheckedStep c{step.id, StepMark::Empty, {}, std::nullopt};
        if (const auto figure = entered[std::size_t(step.id)]) {
            auto worked = workStep(situation, step.id, theirs);
            // If the method's own inputs give no result either, the value and rule already stored
            // in the step are used.
            if (!worked)
                worked = workStep(situation, step.id, own);
            const long long expected = worked ? worked->value : step.value;
            // Set for right and wrong entries alike; a box without an entry keeps nullopt.
            c.figure = expected;
            if (close(step.id, *figure, expected)) {
                c.mark = StepMark::Right;
                ++check.tally.right;
            } else {
                c.mark = StepMark::Wrong;
                c.rule = worked ? worked->rule : step.rule;
                ++check.tally.wrong;
            }
        }
        // Empty steps are added too, keeping the result parallel to the method, though the tally
        // counts neither way for them.
        check.steps.push_back(std::move(c));
    }
    return check;
}

} // namespace almanac
