// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/plannerreading.h"

#include <cmath>
#include <string>
#include <QCoreApplication>
#include "almanac/angleinput.h"

namespace orlinde {

namespace {


// Reads the filled field `s` with `parse` into `out`; the refusal, or `missing` for an
// empty field, goes to `error`.
template <typename T, typename Parse>
void readRequired(const QString& s, Parse parse, std::optional<T>& out, QString& error, const char* missing)
{
    // A field of blanks counts as empty. On either refusal `out` keeps no value, so a field has a
    // value or a refusal, never both.
    if (s.trimmed().isEmpty()) {
        error = QCoreApplication::translate("orlinde::PlannerWindow", missing);
        return;
    }
    const almanac::Outcome<T> v = parse(s.trimmed().toStdString());
    if (v)
        out = *v;
    else
        error = QString::fromStdString(v.error);
}

// A whole number of hours with an optional sign, within the zone descriptions.
almanac::Outcome<int> parseZone(const std::string& text)
{
    const QString s = QString::fromStdString(text);
    bool whole = false;
    const int hours = s.toInt(&whole);
    // The flag is needed because toInt gives 0 for text it can't read, and 0 is a valid zone. "+5"
    // and "-5" read, while "5.5" and "13" are refused.
    if (!whole || hours < lowestZoneDescription || hours > highestZoneDescription)
        return almanac::Outcome<int>::refused(
            QCoreApplication::translate("orlinde::PlannerWindow", "the zone description is a whole number of hours from -12 to +12, such as +1 for 15\u00b0 W")
                .toStdString());
    return almanac::Outcome<int>::ok(hours);
}

} // namespace

PlannerReading readPlanner(const PlannerTexts& t)
{
    PlannerReading r;
    // Hands out the reading's own slot by reference, so readRequired writes each refusal in place.
    // Each field is read whatever the others gave, so several can be refused at once.
    const auto error = [&r](PlannerField f) -> QString& { return r.errors[std::size_t(f)]; };
    readRequired(t.date, almanac::parseDate, r.date, error(PlannerField::Date), "type the date, such as 2027-03-20");
    readRequired(
        t.lat, [](const std::string& s) { return almanac::parseNorthSouth(s, "latitude"); }, r.latitudeDegrees,
        error(PlannerField::Lat), "type the latitude, such as 50N");
    readRequired(
        t.lon, [](const std::string& s) { return almanac::parseEastWest(s, "longitude"); }, r.longitudeEastDegrees,
        error(PlannerField::Lon), "type the longitude, such as 15W");
    readRequired(t.zone, parseZone, r.zoneHours, error(PlannerField::Zone), "type the zone description, such as +1");
    readRequired(t.time, almanac::parseUt, r.utSeconds, error(PlannerField::Time), "type the UT, such as 19:04");
    return r;
}

std::optional<int> zoneDescriptionOf(double longitudeEastDegrees)
{
    // The bound keeps the quotient within ±12 and keeps NaN away from lround. For 20° W, -20 / 15
    // = -1.33 rounds to -1, and the sign change gives +1.
    if (!std::isfinite(longitudeEastDegrees) || std::fabs(longitudeEastDegrees) > 180.0)
        return std::nullopt;
    // Within ±12 by the check above.
    return int(-std::lround(longitudeEastDegrees / 15.0));
}

QString zoneText(int zoneHours)
{
    if (zoneHours == 0)
        return QStringLiteral("0");
    // QString::number writes the minus itself, so only the plus is added. parseZone reads both
    // forms back.
    return (zoneHours > 0 ? QStringLiteral("+") : QString()) + QString::number(zoneHours);
}

QString plannerTimeText(double utSeconds)
{
    constexpr long long lastMinute = 24 * 60 - 1;
    const double minutes = std::isfinite(utSeconds) ? std::round(utSeconds / 60.0) : 0.0;
    // The limits are applied while the value is still a double, so a huge one can't overflow the
    // cast. 86380 s is 1439.67 minutes, rounds to 1440 and is held to 1439, shown as 23:59.
    const long long m = minutes < 0.0 ? 0 : minutes > double(lastMinute) ? lastMinute : (long long)(minutes);
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

} // namespace orlinde
