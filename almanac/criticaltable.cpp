// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/criticaltable.h"

#include <algorithm>

namespace almanac {

// Builds a critical table by stepping the argument and merging equal neighbours, and finds the
// line for an argument by binary search, which relies on the line ends rising as the sweep leaves
// them.
std::vector<CriticalRow> criticalTable(long long first, long long last, const CriticalColumns& columns)
{
    std::vector<CriticalRow> rows;
    for (long long a = first; a <= last; ++a) {
        std::vector<long long> figures = columns(a);
        if (figures.empty())
            break;
        if (!rows.empty() && rows.back().tenths == figures) {
            rows.back().to = a;
            continue;
        }
        if (!rows.empty())
            rows.back().to = a;
        rows.push_back({a, a, std::move(figures)});
    }
    return rows;
}

const CriticalRow* criticalRowFor(const std::vector<CriticalRow>& rows, double argument)
{
    // The negated >= turns away a NaN argument too.
    if (rows.empty() || !(argument >= double(rows.front().from)) || argument > double(rows.back().to))
        return nullptr;
    // The first line whose end lies beyond the argument.
    const auto it = std::upper_bound(rows.begin(), rows.end(), argument,
                                     [](double a, const CriticalRow& r) { return a < double(r.to); });
    return it == rows.end() ? &rows.back() : &*it;
}

} // namespace almanac
