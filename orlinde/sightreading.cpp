// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightreading.h"

#include <string>
#include <QCoreApplication>
#include "almanac/angleinput.h"
#include "almanac/civiltime.h"

namespace orlinde {

namespace {

// Parses the typed fields of a sight and works out as many figures as they allow. readSight reads
// each field on its own, with its own error, then follows a chain: the almanac entry gives the
// hour angle, that gives the reduction, and the corrected altitude set against it gives the
// intercept. Each link runs only when its inputs are there, so a partly filled form still shows
// partial figures. The request and the finished work are set together at the very end, and their
// presence tells callers that everything read.
std::string text(const QString& s) { return s.trimmed().toStdString(); }

// Reads `s` with `parse` into `out` unless it is empty (then `out` keeps its default);
// a refusal goes to `error`. True when `out` holds what the field says.
template <typename T, typename Parse>
bool readField(const QString& s, Parse parse, T& out, QString& error)
{
    // Blank counts as read, spaces included, so a caller that must know whether something was
    // typed has to test for it separately.
    if (s.trimmed().isEmpty())
        return true;
    const almanac::Outcome<T> v = parse(text(s));
    if (v)
        out = *v;
    else
        error = QString::fromStdString(v.error);
    // After a refusal out still holds its earlier value, so the result has to be checked before
    // out is used.
    return bool(v);
}

// Like readField, but the field must be filled.
template <typename T, typename Parse>
bool readRequired(const QString& s, Parse parse, T& out, QString& error, const char* missing)
{
    // Tested before readField, which would take a blank field as a success and leave the default
    // in place.
    if (s.trimmed().isEmpty()) {
        // The message arrives untranslated, only marked for translation at the call, and is looked
        // up here when it is needed.
        error = QCoreApplication::translate("orlinde::SightWindow", missing);
        return false;
    }
    return readField(s, parse, out, error);
}

// The disc the corrections take: from the almanac where the body has one, none needed
// for a star, Jupiter or Saturn (no SD, no HP), so that their Ho does not wait for a time.
std::optional<almanac::BodyDisc> discOf(const std::optional<almanac::Body>& body,
                                        const std::optional<almanac::AlmanacEntry>& entry)
{
    if (!body)
        return std::nullopt;
    if (entry)
        return almanac::bodyDisc(body->kind, *entry);
    // A body with neither semidiameter nor parallax gets a default disc, so a star's Ho can be
    // worked before any UT is typed. The Sun is left out by name and waits for its almanac entry.
    if (body->kind != almanac::BodyKind::Sun && !almanac::hasSemiDiameter(body->kind) &&
        !almanac::hasHorizontalParallax(body->kind))
        return almanac::BodyDisc{};
    return std::nullopt;
}

} // namespace

SightReading readSight(const SightTexts& t, const almanac::StarCatalogue& catalogue)
{
    SightReading r;
    almanac::SightRequest request;
    almanac::AlmanacRequest a;
    // The designed start texts are no refusal: the navigator has not got there yet.
    const bool bodyEntered = !t.body.trimmed().isEmpty();
    // The start text is compared after trimming and counts as nothing entered, so it leads to the
    // prompt and not to a parse error.
    const bool utEntered = !t.ut.trimmed().isEmpty() && t.ut.trimmed() != QLatin1String(utStartText);
    if (!bodyEntered || !utEntered)
        r.prompt = QCoreApplication::translate("orlinde::SightWindow", "Enter the body and UT in the diagram window");
    // bodyEntered has to come first: readField alone would report a blank body as read and leave
    // the default body in use.
    const bool bodyRead =
        bodyEntered && readField(t.body,
                                 [&](const std::string& s) {
                                     return almanac::findBody(s, catalogue, almanac::AriesUse::Refused);
                                 },
                                 a.body, r.error(SightField::Body));
    const bool utRead = utEntered && readField(t.ut, almanac::parseUt, a.instant.utSeconds, r.error(SightField::Ut));
    // Each field is read in a statement of its own, whatever became of the one before, so all
    // wrong fields are marked at once.
    const bool dateRead = readRequired(t.date, almanac::parseDate, a.instant.date, r.error(SightField::Date),
                                       QT_TRANSLATE_NOOP("orlinde::SightWindow", "type the date, such as 2026-12-20"));
    const bool latRead = readRequired(
        t.lat, [](const std::string& s) { return almanac::parseNorthSouth(s, "latitude"); }, request.latitudeDegrees,
        r.error(SightField::Lat), QT_TRANSLATE_NOOP("orlinde::SightWindow", "type the latitude, such as 38N"));
    const bool lonRead = readRequired(
        t.lon, [](const std::string& s) { return almanac::parseEastWest(s, "longitude"); },
        request.longitudeEastDegrees, r.error(SightField::Lon), QT_TRANSLATE_NOOP("orlinde::SightWindow", "type the longitude, such as 122W"));
    // Copied only now that body, UT and date have been parsed into a; an earlier copy would miss
    // them.
    request.almanac = a;

    almanac::SightConditions c;
    // Kept apart from sightRead, which is also true when Hs is blank.
    const bool withHs = !t.hs.trimmed().isEmpty();
    bool sightRead = readField(
        t.hs, [](const std::string& s) { return almanac::parseAngle(s, "Hs"); }, c.hsDegrees, r.error(SightField::Hs));
    // The &= runs its right side even when sightRead is already false, so later fields still get
    // their errors; && would skip them.
    sightRead &= readField(
        t.ic, [](const std::string& s) { return almanac::parseSignedMinutes(s, "index correction"); },
        c.indexCorrectionMinutes, r.error(SightField::Ic));
    // The blank test looks at the number alone, since the unit joined to it would make the text
    // non-empty and have a bare unit parsed as a height.
    if (!t.height.trimmed().isEmpty())
        sightRead &= readField(t.height.trimmed() + t.heightUnit, almanac::parseHeightOfEye, c.heightOfEyeMetres,
                               r.error(SightField::Height));
    sightRead &= readField(t.limb, almanac::parseLimb, c.limb, r.error(SightField::Limb));
    sightRead &= readField(t.temp, almanac::parseTemperature, c.temperatureC, r.error(SightField::Temp));
    sightRead &= readField(t.pressure, almanac::parsePressure, c.pressureHpa, r.error(SightField::Pressure));
    // Without an Hs the conditions are still checked above, but the request carries no sight,
    // which later stops a noon or Polaris latitude.
    if (withHs)
        request.sight = c;

    // Each figure as far as its own inputs read.
    if (bodyRead) {
        r.body = a.body;
        if (a.body.kind == almanac::BodyKind::Aries)
            r.workError = QCoreApplication::translate("orlinde::SightWindow", "Aries has no altitude to reduce");
    }
    // An earlier workError, as for Aries, stops the almanac lookup, so the first reason given is
    // not overwritten.
    if (bodyRead && utRead && dateRead && r.workError.isEmpty()) {
        const almanac::Outcome<almanac::AlmanacEntry> entry = almanac::almanacEntry(a.body, a.instant, catalogue);
        if (entry)
            r.entry = *entry;
        else
            r.workError = QString::fromStdString(entry.error);
    }
    // The hour angle needs the longitude but not the latitude, so it can show before the latitude
    // is typed.
    if (r.entry && lonRead)
        r.lhaDegrees = almanac::localHourAngle(r.entry->ghaDegrees, request.longitudeEastDegrees);
    // An hour angle exists only when there is an entry, so the entry can be read here without
    // another test.
    if (r.lhaDegrees && latRead) {
        const almanac::Outcome<almanac::Reduction> reduction =
            almanac::reduce(request.latitudeDegrees, r.entry->decDegrees, *r.lhaDegrees);
        if (reduction)
            r.reduction = *reduction;
        else
            r.workError = QString::fromStdString(reduction.error);
    }
    const std::optional<almanac::BodyDisc> disc = discOf(r.body, r.entry);
    // No position is asked for, so Ho can appear while the latitude or longitude is still wrong.
    if (withHs && sightRead && disc && r.workError.isEmpty()) {
        const almanac::Outcome<almanac::AltitudeCorrections> corrections = almanac::correctAltitude(c, *disc);
        if (corrections)
            r.corrections = *corrections;
        else
            r.workError = QString::fromStdString(corrections.error);
    }
    if (r.corrections && r.reduction)
        r.interceptMiles = almanac::interceptMiles(r.corrections->hoDegrees, r.reduction->hcDegrees);

    // Any field error holds back the request, even one in a field these figures did not use; the
    // figures found so far are still returned.
    for (const QString& e : r.errors)
        if (!e.isEmpty())
            return r;
    // Without an Hs the reduction is enough to finish; with one, the corrections must have
    // succeeded too.
    if (!r.prompt.isEmpty() || !r.workError.isEmpty() || !r.reduction || (withHs && !r.corrections))
        return r;
    r.request = request;
    r.work = almanac::SightWork{r.entry, *r.reduction, r.corrections, r.interceptMiles};
    return r;
}

std::optional<double> boxDegrees(const QString& text)
{
    // The minus is taken off before parsing and put back after, so the parser sees only the size:
    // "-12" is read as 12 and returned as -12.
    QString t = text.trimmed();
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative)
        t = t.mid(1);
    const almanac::Outcome<double> v = almanac::parseAngle(t.toStdString(), "box");
    // The empty test turns away a blank box and a lone minus, whatever the parser makes of an
    // empty text.
    if (!v || t.isEmpty())
        return std::nullopt;
    return negative ? -*v : *v;
}

} // namespace orlinde
