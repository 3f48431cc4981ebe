// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/dailypagesheets.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include "almanac/almanactext.h"
#include "almanac/dailypagelines.h"
#include "almanac/dayeventlines.h"
#include "orlinde/dailypagecells.h"

namespace orlinde {

namespace {


// The planets' headings, in the almanac's order of DailyPlanet.
const char* const planetHeadings[almanac::dailyPlanetCount] = {
    QT_TRANSLATE_NOOP("orlinde::DailyPages", "Venus"), QT_TRANSLATE_NOOP("orlinde::DailyPages", "Mars"),
    QT_TRANSLATE_NOOP("orlinde::DailyPages", "Jupiter"), QT_TRANSLATE_NOOP("orlinde::DailyPages", "Saturn")};
QString q(const std::string& s) { return QString::fromStdString(s); }
QString angle(double degrees) { return q(almanac::formatAngle360(degrees)); }
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QDate qdate(const almanac::CivilDate& d) { return QDate(d.year, d.month, d.day); }
// The default QLocale writes the weekday, so the label follows the locale set for the program.
QString dayLabel(const almanac::CivilDate& d) { return QLocale().toString(qdate(d), QStringLiteral("ddd d")); }

// A grid filled cell by cell, rows added as they are reached.
class Grid {
public:
    explicit Grid(DailySheet& sheet) : sheet_(sheet) {}
    // Cells may be set in any order: missing rows and cells are added blank, and a second set of
    // the same cell replaces the first. The column is not compared with the sheet's headings, so
    // the caller must keep the two in step.
    void set(std::size_t row, std::size_t column, const QString& text)
    {
        while (sheet_.rows.size() <= row)
            sheet_.rows.emplace_back();
        QStringList& cells = sheet_.rows[row];
        // Setting column 5 of an empty row adds six blanks, then fills the last one. Rows
        // therefore differ in length, as DailySheet allows.
        while (std::size_t(cells.size()) <= column)
            cells << QString();
        cells[qsizetype(column)] = text;
    }

private:
    // Held by reference, so the sheet must outlive the grid; what is set goes straight into its
    // rows.
    DailySheet& sheet_;
};

QString openingTitle(const almanac::DailyOpening& o)
{
    QStringList days;
    for (const almanac::DailyDay& d : o.days)
        days << QLocale().toString(qdate(d.date), QStringLiteral("d MMMM yyyy (ddd)"));
    return days.join(QStringLiteral(", "));
}

// Day d has its name in row d * 25 and hour h in row d * 25 + 1 + h, so 06 h of the second day is
// row 25 + 1 + 6 = 32. The hour column, the bodies' columns and the foot all count by this, and a
// change here moves them together.
constexpr std::size_t rowsPerDay = 25;   // the day's name, then its 24 hours

// The hours of every day down the UT column, each day under its name.
void hourColumn(Grid& grid, const almanac::DailyOpening& o)
{
    for (std::size_t d = 0; d < o.days.size(); ++d) {
        grid.set(d * rowsPerDay, 0, dayLabel(o.days[d].date));
        // The + 1 steps over the row that holds the day's name.
        for (int h = 0; h < 24; ++h)
            grid.set(d * rowsPerDay + 1 + std::size_t(h), 0, twoDigits(h));
    }
}

// A body's hourly GHA and declination down two columns.
template <typename Place>
void placeColumns(Grid& grid, const almanac::DailyOpening& o, std::size_t ghaColumn, std::size_t decColumn,
                  const Place& place)
{
    for (std::size_t d = 0; d < o.days.size(); ++d) {
        // A new list for each day makes declinationColumn start afresh, which puts the hemisphere
        // letter back at 00 h even when the day before ended in the same hemisphere.
        std::vector<double> decs;
        for (int h = 0; h < 24; ++h) {
            // `place` must return the pair as GHA first, then declination; both are plain doubles,
            // so a swapped pair would still compile.
            const auto [gha, dec] = place(o.days[d].hours[std::size_t(h)]);
            grid.set(d * rowsPerDay + 1 + std::size_t(h), ghaColumn, angle(gha));
            decs.push_back(dec);
        }
        // The declinations are gathered first and written in a second pass, since whether a cell
        // shows its letter depends on the hour above it.
        const std::vector<QString> cells = declinationColumn(decs);
        for (std::size_t h = 0; h < cells.size(); ++h)
            grid.set(d * rowsPerDay + 1 + h, decColumn, cells[h]);
    }
}

} // namespace

DailySheet leftDailySheet(const almanac::DailyOpening& o)
{
    DailySheet sheet;
    sheet.title = openingTitle(o);
    // The order in which columns are added fixes the numbers used further down: UT is 0, Aries is
    // 1, and planet p takes 2 + 2p for its GHA and 3 + 2p for its declination. A column put in
    // before the planets would shift all of these.
    sheet.columns = {{QString(), QCoreApplication::translate("orlinde::DailyPages", "UT")}, {QCoreApplication::translate("orlinde::DailyPages", "Aries"), QCoreApplication::translate("orlinde::DailyPages", "GHA"), false, ColumnGap::Body}};
    for (const char* planet : planetHeadings) {
        sheet.columns.push_back({QCoreApplication::translate("orlinde::DailyPages", planet), QCoreApplication::translate("orlinde::DailyPages", "GHA"), false, ColumnGap::Body});
        sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "Dec")});
    }
    // Taken from the size before the star columns are added, so it is the index of the first of
    // them: 2 + 2 * 4 = 10 with four planets.
    const std::size_t starColumn = sheet.columns.size();
    sheet.columns.push_back({QCoreApplication::translate("orlinde::DailyPages", "Stars"), QCoreApplication::translate("orlinde::DailyPages", "Name"), true, ColumnGap::Table});
    sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "SHA")});
    sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "Dec")});

    Grid grid(sheet);
    hourColumn(grid, o);
    // Aries has a GHA but no declination, so its column is filled here and not by placeColumns.
    for (std::size_t d = 0; d < o.days.size(); ++d)
        for (int h = 0; h < 24; ++h)
            grid.set(d * rowsPerDay + 1 + std::size_t(h), 1, angle(o.days[d].hours[std::size_t(h)].ghaAries));
    // Jupiter, with p = 2, fills columns 6 and 7.
    for (std::size_t p = 0; p < std::size_t(almanac::dailyPlanetCount); ++p)
        placeColumns(grid, o, 2 + 2 * p, 3 + 2 * p, [p](const almanac::DailyHour& h) {
            return std::pair{h.planets[p].gha, h.planets[p].dec};
        });

    // The middle day's feet under the hours.
    const std::size_t foot = o.days.size() * rowsPerDay + 1;
    // The days end at row size * 25 - 1, and the foot starts one row further on to leave a blank
    // row: with three days, row 75 is blank and the foot begins at 76. `middle` indexes the
    // opening's days, so it must be less than their number.
    grid.set(foot, 0, dayLabel(o.days[o.middle].date));
    grid.set(foot + 1, 0, QCoreApplication::translate("orlinde::DailyPages", "v  d"));
    grid.set(foot + 2, 0, QCoreApplication::translate("orlinde::DailyPages", "Mag"));
    grid.set(foot + 3, 0, QCoreApplication::translate("orlinde::DailyPages", "SHA"));
    grid.set(foot + 4, 0, QCoreApplication::translate("orlinde::DailyPages", "Mer. Pass."));
    // Aries has a figure in this row of the foot alone; its cells beside v and d, magnitude and
    // SHA stay blank.
    grid.set(foot + 4, 1, eventCell(o.ariesMeridianPassage));
    for (std::size_t p = 0; p < o.planets.size(); ++p) {
        const almanac::PlanetFoot& f = o.planets[p];
        // v stands under the planet's GHA and d under its declination, the figures they correct;
        // the rest of the foot uses the GHA column.
        grid.set(foot + 1, 2 + 2 * p, vCell(f.v));
        grid.set(foot + 1, 3 + 2 * p, dCell(f.d));
        // The magnitude is optional and prints the "--" mark when absent. vCell keeps a minus
        // sign, which a bright planet's magnitude needs.
        grid.set(foot + 2, 2 + 2 * p, f.magnitude ? vCell(*f.magnitude) : noEventMark);
        grid.set(foot + 3, 2 + 2 * p, angle(f.sha));
        grid.set(foot + 4, 2 + 2 * p, eventCell(f.meridianPassage));
    }
    // The stars start at row 0, beside the first day's name, and run down independently of the
    // hours.
    for (std::size_t s = 0; s < o.stars.size(); ++s) {
        grid.set(s, starColumn, q(o.stars[s].name));
        grid.set(s, starColumn + 1, angle(o.stars[s].sha));
        // Formatted directly and not through declinationColumn, so each star carries its own
        // hemisphere letter whatever the star above it has.
        grid.set(s, starColumn + 2, q(almanac::formatDeclination(o.stars[s].dec)));
    }
    return sheet;
}

DailySheet rightDailySheet(const almanac::DailyOpening& o)
{
    DailySheet sheet;
    sheet.title = openingTitle(o);
    sheet.columns = {{QString(), QCoreApplication::translate("orlinde::DailyPages", "UT")},
                     {QCoreApplication::translate("orlinde::DailyPages", "Sun"), QCoreApplication::translate("orlinde::DailyPages", "GHA"), false, ColumnGap::Body},
                     {QString(), QCoreApplication::translate("orlinde::DailyPages", "Dec")},
                     {QCoreApplication::translate("orlinde::DailyPages", "Moon"), QCoreApplication::translate("orlinde::DailyPages", "GHA"), false, ColumnGap::Body},
                     {QString(), QCoreApplication::translate("orlinde::DailyPages", "v")},
                     {QString(), QCoreApplication::translate("orlinde::DailyPages", "Dec")},
                     {QString(), QCoreApplication::translate("orlinde::DailyPages", "d")},
                     {QString(), QCoreApplication::translate("orlinde::DailyPages", "HP")}};
    // The eight columns above are 0 to 7, so `lat` is 8. The six Sun events follow in 9 to 14, and
    // the moonrise columns begin at 15.
    const std::size_t lat = sheet.columns.size();
    sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "Lat."), false, ColumnGap::Table});
    sheet.columns.push_back({QCoreApplication::translate("orlinde::DailyPages", "Twilight"), QCoreApplication::translate("orlinde::DailyPages", "Naut."), false, ColumnGap::Body});
    sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "Civil")});
    sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "Sunrise")});
    sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "Sunset")});
    sheet.columns.push_back({QCoreApplication::translate("orlinde::DailyPages", "Twilight"), QCoreApplication::translate("orlinde::DailyPages", "Civil")});
    sheet.columns.push_back({QString(), QCoreApplication::translate("orlinde::DailyPages", "Naut.")});
    const std::size_t moonrise = sheet.columns.size();
    // One column for each day of the opening, with the day of the month as its lower heading. The
    // upper heading and the wider gap go to the first alone, so the group reads as one block.
    for (std::size_t d = 0; d < o.days.size(); ++d)
        sheet.columns.push_back({d == 0 ? QCoreApplication::translate("orlinde::DailyPages", "Moonrise") : QString(), QString::number(o.days[d].date.day), false,
                                 d == 0 ? ColumnGap::Body : ColumnGap::Figure});
    // With three days the moonrises take columns 15 to 17 and the moonsets 18 to 20. A short last
    // opening has fewer of both, which is why the start is taken from the size.
    const std::size_t moonset = sheet.columns.size();
    for (std::size_t d = 0; d < o.days.size(); ++d)
        sheet.columns.push_back({d == 0 ? QCoreApplication::translate("orlinde::DailyPages", "Moonset") : QString(), QString::number(o.days[d].date.day), false,
                                 d == 0 ? ColumnGap::Body : ColumnGap::Figure});

    Grid grid(sheet);
    hourColumn(grid, o);
    placeColumns(grid, o, 1, 2, [](const almanac::DailyHour& h) { return std::pair{h.sun.gha, h.sun.dec}; });
    // The Moon's declination goes to column 5, not 4, because v stands between it and the GHA.
    placeColumns(grid, o, 3, 5, [](const almanac::DailyHour& h) { return std::pair{h.moon.gha, h.moon.dec}; });
    for (std::size_t d = 0; d < o.days.size(); ++d) {
        for (std::size_t h = 0; h < 24; ++h) {
            const almanac::MoonHour& m = o.days[d].hours[h].moon;
            // v, d and HP change from hour to hour for the Moon, so they have columns of their own
            // here, while the Sun's d is given once a day in the foot.
            grid.set(d * rowsPerDay + 1 + h, 4, vCell(m.v));
            grid.set(d * rowsPerDay + 1 + h, 6, dCell(m.d));
            // HP is in minutes of arc like v, so the same cell form serves.
            grid.set(d * rowsPerDay + 1 + h, 7, vCell(m.hp));
        }
    }
    // The same blank row as on the left page, but here the foot has one row for each day instead
    // of the middle day's figures.
    const std::size_t foot = o.days.size() * rowsPerDay + 1;
    for (std::size_t d = 0; d < o.days.size(); ++d) {
        const almanac::DailyDay& day = o.days[d];
        grid.set(foot + d, 0, dayLabel(day.date));
        grid.set(foot + d, 1, QCoreApplication::translate("orlinde::DailyPages", "SD %1").arg(vCell(day.sunSd)));
        grid.set(foot + d, 2, QCoreApplication::translate("orlinde::DailyPages", "d %1").arg(dCell(day.sunD)));
        // Under the Moon's GHA, as the Sun's SD is under the Sun's; columns 4 to 7 of the foot
        // stay blank.
        grid.set(foot + d, 3, QCoreApplication::translate("orlinde::DailyPages", "SD %1").arg(vCell(day.moonSd)));
    }

    // Row k is one latitude, and the same k indexes the Sun's events and each day's Moon events,
    // so all three must follow the order of dailyPageLatitudes.
    for (std::size_t k = 0; k < almanac::dailyPageLatitudes.size(); ++k) {
        grid.set(k, lat, q(almanac::formatLatitudeLetter(almanac::dailyPageLatitudes[k])));
        const almanac::SunEvents& s = o.sun[k];
        // The order must match the headings from lat + 1 on: nautical and civil twilight before
        // sunrise, then sunset, civil and nautical. Pointers avoid copying the events.
        const almanac::DayEvent* sunEvents[] = {&s.nauticalTwilightBegins, &s.civilTwilightBegins, &s.sunrise,
                                                &s.sunset, &s.civilTwilightEnds, &s.nauticalTwilightEnds};
        // No next-day minute is passed, so a Sun event that does not occur prints "--", never a
        // time past 24 h.
        for (std::size_t e = 0; e < std::size(sunEvents); ++e)
            grid.set(k, lat + 1 + e, eventCell(*sunEvents[e]));
        for (std::size_t d = 0; d < o.days.size(); ++d) {
            const almanac::MoonEvents& m = o.days[d].moon[k];
            // The Moon rises and sets later from day to day, so a date can lack one of the two;
            // the next day's minute lets the cell show a time past 24 h instead.
            grid.set(k, moonrise + d, eventCell(m.moonrise, m.moonriseNextDayMinute));
            grid.set(k, moonset + d, eventCell(m.moonset, m.moonsetNextDayMinute));
        }
    }

    // Each day's Sun and Moon under the latitudes.
    const std::size_t days = almanac::dailyPageLatitudes.size() + 1;
    // The two heading lines of the small table, left to right from lat + 1. With n latitudes in
    // rows 0 to n - 1, row n stays blank, the headings take rows n + 1 and n + 2, and the first
    // day is in row n + 3. The order must match the cells filled for each day below.
    const QString heads[][2] = {{QCoreApplication::translate("orlinde::DailyPages", "Sun"), QCoreApplication::translate("orlinde::DailyPages", "Eqn 00h")}, {QString(), QCoreApplication::translate("orlinde::DailyPages", "Eqn 12h")}, {QString(), QCoreApplication::translate("orlinde::DailyPages", "Pass.")},
                                {QCoreApplication::translate("orlinde::DailyPages", "Moon"), QCoreApplication::translate("orlinde::DailyPages", "Upper")}, {QString(), QCoreApplication::translate("orlinde::DailyPages", "Lower")},  {QString(), QCoreApplication::translate("orlinde::DailyPages", "Age")},
                                {QString(), QCoreApplication::translate("orlinde::DailyPages", "Illum.")}};
    grid.set(days + 1, lat, QCoreApplication::translate("orlinde::DailyPages", "Day"));
    // Seven headings reach lat + 7, which is the first moonrise column: this table shares the
    // columns of the one above and adds none.
    for (std::size_t c = 0; c < std::size(heads); ++c) {
        grid.set(days, lat + 1 + c, heads[c][0]);
        grid.set(days + 1, lat + 1 + c, heads[c][1]);
    }
    for (std::size_t d = 0; d < o.days.size(); ++d) {
        const almanac::DailyDay& day = o.days[d];
        const std::size_t row = days + 2 + d;
        grid.set(row, lat, QString::number(day.date.day));
        grid.set(row, lat + 1, q(almanac::formatEquationOfTime(day.equationOfTime00)));
        grid.set(row, lat + 2, q(almanac::formatEquationOfTime(day.equationOfTime12)));
        // The Sun's passage has no next-day minute to give, unlike the Moon's two passages after
        // it.
        grid.set(row, lat + 3, eventCell(day.sunMeridianPassage));
        // Successive upper passages of the Moon are more than a day apart on average, so a date
        // may have none; the same holds for the lower passage.
        grid.set(row, lat + 4, eventCell(day.moonUpperPassage, day.moonUpperNextDayMinute));
        grid.set(row, lat + 5, eventCell(day.moonLowerPassage, day.moonLowerNextDayMinute));
        grid.set(row, lat + 6, q(almanac::formatMoonAge(day.moonAgeDays)));
        grid.set(row, lat + 7, q(almanac::formatIlluminated(day.moonIlluminatedFraction)));
    }
    return sheet;
}

} // namespace orlinde
