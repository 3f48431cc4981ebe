// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightkind.h"

#include <cmath>
#include <string>
#include <QCoreApplication>
#include "almanac/almanactext.h"
#include "almanac/angleinput.h"
#include "almanac/dayeventlines.h"

namespace orlinde {

namespace {

// Works a sight of one of three kinds from its field texts, then words the result as a line of
// position and as a latitude read-out. workKindSight runs in a fixed order: it overrides the body,
// and for noon the UT, in its own copy of the texts, has readSight parse and reduce them, and last
// adds a latitude from the parsed request. lineOfPosition and latitudeText only read that finished
// KindSight, so they can be called again at no cost to its state.
QString text(const std::string& s) { return QString::fromStdString(s); }

// The passage of the Sun on the texts' date at their longitude, when both read.
std::optional<almanac::DayEvent> noonPassage(const SightTexts& t, std::optional<double> drLatitude)
{
    // A date or longitude that does not read ends the search without a message, because readSight
    // parses the same texts later and records the error beside the field.
    const almanac::Outcome<almanac::CivilDate> date = almanac::parseDate(t.date.trimmed().toStdString());
    const almanac::Outcome<double> lon = almanac::parseEastWest(t.lon.trimmed().toStdString(), "longitude");
    if (!date || !lon)
        return std::nullopt;
    almanac::NoonSightRequest request;
    request.date = *date;
    request.longitudeEastDegrees = *lon;
    // An unread latitude goes on as none and does not stop the search here.
    request.drLatitudeDegrees = drLatitude;
    const almanac::Outcome<almanac::NoonSightWork> work = almanac::workNoonSight(request);
    // Only a passage whose state is At is handed on, so the caller can use its minute without
    // testing the state again.
    if (!work || work->passage.state != almanac::EventState::At)
        return std::nullopt;
    return work->passage;
}

void workNoonLatitude(KindSight& s)
{
    const SightReading& r = s.reading;
    // The request exists only once every field has read, and it holds a sight only when an Hs was
    // typed. Before that the latitude stays empty with no error, which latitudeText tells apart
    // from a refusal.
    if (!r.request || !r.request->sight || !r.request->almanac)
        return;
    almanac::NoonSightRequest request;
    request.date = r.request->almanac->instant.date;
    request.longitudeEastDegrees = r.request->longitudeEastDegrees;
    request.drLatitudeDegrees = r.request->latitudeDegrees;
    request.sight = r.request->sight;
    const almanac::Outcome<almanac::NoonSightWork> work = almanac::workNoonSight(request);
    if (!work) {
        s.latitude.error = text(work.error);
        return;
    }
    s.latitude.latitudeDegrees = work->latitudeDegrees;
    // The bearing is kept as an azimuth so that lineOfPosition can pass it to the same formatter
    // as an intercept sight's Zn.
    s.latitude.azimuthDegrees = work->bearing == almanac::MeridianBearing::North ? 0.0 : 180.0;
}

void workPolarisLatitude(KindSight& s, const almanac::StarCatalogue& catalogue)
{
    const SightReading& r = s.reading;
    if (!r.request || !r.request->sight || !r.request->almanac)
        return;
    almanac::PolarisSightRequest request;
    request.instant = r.request->almanac->instant;
    request.longitudeEastDegrees = r.request->longitudeEastDegrees;
    request.sight = *r.request->sight;
    request.drLatitudeDegrees = r.request->latitudeDegrees;
    const almanac::Outcome<almanac::PolarisSightWork> work = almanac::workPolarisSight(request, catalogue);
    if (!work) {
        s.latitude.error = text(work.error);
        return;
    }
    s.latitude.latitudeDegrees = work->latitudeDegrees;
    // Polaris is taken as bearing exactly north, so the line drawn from this azimuth is the
    // parallel of the latitude found.
    s.latitude.azimuthDegrees = 0.0;
}

} // namespace

const QStringList& sightKindNames()
{
    // The place in this list is the enum's value: 0 Intercept, 1 Noon, 2 Polaris. The two lookups
    // below cast between them, so a new kind must go in at the same place in both.
    static const QStringList names{QStringLiteral("Intercept"), QStringLiteral("Noon"), QStringLiteral("Polaris")};
    return names;
}

std::optional<SightKind> sightKindNamed(const QString& name)
{
    // indexOf compares case and gives -1 without a match, so "Noon" becomes SightKind(1) and
    // "noon" becomes none.
    const qsizetype k = sightKindNames().indexOf(name);
    if (k < 0)
        return std::nullopt;
    return SightKind(k);
}

QString sightKindName(SightKind kind) { return sightKindNames().at(qsizetype(kind)); }

KindSight workKindSight(SightKind kind, SightTexts texts, const almanac::StarCatalogue& catalogue)
{
    KindSight s;
    s.kind = kind;
    if (kind == SightKind::Noon) {
        texts.body = QStringLiteral("Sun");
        const almanac::Outcome<double> dr = almanac::parseNorthSouth(texts.lat.trimmed().toStdString(), "latitude");
        // When no passage is found the UT text stays as typed, and readSight judges it like that
        // of any other sight.
        if (const std::optional<almanac::DayEvent> passage = noonPassage(texts, dr ? std::optional(*dr) : std::nullopt)) {
            s.passageMinute = passage->minute;
            // The formatter takes seconds: minute 728 becomes 43680, which is 12:08 UT. The result
            // goes back in as text because readSight parses the UT field again.
            texts.ut = text(almanac::formatUt(double(passage->minute) * 60.0));
        }
    } else if (kind == SightKind::Polaris) {
        texts.body = QStringLiteral("Polaris");
    }
    // The texts are stored after the overrides, so anything that reads them, such as the log's
    // ordering by UT, sees the passage and not the typed time.
    s.texts = texts;
    s.reading = readSight(texts, catalogue);
    if (kind == SightKind::Noon)
        workNoonLatitude(s);
    else if (kind == SightKind::Polaris)
        workPolarisLatitude(s, catalogue);
    return s;
}

std::optional<QString> lineOfPosition(const KindSight& s)
{
    const SightReading& r = s.reading;
    if (!r.request)
        return std::nullopt;
    std::string line;
    if (s.kind == SightKind::Intercept) {
        // Without an Hs the reduction may be done but there is no intercept, hence no line.
        if (!r.work || !r.work->interceptMiles)
            return std::nullopt;
        line = almanac::formatLineOfPosition(*r.work->interceptMiles, r.work->reduction.znDegrees,
                                             r.request->latitudeDegrees, r.request->longitudeEastDegrees);
    } else {
        if (!s.latitude.latitudeDegrees)
            return std::nullopt;
        line = almanac::formatLineOfPosition(0.0, s.latitude.azimuthDegrees, *s.latitude.latitudeDegrees,
                                             r.request->longitudeEastDegrees);
    }
    // The formatter's "?" is turned into none here, so callers have one test to make and that mark
    // is not copied as a line.
    if (line == "?")
        return std::nullopt;
    return text(line);
}

QString latitudeText(const KindSight& s)
{
    if (s.kind == SightKind::Intercept)
        return {};
    // A refusal takes the place of the whole read-out, the noon passage included.
    if (!s.latitude.error.isEmpty())
        return s.latitude.error;
    // The passage stands before the Hs is taken: it is the time to be on deck.
    const QString passage = s.kind == SightKind::Noon && s.passageMinute
                                ? text(almanac::formatUt(double(*s.passageMinute) * 60.0)).left(5)
                                : QString();
    // The passage was cut to its first five characters, hours and minutes. With no latitude yet, a
    // noon sight shows it alone, while a Polaris sight shows nothing.
    if (!s.latitude.latitudeDegrees)
        return passage.isEmpty() ? QString()
                                 : QCoreApplication::translate("orlinde::SightWindow", "noon %1 UT").arg(passage);
    const QString latitude = text(almanac::formatDeclination(*s.latitude.latitudeDegrees));
    if (passage.isEmpty())
        return latitude;
    return QCoreApplication::translate("orlinde::SightWindow", "%1 (noon %2 UT)").arg(latitude, passage);
}

} // namespace orlinde
