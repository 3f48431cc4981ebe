// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise set as blocks, one a sight (a fix's sights "4a", "4b", "4c"), and the set
// as text:
//
//   Exercise 4b
//   --reduce                    the situation, one option a line (exerciseoptions.h)
//   --body Sirius
//   ...
//   Course 045                  a fix's run since the sight before (its later sights)
//   Speed 12
//   GHA hour 255 28.5           the key: the command's own lines
//   ...
//   True position N 36 47.0, W 14 12.0
//   Fix N 36 47.1, W 14 11.9    a fix's last sight: the fix from the computed lines
//   Fix error 0.1 nm
//
// the blocks separated by an empty line, every line ended by a line feed. The text is a
// function of the set alone: the same set gives the same bytes.

#include <string>
#include <vector>
#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"
#include "exercises/exercisedraw.h"
#include "exercises/exerciseoptions.h"

namespace exercises {

struct ExerciseBlock {
    std::string title;
    std::vector<OptionLine> situation;   // the mode first
    std::vector<std::string> run;
    std::vector<std::string> key;
    std::string truth;
    std::vector<std::string> fix;
    // Not in the text: a --reduce sight's computed result from the DR (Hc, Zn, the
    // intercept) and its line of position as varnaby reads it, for the printed key.
    std::vector<std::string> computed;
    // Not in the text: a fix's last sight's fix from the tables' lines, "Fix by the
    // tables N 36 47.3, W 14 11.6" and "Error 0.3 nm", for the printed key.
    std::vector<std::string> tablesFix;
};

almanac::Outcome<std::vector<ExerciseBlock>> exerciseBlocks(const std::vector<Exercise>& set,
                                                             const almanac::StarCatalogue& catalogue);
std::string exercisesText(const std::vector<ExerciseBlock>& blocks);

} // namespace exercises
