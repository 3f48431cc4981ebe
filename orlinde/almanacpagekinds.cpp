// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/almanacpagekinds.h"

#include <cstdlib>
#include <QCoreApplication>
#include "almanac/polaristables.h"
#include "almanac/reductiontable.h"
#include "orlinde/dailypageopenings.h"
#include "orlinde/print/dailypageprinter.h"
#include "orlinde/print/tableprinter.h"
#include "orlinde/tablepages.h"

namespace orlinde {

namespace {


using Result = almanac::Outcome<PageRequest>;

// The refusal message for the days field in readPageRequest() spells this limit out as 366, so a
// new value has to go into that text and its translations as well.
constexpr int mostDays = 366;

// Outcome errors are kept as std::string, so a translated sentence is converted here on its way
// into a refusal.
Result refused(const QString& why) { return Result::refused(why.toStdString()); }

// The sign becomes the letter and the number stays positive: -38 gives "38° S". The equator counts
// as north, "0° N".
QString latitudeText(int latitude)
{
    return QCoreApplication::translate("orlinde::AlmanacPages", "%1\u00b0 %2").arg(std::abs(latitude)).arg(latitude < 0 ? QCoreApplication::translate("orlinde::AlmanacPages", "S") : QCoreApplication::translate("orlinde::AlmanacPages", "N"));
}

// ---- the rows' summaries and drawings ----------------------------------------------

QString dailySummary(const PageRequest& r)
{
    // Rounds up, so a last opening may hold fewer than three days: 3 days make 1 opening, 4 make
    // 2, and 7 make (7 + 2) / 3 = 3. readPageRequest() has already seen to it that there is at
    // least one day.
    const int openings = (r.days + 2) / 3;
    const QString from = QString::asprintf("%04d-%02d-%02d", r.firstDate.year, r.firstDate.month, r.firstDate.day);
    if (openings == 1)
        return QCoreApplication::translate("orlinde::AlmanacPages", "1 opening of up to three days, a left and a right page, from %1").arg(from);
    return QCoreApplication::translate("orlinde::AlmanacPages", "%1 openings of up to three days, a left and a right page each, from %2").arg(openings).arg(from);
}

// When dailyPageOpenings() gives no result, nothing is printed and the answer is false.
bool drawDaily(platform::DrawingSurface& page, const PageRequest& r, const std::function<bool()>& newPage)
{
    const auto openings = dailyPageOpenings(QDate(r.firstDate.year, r.firstDate.month, r.firstDate.day), r.days);
    return openings && printDailyPages(page, *openings, newPage);
}

QString incrementsSummary(const PageRequest&)
{
    return QCoreApplication::translate("orlinde::AlmanacPages", "60 pages, a minute a page: the increments of its seconds and its v or d corrections");
}

bool drawIncrements(platform::DrawingSurface& page, const PageRequest&, const std::function<bool()>& newPage)
{
    return printTables(page, incrementsPages(), newPage);
}

QString altitudeSummary(const PageRequest&)
{
    // Counted once, on the first call, and kept: the window asks for the summary again at every
    // change of a field, and building all the tables each time only to count them would be waste.
    static const int tables = int(altitudePages().size());
    return QCoreApplication::translate("orlinde::AlmanacPages", "%1 tables: the Sun, the stars and planets, the dip, the Moon and the additional refraction").arg(tables);
}

bool drawAltitude(platform::DrawingSurface& page, const PageRequest&, const std::function<bool()>& newPage)
{
    return printTables(page, altitudePages(), newPage);
}

QString polarisSummary(const PageRequest& r)
{
    return QCoreApplication::translate("orlinde::AlmanacPages", "3 pages: a0, a1, a2 and the azimuth for %1, twelve columns of LHA Aries a page").arg(r.year);
}

// An empty list of pages for the year answers false here and never reaches printTables().
bool drawPolaris(platform::DrawingSurface& page, const PageRequest& r, const std::function<bool()>& newPage)
{
    const std::vector<PrintedTable> pages = polarisPages(r.year);
    return !pages.empty() && printTables(page, pages, newPage);
}

QString reductionSummary(const PageRequest& r)
{
    // The two latitudes may come in either order, and both ends count: 40 to 38 is |38 - 40| + 1 =
    // 3 latitudes, hence 1080 pages, and -2 to 2 is 5 across the equator.
    const int latitudes = std::abs(r.lastLatitude - r.firstLatitude) + 1;
    if (latitudes == 1)
        return QCoreApplication::translate("orlinde::AlmanacPages", "360 pages, an LHA a page, for latitude %1").arg(latitudeText(r.firstLatitude));
    return QCoreApplication::translate("orlinde::AlmanacPages", "%1 pages, an LHA a page, for the %2 latitudes %3 to %4")
        .arg(360 * latitudes)
        .arg(latitudes)
        .arg(latitudeText(r.firstLatitude), latitudeText(r.lastLatitude));
}

// The limits are handed on in the order they were typed, so the first may be the larger one.
bool drawReduction(platform::DrawingSurface& page, const PageRequest& r, const std::function<bool()>& newPage)
{
    return printReductionTables(page, r.firstLatitude, r.lastLatitude, newPage);
}

// The window uses its list index as an index into this table, so the order of the rows is the
// order of its list. A row with 0 for its inputs takes no field, and its request is then read
// without any refusal. The captions are only marked for translation here; whoever shows one has to
// translate it in the same context.
const PageKind kinds[] = {
    {"daily", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Daily pages"), unsigned(PageInput::Dates), dailySummary,
     drawDaily},
    {"increments", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Increments and corrections"), 0, incrementsSummary,
     drawIncrements},
    {"altitude", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Altitude correction tables"), 0, altitudeSummary,
     drawAltitude},
    {"polaris", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Polaris tables"), unsigned(PageInput::Year),
     polarisSummary, drawPolaris},
    {"reduction", QT_TRANSLATE_NOOP("orlinde::AlmanacPages", "Sight reduction tables"),
     unsigned(PageInput::Latitudes), reductionSummary, drawReduction},
};

// ---- reading the fields -------------------------------------------------------------

bool wholeNumber(const QString& text, int& value)
{
    // On text that is no whole number toInt() sets the value to 0, so the caller's previous value
    // is lost even when the answer is false. The range is left to the caller.
    bool read = false;
    value = text.trimmed().toInt(&read);
    return read;
}

// A latitude that reads passes through unchanged; a refusal gets the field's caption in front,
// since the parser cannot know which of the two latitude fields it was given.
almanac::Outcome<int> wholeLatitude(const QString& text, const QString& field)
{
    auto lat = almanac::parseTableLatitude(text.toStdString());
    if (!lat)
        lat.error = QCoreApplication::translate("orlinde::AlmanacPages", "%1: %2").arg(field, QString::fromStdString(lat.error)).toStdString();
    return lat;
}

} // namespace

// The span refers to a static table, so references to its rows stay valid for as long as the
// program runs.
std::span<const PageKind> pageKinds() { return kinds; }

// Checks the inputs in a fixed order and returns at the first one refused, so the user sees one
// problem at a time. Fields the kind does not take keep the defaults of PageRequest.
almanac::Outcome<PageRequest> readPageRequest(const PageKind& kind, const PageTexts& texts)
{
    PageRequest r;
    if (kind.takes(PageInput::Year)) {
        const auto year = almanac::parsePolarisYear(texts.year.toStdString());
        if (!year)
            return refused(QCoreApplication::translate("orlinde::AlmanacPages", "Year: %1").arg(QString::fromStdString(year.error)));
        r.year = *year;
    }
    if (kind.takes(PageInput::Latitudes)) {
        const auto from = wholeLatitude(texts.latFrom, QCoreApplication::translate("orlinde::AlmanacPages", "Latitude from"));
        if (!from)
            return Result::refused(from.error);
        // Both ends are set at once, so that a blank second field leaves a single latitude.
        r.firstLatitude = r.lastLatitude = *from;
        if (!texts.latTo.trimmed().isEmpty()) {
            const auto to = wholeLatitude(texts.latTo, QCoreApplication::translate("orlinde::AlmanacPages", "Latitude to"));
            if (!to)
                return Result::refused(to.error);
            r.lastLatitude = *to;
        }
    }
    if (kind.takes(PageInput::Dates)) {
        const auto date = almanac::parseDate(texts.firstDate.trimmed().toStdString());
        if (!date)
            return refused(QCoreApplication::translate("orlinde::AlmanacPages", "First date: %1").arg(QString::fromStdString(date.error)));
        r.firstDate = *date;
        // wholeNumber() has to come first, as it fills r.days for the two range tests after it.
        if (!wholeNumber(texts.days, r.days) || r.days < 1 || r.days > mostDays)
            return refused(QCoreApplication::translate("orlinde::AlmanacPages", "Days: a whole number of days from 1 to 366, not \"%1\"").arg(texts.days));
        // Julian days are whole and a half at 0 h: their difference is a whole number of days.
        const double daysLeft = almanac::julianDayAt0h(almanac::lastAlmanacDate) - almanac::julianDayAt0h(r.firstDate);
        // The first date is itself one of the days, hence days - 1: from 2100-12-30 one day is
        // left, so 2 days pass (1 > 1 is false) and 3 are refused (2 > 1). A first date after the
        // last day makes daysLeft negative and is refused even for 1 day. The message writes the
        // last date out, so it must change along with lastAlmanacDate.
        if (double(r.days - 1) > daysLeft)
            return refused(QCoreApplication::translate("orlinde::AlmanacPages", "Days: %1 days from %2 run past the almanac's last day, 2100-12-31")
                               .arg(r.days)
                               .arg(QString::fromStdString(almanac::formatDate(r.firstDate))));
    }
    return Result::ok(r);
}

} // namespace orlinde
