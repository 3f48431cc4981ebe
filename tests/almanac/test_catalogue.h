// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The star catalogue the program ships (almanac/stars.txt), read once for a test process.

#include "almanac/starcatalogue.h"

namespace almanactest {

inline const almanac::StarCatalogue& catalogue()
{
    static const almanac::StarCatalogue c = *almanac::loadStarCatalogue(ALMANAC_STARS_PATH);
    return c;
}

} // namespace almanactest
