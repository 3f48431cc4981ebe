// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise set's printed pages (orlinde/print/exerciseprinter.h): first the class's
// part, each exercise's situation in words (the sight, body, date, UT, DR, Hs and the
// conditions, a fix's run), then the answer key on pages of its own: each sight's steps
// as the command prints them (by the tables for --reduce, computed for the noon and
// Polaris sights, which the tables do not take), the computed result and its line of
// position, the true position, and a fix's fix and its error, from the computed lines
// and from the tables' lines.

#include <vector>
#include "exercises/exercisetext.h"
#include "orlinde/print/exerciseprinter.h"

namespace orlinde {

std::vector<PrintedPart> exerciseParts(const std::vector<exercises::ExerciseBlock>& blocks);

} // namespace orlinde
