// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/dailypageopenings.h"

#include "orlinde/sightcatalogue.h"

namespace orlinde {

almanac::Outcome<std::vector<almanac::DailyOpening>> dailyPageOpenings(const QDate& from, int days)
{
    using Result = almanac::Outcome<std::vector<almanac::DailyOpening>>;
    // Tested first, because an invalid QDate gives 0 for year, month and day.
    if (!from.isValid())
        return Result::refused("the first day is not a date");
    const auto& catalogue = shippedStarCatalogue();
    if (!catalogue)
        return Result::refused(catalogue.error);
    // The range of the day and the count are not tested here; a refusal by dailyOpenings is
    // returned as it is.
    return almanac::dailyOpenings({from.year(), from.month(), from.day()}, days, *catalogue);
}

} // namespace orlinde
