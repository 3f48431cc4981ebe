// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/timetext.h"

#include <QRegularExpression>
#include "sphere/angletext.h"
#include "sphere/geometry.h"

namespace sphere {

// Turns the longitude and UT texts into numbers: a signed east longitude, and hours since midnight
// or no value.
float eastLongitude(const QString& lon)
{
    const double n = angleNumber(lon);
    return toFloatAngle(isWest(lon) ? -n : n);
}

std::optional<double> utHours(const QString& ut)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const QRegularExpressionMatch m = pattern.match(ut.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int sec = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // The pattern limits only the digit count, so 24:00 and 12:75 get this far and are turned away
    // here.
    if (h > 23 || min > 59 || sec > 59)
        return std::nullopt;
    // 06:30:36 gives 6 + 0.5 + 0.01 = 6.51.
    return h + min / 60.0 + sec / 3600.0;
}

} // namespace sphere
