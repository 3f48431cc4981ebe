// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightreading.h"

#include <string>
#include "almanac/angleinput.h"
#include "almanac/civiltime.h"

namespace orlinde {

namespace {

// Reads the window's texts into a sight request and works it. Each field is parsed by itself and
// leaves its refusal in its own slot, so one pass reports all the faulty fields. The sight is
// worked only when every slot is empty, and a refusal at that later stage goes to `workError`
// instead.
std::string text(const QString& s) { return s.trimmed().toStdString(); }

// Reads `s` with `parse` into `out` unless it is empty (then `out` keeps its default);
// a refusal goes to `error`.
template <typename T, typename Parse>
void readField(const QString& s, Parse parse, T& out, QString& error)
{
    if (s.trimmed().isEmpty())
        return;
    const almanac::Outcome<T> v = parse(text(s));
    if (v)
        out = *v;
    else
        error = QString::fromStdString(v.error);
}

// Like readField, but the field must be filled.
template <typename T, typename Parse>
void readRequired(const QString& s, Parse parse, T& out, QString& error, const char* missing)
{
    if (s.trimmed().isEmpty())
        error = QString::fromUtf8(missing);
    else
        readField(s, parse, out, error);
}

} // namespace

SightReading readSight(const SightTexts& t, const almanac::StarCatalogue& catalogue)
{
    using almanac::Outcome;
    SightReading r;
    almanac::SightRequest request;
    almanac::AlmanacRequest a;
    readRequired(t.body, [&](const std::string& s) { return almanac::findBody(s, catalogue, almanac::AriesUse::Refused); },
                 a.body, r.error(SightField::Body), "pick a body in the Body box");
    readRequired(t.ut, almanac::parseUt, a.instant.utSeconds, r.error(SightField::Ut), "type the UT, such as 12:00:00");
    readRequired(t.date, almanac::parseDate, a.instant.date, r.error(SightField::Date),
                 "type the date, such as 2026-12-20");
    readRequired(t.lat, [](const std::string& s) { return almanac::parseNorthSouth(s, "latitude"); },
                 request.latitudeDegrees, r.error(SightField::Lat), "type the latitude, such as 38N");
    readRequired(t.lon, [](const std::string& s) { return almanac::parseEastWest(s, "longitude"); },
                 request.longitudeEastDegrees, r.error(SightField::Lon), "type the longitude, such as 122W");
    request.almanac = a;

    almanac::SightConditions c;
    // Only a filled Hs puts the conditions into the request. The other fields are read either way,
    // so a faulty temperature stops the sight even without an Hs.
    const bool withHs = !t.hs.trimmed().isEmpty();
    readField(t.hs, [](const std::string& s) { return almanac::parseAngle(s, "Hs"); }, c.hsDegrees,
              r.error(SightField::Hs));
    readField(t.ic, [](const std::string& s) { return almanac::parseSignedMinutes(s, "index correction"); },
              c.indexCorrectionMinutes, r.error(SightField::Ic));
    // The number and the unit box are joined, "3" and "m" giving "3m". The number is tested first,
    // because the joined text would be the bare unit and no longer count as empty.
    if (!t.height.trimmed().isEmpty())
        readField(t.height.trimmed() + t.heightUnit, almanac::parseHeightOfEye, c.heightOfEyeMetres,
                  r.error(SightField::Height));
    readField(t.limb, almanac::parseLimb, c.limb, r.error(SightField::Limb));
    readField(t.temp, almanac::parseTemperature, c.temperatureC, r.error(SightField::Temp));
    readField(t.pressure, almanac::parsePressure, c.pressureHpa, r.error(SightField::Pressure));
    if (withHs)
        request.sight = c;

    // One refusal is enough to return with the request and the work both unset.
    for (const QString& e : r.errors)
        if (!e.isEmpty())
            return r;
    // Stored before the work is tried, so a refused work still leaves the request filled.
    r.request = request;
    const Outcome<almanac::SightWork> work = almanac::workSight(request, catalogue);
    if (work)
        r.work = *work;
    else
        r.workError = QString::fromStdString(work.error);
    return r;
}

std::optional<double> boxDegrees(const QString& text)
{
    // The sign is taken off before parsing and put back on the whole value, so the minutes count
    // away from zero: "-24 30" gives -24.5, not -23.5.
    QString t = text.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t = t.mid(1);
    const almanac::Outcome<double> v = almanac::parseAngle(t.toStdString(), "box");
    // The test for empty text also catches a lone "-", of which nothing is left once the sign is
    // gone.
    if (!v || t.isEmpty())
        return std::nullopt;
    return negative ? -*v : *v;
}

} // namespace orlinde
