// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/exercisetext.h"

#include <cstdio>
#include "almanac/almanactext.h"
#include "almanac/sight.h"
#include "exercises/exercisefix.h"
#include "exercises/exerciseoptions.h"

namespace exercises {

namespace {

// Builds the printable blocks of an exercise set, one for each sight, and joins them into plain
// text. exerciseBlocks gathers the situation, the key, the computed result and the true position,
// and adds both fixes to the last sight of an exercise with a run. The first refusal abandons the
// whole set, with the block's title put before the reason. exercisesText only lays out blocks
// already made, so it cannot fail in that way.
std::string threeDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%03d", value);
    return text;
}

// "0.1 nm".
std::string milesText(double miles)
{
    // An empty result from the rounding is printed as "?" in place of a figure.
    const auto tenths = almanac::roundedTenths(miles);
    return (tenths ? almanac::formatMinutesTenths(*tenths) : std::string("?")) + " nm";
}

// The computed result from the DR, as the printed key adds it.
almanac::Outcome<std::vector<std::string>> computedLines(const ExerciseSight& sight,
                                                         const almanac::StarCatalogue& catalogue)
{
    using Lines = almanac::Outcome<std::vector<std::string>>;
    // Noon and Polaris keys are already worked by the computed method, so they get an empty list
    // here and not a refusal.
    if (sight.mode != SightMode::Reduce)
        return Lines::ok({});
    const auto request = reduceRequest(sight, catalogue);
    if (!request)
        return Lines::refused(request.error);
    const auto work = almanac::workSight(*request, catalogue);
    if (!work || !work->interceptMiles)
        return Lines::refused(work ? "the sight has no Hs" : work.error);
    return Lines::ok({
        "Hc " + almanac::formatDegreesMinutes(work->reduction.hcDegrees),
        "Zn " + almanac::formatAzimuth(work->reduction.znDegrees),
        "Intercept " + almanac::formatIntercept(*work->interceptMiles),
        "LOP " + almanac::formatLineOfPosition(*work->interceptMiles, work->reduction.znDegrees, request->latitudeDegrees,
                                               request->longitudeEastDegrees),
    });
}

} // namespace

almanac::Outcome<std::vector<ExerciseBlock>> exerciseBlocks(const std::vector<Exercise>& set,
                                                             const almanac::StarCatalogue& catalogue)
{
    using Result = almanac::Outcome<std::vector<ExerciseBlock>>;
    std::vector<ExerciseBlock> blocks;
    for (const Exercise& e : set) {
        for (std::size_t k = 0; k < e.sights.size(); ++k) {
            const ExerciseSight& s = e.sights[k];
            ExerciseBlock b;
            b.title = "Exercise " + std::to_string(e.number);
            // A letter is added only where there are several sights: the second of exercise 4 is
            // "Exercise 4b".
            if (e.sights.size() > 1)
                b.title += char('a' + k);   // at most three sights
            b.situation = sightOptions(s, catalogue);
            // The run matters from the second sight on, so the first block leaves it empty.
            if (e.run && k > 0)
                b.run = {"Course " + threeDigits(e.run->courseDegrees), "Speed " + std::to_string(e.run->speedKnots)};
            auto key = keyLines(s, catalogue);
            if (!key)
                return Result::refused(b.title + ": " + key.error);
            // Moves the lines out of the outcome, which is not read again after its error check.
            b.key = *std::move(key);
            auto computed = computedLines(s, catalogue);
            if (!computed)
                return Result::refused(b.title + ": " + computed.error);
            b.computed = *std::move(computed);
            b.truth = "True position " + positionText(s.truth);
            // The lines are carried to the last sight's time, so the fix belongs to that block
            // alone.
            if (e.run && k + 1 == e.sights.size()) {
                const auto fix = fixAnswer(e, catalogue);
                if (!fix)
                    return Result::refused(b.title + ": " + fix.error);
                b.fix = {"Fix " + positionText(fix->fix), "Fix error " + milesText(fix->errorMiles)};
                // The same sights worked again from the tables' assumed positions; kept apart from
                // the computed fix because rounding in the tables can give a different point and
                // error.
                const auto byTables = fixAnswer(e, catalogue, FixMethod::Tables);
                if (!byTables)
                    return Result::refused(b.title + ": " + byTables.error);
                b.tablesFix = {"Fix by the tables " + positionText(byTables->fix),
                               "Error " + milesText(byTables->errorMiles)};
            }
            blocks.push_back(std::move(b));
        }
    }
    return Result::ok(std::move(blocks));
}

std::string exercisesText(const std::vector<ExerciseBlock>& blocks)
{
    std::string text;
    for (const ExerciseBlock& b : blocks) {
        // Puts a blank line between blocks, with none before the first or after the last.
        if (!text.empty())
            text += '\n';
        const auto add = [&](const std::string& line) { text += line + '\n'; };
        add(b.title);
        for (const OptionLine& o : b.situation)
            add(optionLineText(o));
        // The run is printed before the key because it is part of what is given. Empty parts add
        // no lines. The computed and tablesFix parts stay in the block and are not printed here.
        for (const auto* part : {&b.run, &b.key})
            for (const std::string& line : *part)
                add(line);
        add(b.truth);
        for (const std::string& line : b.fix)
            add(line);
    }
    return text;
}

} // namespace exercises
