// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A critical table: the ranges of an argument over which every column's figure, rounded
// to 0.1′, stays the same. The argument is a whole number of its printed unit (tenths of
// an arc-minute of altitude, hundredths of a metre, tenths of a foot), swept one unit at
// a time; a line begins at the first argument where any column changes.

#include <functional>
#include <vector>

namespace almanac {

struct CriticalRow {
    long long from = 0;   // the figures hold from this argument
    long long to = 0;     // up to this one, where the next line begins (the last line: to it)
    std::vector<long long> tenths;   // one figure a column, tenths of an arc-minute
};

// The figures of every column at an argument, rounded; an empty vector where they cannot
// be worked out, which ends the table there.
using CriticalColumns = std::function<std::vector<long long>(long long argument)>;

// The lines for the arguments first to last (first ≤ last).
std::vector<CriticalRow> criticalTable(long long first, long long last, const CriticalColumns& columns);

// The line that holds `argument`: from ≤ argument < to (the last line takes its `to` as
// well); none outside the table.
const CriticalRow* criticalRowFor(const std::vector<CriticalRow>& rows, double argument);

} // namespace almanac
