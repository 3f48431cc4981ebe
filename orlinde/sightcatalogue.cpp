// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightcatalogue.h"

#include <QFile>
#include "platform/files/datafiles.h"

namespace orlinde {

// Loads the star catalogue on the first call into a function-local static and hands that same
// result, a failure included, to each later caller.
const almanac::Outcome<almanac::StarCatalogue>& shippedStarCatalogue()
{
    static const almanac::Outcome<almanac::StarCatalogue> catalogue = almanac::loadStarCatalogue(
        QFile::encodeName(platform::dataFilePath(QStringLiteral("orlinde"), QStringLiteral("stars.txt"))).toStdString());
    return catalogue;
}

} // namespace orlinde
