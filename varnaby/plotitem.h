// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot items as the sheet sees them: what it can lay a line off from, and the entry
// texts that take an item back. The items themselves and their text are plotline's.

#include <optional>
#include <QString>
#include "plotline/plotitem.h"

namespace varnaby {

// "Invalid Lat: " or "Invalid Lon: " with the value when a line cannot be laid off
// from this position (latitudes beyond 60 are off every sheet), nothing otherwise.
std::optional<QString> lineStartProblem(double lat, double lon);

// The entry texts that take an item back: degrees "000" and minutes "00.0" of the
// absolute value, the letter from the sign.
struct TakeBack {
    QString deg, min, nam;
};
TakeBack takeBackLat(double lat);
TakeBack takeBackLon(double lon);

} // namespace varnaby
