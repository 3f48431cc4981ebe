// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the time diagram reads besides the angles of angletext.h.

#include <optional>
#include <QString>

namespace sphere {

// East longitude, degrees: minus the number when the text ends in W (or w), plus the
// number otherwise; a longitude without a letter is east, as its scroll bar reads it.
float eastLongitude(const QString& lon);

// A time of day "H:MM" or "H:MM:SS" (H 0 to 23, M and S 0 to 59, one or two digits
// for H, two for M and S, blanks at either end ignored) as hours since midnight;
// none for anything else ("hh:mm:ss", "24:00", "12:5").
std::optional<double> utHours(const QString& ut);

} // namespace sphere
