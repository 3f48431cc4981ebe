// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/evaluationcount.h"

namespace almanac {

namespace {
// Per thread, so that tests run side by side count their own work.
thread_local std::uint64_t evaluations = 0;
} // namespace

std::uint64_t almanacEvaluations() { return evaluations; }

void countAlmanacEvaluation() { ++evaluations; }

} // namespace almanac
