// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The star catalogue that ships beside the program (stars.txt), read once per run and
// shared by the command line and the Sight window.

#include "almanac/outcome.h"
#include "almanac/starcatalogue.h"

namespace orlinde {

// The catalogue, or why it could not be read (naming the file). Needs the application
// to exist: the file is looked for beside the executable first.
const almanac::Outcome<almanac::StarCatalogue>& shippedStarCatalogue();

} // namespace orlinde
