// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/tablepages.h"

#include <algorithm>
#include <iterator>
#include <cstdlib>
#include <string>
#include <QCoreApplication>
#include "almanac/almanactext.h"
#include "almanac/altitudetables.h"
#include "almanac/incrementstable.h"
#include "almanac/reductiontable.h"
#include "orlinde/sightcatalogue.h"

namespace orlinde {

namespace {

// Lays out the almanac's correction, sight reduction and Polaris tables as PrintedTable values,
// whose cells are finished text. The almanac functions supply whole numbers, mostly tenths of a
// minute, and the small formatters here turn them into text. Rows are built by appending cells
// from left to right, so the order of the figures has to match the order of the headings
// throughout. printReductionTables also sends its pages to a drawing surface, one latitude at a
// time, while the other builders return their pages to the caller.
QString q(const std::string& s) { return QString::fromStdString(s); }
QString dm(long long tenths) { return q(almanac::formatDegreesMinutesTenths(tenths)); }
QString minutes(long long tenths) { return q(almanac::formatMinutesTenths(tenths)); }
QString correction(long long tenths) { return q(almanac::formatCorrectionTenths(tenths)); }
// Pads with a zero on the left, so 7 becomes 07 and the seconds line up.
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// Takes hundredths as a whole number: 705 gives 7 and 05, printed as 7.05. The padding keeps it
// from reading 7.5. The value must not be negative, as the remainder would carry its own sign.
QString hundredths(long long h) { return QStringLiteral("%1.%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0')); }

constexpr int vdColumns = 4;
// Four columns of 50 rows hold the v or d values 0 to 199 tenths, that is 0.0 to 19.9. The number
// of values has to divide evenly by vdColumns, or the last ones would find no row.
constexpr int vdRows = (almanac::largestVdTenths + 1) / vdColumns;   // 50

// Builds a table whose rows each cover a range of the argument. The caller passes the formatter
// for the two limits, because their unit differs from table to table, while the figures are always
// printed as corrections. The headings must name the two limits and then one column for each
// figure in a row.
PrintedTable criticalPage(const QString& title, const QStringList& headings,
                          const std::vector<almanac::CriticalRow>& rows, QString (*argument)(long long))
{
    PrintedTable t{title, headings, {}, false, true};
    for (const almanac::CriticalRow& r : rows) {
        QStringList cells{argument(r.from), argument(r.to)};
        for (long long figure : r.tenths)
            cells << correction(figure);
        t.rows.push_back(cells);
    }
    return t;
}

} // namespace

// Makes one table for each minute, with a row for each second. The v or d corrections share those
// rows to save space, although they have nothing to do with the seconds beside them.
std::vector<PrintedTable> incrementsPages()
{
    std::vector<PrintedTable> pages;
    for (int m = 0; m < almanac::incrementTableMinutes; ++m) {
        PrintedTable t{QCoreApplication::translate("orlinde::TablePages", "Increments and corrections  %1m").arg(m),
                       {QCoreApplication::translate("orlinde::TablePages", "s"), QCoreApplication::translate("orlinde::TablePages", "Sun Planets"), QCoreApplication::translate("orlinde::TablePages", "Aries"), QCoreApplication::translate("orlinde::TablePages", "Moon")},
                       {},
                       true};
        // Adds a pair of headings for each v or d column, which makes 4 + 8 = 12 in all.
        for (int k = 0; k < vdColumns; ++k)
            t.headings << QCoreApplication::translate("orlinde::TablePages", "v or d") << QCoreApplication::translate("orlinde::TablePages", "Corr");
        for (int s = 0; s <= almanac::incrementTableLastSecond; ++s) {
            QStringList row{twoDigits(s)};
            // The order of incrementRates must be that of the headings: Sun and planets, Aries,
            // Moon.
            for (almanac::IncrementRate rate : almanac::incrementRates)
                row << dm(almanac::incrementTenths(rate, m, s).value_or(0));
            // The v or d values end after 50 rows, so the rows for later seconds stop after the
            // Moon's cell.
            if (s < vdRows) {
                for (int k = 0; k < vdColumns; ++k) {
                    // The values run down each column before going on to the next: row 7 of column
                    // 2 holds 2 * 50 + 7 = 107, printed as 10.7.
                    const int v = k * vdRows + s;
                    row << minutes(v) << minutes(almanac::vdCorrectionTenths(m, v).value_or(0));
                }
            }
            t.rows.push_back(row);
        }
        pages.push_back(std::move(t));
    }
    return pages;
}

// Returns the Sun's two seasons, the stars and planets, the dip in metres and in feet, the Moon's
// lower and then upper limb, and the additional refraction by pressure, in that order.
std::vector<PrintedTable> altitudePages()
{
    std::vector<PrintedTable> pages;
    const QStringList altitudeRange{QCoreApplication::translate("orlinde::TablePages", "App. Alt from"), QCoreApplication::translate("orlinde::TablePages", "to")};
    // The titles are only marked for translation here; the loop below translates them and fills in
    // the semi-diameter with one decimal.
    const struct {
        almanac::SunSeason season;
        const char* title;
    } seasons[] = {{almanac::SunSeason::OctoberToMarch, QT_TRANSLATE_NOOP("orlinde::TablePages", "Sun, October to March (SD %1')")},
                   {almanac::SunSeason::AprilToSeptember, QT_TRANSLATE_NOOP("orlinde::TablePages", "Sun, April to September (SD %1')")}};
    for (const auto& s : seasons)
        pages.push_back(criticalPage(QCoreApplication::translate("orlinde::TablePages", s.title).arg(almanac::sunTableSemiDiameterMinutes(s.season), 0, 'f', 1),
                                     altitudeRange + QStringList{QCoreApplication::translate("orlinde::TablePages", "Lower limb"), QCoreApplication::translate("orlinde::TablePages", "Upper limb")},
                                     almanac::sunCorrectionTable(s.season), dm));
    pages.push_back(criticalPage(QCoreApplication::translate("orlinde::TablePages", "Stars and planets"), altitudeRange + QStringList{QCoreApplication::translate("orlinde::TablePages", "Corr")},
                                 almanac::starCorrectionTable(), dm));
    // The metre limits are whole hundredths and the feet limits whole tenths, hence the different
    // formatters for the two dip tables.
    pages.push_back(criticalPage(QCoreApplication::translate("orlinde::TablePages", "Dip, height of eye in metres"), {QCoreApplication::translate("orlinde::TablePages", "Height from"), QCoreApplication::translate("orlinde::TablePages", "to"), QCoreApplication::translate("orlinde::TablePages", "Dip")},
                                 almanac::dipTable(almanac::HeightUnit::Metres), hundredths));
    pages.push_back(criticalPage(QCoreApplication::translate("orlinde::TablePages", "Dip, height of eye in feet"), {QCoreApplication::translate("orlinde::TablePages", "Height from"), QCoreApplication::translate("orlinde::TablePages", "to"), QCoreApplication::translate("orlinde::TablePages", "Dip")},
                                 almanac::dipTable(almanac::HeightUnit::Feet), minutes));

    // The Moon: a table for each limb and each group of HP columns that fits a page.
    const std::vector<almanac::MoonCorrection> moon = almanac::moonCorrectionTable();
    // Collects the distinct HP values in the order in which they first occur. They become the
    // columns, and the grouping below needs them ascending.
    std::vector<long long> hps;
    for (const auto& m : moon)
        if (std::find(hps.begin(), hps.end(), m.hpTenths) == hps.end())
            hps.push_back(m.hpTenths);
    constexpr std::size_t hpPerPage = 9;
    for (bool lower : {true, false}) {
        for (std::size_t first = 0; first < hps.size(); first += hpPerPage) {
            // The index of the last column, included in the group. With 20 values the groups would
            // be 0 to 8, 9 to 17 and 18 to 19, so the final page may be narrower.
            const std::size_t last = std::min(hps.size(), first + hpPerPage) - 1;
            PrintedTable t{(lower ? QCoreApplication::translate("orlinde::TablePages", "Moon, lower limb, HP %1' to %2'") : QCoreApplication::translate("orlinde::TablePages", "Moon, upper limb, HP %1' to %2'"))
                               .arg(minutes(hps[first]), minutes(hps[last])),
                           {QCoreApplication::translate("orlinde::TablePages", "App. Alt")},
                           {}};
            for (std::size_t k = first; k <= last; ++k)
                t.headings << minutes(hps[k]);
            // Meant to match no altitude in the table, so that the first entry opens a row before
            // rows.back() is used.
            long long ha = -1;
            for (const auto& m : moon) {
                // Selects the group by value, not by index, which works only while the HP values
                // ascend.
                if (m.hpTenths < hps[first] || m.hpTenths > hps[last])
                    continue;
                // A change of altitude starts a new row. The entries of one altitude must
                // therefore stand together, with their HP values in the order of the headings, or
                // cells would land under the wrong column.
                if (m.haTenths != ha) {
                    t.rows.push_back({dm(m.haTenths)});
                    ha = m.haTenths;
                }
                t.rows.back() << correction(lower ? m.lowerTenths : m.upperTenths);
            }
            pages.push_back(std::move(t));
        }
    }

    // The additional refraction: a table for each pressure, by altitude and temperature.
    const std::vector<almanac::AdditionalRefraction> air = almanac::additionalRefractionTable();
    // Nine pages, from 970 to 1050 hPa in steps of 10. Entries at another pressure would not be
    // printed, and a pressure without entries would give a page without rows.
    for (int p = 970; p <= 1050; p += 10) {
        PrintedTable t{QCoreApplication::translate("orlinde::TablePages", "Additional refraction at %1 hPa").arg(p), {QCoreApplication::translate("orlinde::TablePages", "App. Alt")}, {}};
        // Runs parallel to t.rows: the altitude at index i belongs to row i, so both must grow
        // together.
        std::vector<long long> altitudes;
        for (const auto& a : air) {
            if (a.pressureHpa != p)
                continue;
            const QString heading = QCoreApplication::translate("orlinde::TablePages", "%1 C").arg(a.temperatureC);
            // A temperature becomes a column the first time it is met at this pressure.
            if (!t.headings.contains(heading))
                t.headings << heading;
            auto at = std::find(altitudes.begin(), altitudes.end(), a.haTenths);
            if (at == altitudes.end()) {
                altitudes.push_back(a.haTenths);
                t.rows.push_back({dm(a.haTenths)});
                // push_back may move the vector's storage and so invalidate the iterator; it is
                // set again to the altitude just added.
                at = altitudes.end() - 1;
            }
            // Unlike the Moon's rows, these are looked up, so the altitudes may come in any order.
            // Within one altitude the temperatures still have to follow the order of the headings.
            t.rows[std::size_t(at - altitudes.begin())] << correction(a.tenths);
        }
        pages.push_back(std::move(t));
    }
    return pages;
}

// Makes 360 tables for each latitude, one for each degree of LHA, with both end latitudes
// included. South is negative, and the range may run either way. An empty result means that an end
// lies outside the tables or that a column could not be computed.
std::vector<PrintedTable> reductionPages(int firstLatitude, int lastLatitude)
{
    std::vector<PrintedTable> pages;
    if (std::abs(firstLatitude) > almanac::reductionTableLastLatitude
        || std::abs(lastLatitude) > almanac::reductionTableLastLatitude)
        return pages;
    const int step = lastLatitude >= firstLatitude ? 1 : -1;
    // The test for the end stands at the bottom, so the last latitude is included and a single
    // latitude works too: from 2 to -1 it takes 2, 1, 0, -1.
    for (int lat = firstLatitude;; lat += step) {
        // The sign is shown by the letter alone, and latitude 0 counts as north.
        const QString latText = QCoreApplication::translate("orlinde::TablePages", "%1\u00b0 %2").arg(std::abs(lat)).arg(lat < 0 ? QCoreApplication::translate("orlinde::TablePages", "S") : QCoreApplication::translate("orlinde::TablePages", "N"));
        for (int lha = 0; lha < 360; ++lha) {
            const auto column = almanac::reductionColumn(lat, lha);
            // Drops the pages made so far as well, so the caller never gets a set with a gap in
            // it.
            if (!column)
                return {};
            PrintedTable t{QCoreApplication::translate("orlinde::TablePages", "Sight reduction tables  Latitude %1  LHA %2\u00b0").arg(latText).arg(lha),
                           {QCoreApplication::translate("orlinde::TablePages", "Dec"), QCoreApplication::translate("orlinde::TablePages", "Same name Hc"), QCoreApplication::translate("orlinde::TablePages", "d"), QCoreApplication::translate("orlinde::TablePages", "Z"), QCoreApplication::translate("orlinde::TablePages", "Contrary name Hc"), QCoreApplication::translate("orlinde::TablePages", "d"), QCoreApplication::translate("orlinde::TablePages", "Z")},
                           {},
                           true};
            for (int dec = 0; dec < almanac::reductionTableDeclinations; ++dec) {
                QStringList row{QString::number(dec)};
                // Same name comes first, then contrary, as in the headings; with the declination
                // this makes seven cells.
                for (almanac::DeclinationName name : {almanac::DeclinationName::Same, almanac::DeclinationName::Contrary}) {
                    const almanac::ReductionEntry& e = column->at(name, dec);
                    // The asterisk is joined to the d figure and not given a cell of its own, so
                    // the columns stay aligned.
                    row << dm(e.hcTenths) << correction(e.dTenths) + (e.secondDifferenceMark ? QStringLiteral("*") : QString())
                        << minutes(e.zTenths);
                }
                t.rows.push_back(row);
            }
            pages.push_back(std::move(t));
        }
        if (lat == lastLatitude)
            break;
    }
    return pages;
}

// Builds and prints one latitude at a time, so that no more than 360 tables are in memory at once
// however long the range. It returns false as soon as a latitude has no tables, a new page is
// refused or printing fails; what was printed before that stays on the surface.
bool printReductionTables(platform::DrawingSurface& page, int firstLatitude, int lastLatitude,
                          const std::function<bool()>& newPage)
{
    const int step = lastLatitude >= firstLatitude ? 1 : -1;
    for (int lat = firstLatitude;; lat += step) {
        const std::vector<PrintedTable> pages = reductionPages(lat, lat);
        // The order of the tests matters: a new page is asked for only when there are tables to
        // put on it, and not before the first latitude, which starts on the page the caller has
        // ready.
        if (pages.empty() || (lat != firstLatitude && !newPage()) || !printTables(page, pages, newPage))
            return false;
        if (lat == lastLatitude)
            return true;
    }
}

// Spreads the columns of LHA Aries over pages of twelve. Each page stacks four blocks under the
// same headings: a0 by degree, a1 by latitude, a2 by month, and the azimuth by latitude.
std::vector<PrintedTable> polarisPages(const almanac::PolarisTables& tables)
{
    static const char* const months[] = {QT_TRANSLATE_NOOP("orlinde::TablePages", "Jan"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Feb"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Mar"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Apr"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "May"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Jun"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Jul"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Aug"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Sep"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Oct"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Nov"),
                                         QT_TRANSLATE_NOOP("orlinde::TablePages", "Dec")};
    // The month loop below indexes this list up to polarisMonths, so a different count has to stop
    // the build.
    static_assert(std::size(months) == almanac::polarisMonths);
    constexpr int columnsPerPage = 12;
    std::vector<PrintedTable> pages;
    // The inner loops run a full twelve columns from first, so the number of columns must be a
    // multiple of twelve.
    for (int first = 0; first < almanac::polarisColumns; first += columnsPerPage) {
        const int firstLha = first * almanac::polarisColumnDegrees;
        // With columns of 10 degrees the second page starts at column 12 and covers 120 to 24 * 10
        // - 1 = 239.
        const int lastLha = (first + columnsPerPage) * almanac::polarisColumnDegrees - 1;
        PrintedTable t{QCoreApplication::translate("orlinde::TablePages", "Polaris %1, LHA Aries %2\u00b0\u2013%3\u00b0: Latitude = Ho \u2212 1\u00b0 + a0 + a1 + a2, "
                                                                          "a2 + (day \u2212 16)/30 of its change a month")
                           .arg(tables.year)
                           .arg(firstLha)
                           .arg(lastLha),
                       {QCoreApplication::translate("orlinde::TablePages", "LHA Aries")},
                       {},
                       true};
        for (int c = first; c < first + columnsPerPage; ++c)
            t.headings << QCoreApplication::translate("orlinde::TablePages", "%1\u00b0\u2013%2\u00b0")
                              .arg(c * almanac::polarisColumnDegrees)
                              .arg(c * almanac::polarisColumnDegrees + almanac::polarisColumnDegrees - 1);
        // a0 by the units of LHA Aries; the row of 10 is the next column's 0, for interpolating.
        t.rows.push_back({QCoreApplication::translate("orlinde::TablePages", "a0")});
        // The bound is included on purpose, which gives eleven rows for a column of ten degrees.
        for (int units = 0; units <= almanac::polarisColumnDegrees; ++units) {
            QStringList row{QString::number(units)};
            for (int c = first; c < first + columnsPerPage; ++c)
                row << dm(tables.a0Tenths[std::size_t((c * almanac::polarisColumnDegrees + units) % 360)]);
            t.rows.push_back(row);
        }
        t.rows.push_back({QCoreApplication::translate("orlinde::TablePages", "a1  Lat.")});
        // The figures are stored by column first and by latitude second, so k must follow
        // polarisLatitudes both here and in the row's label.
        for (std::size_t k = 0; k < almanac::polarisLatitudes.size(); ++k) {
            QStringList row{QCoreApplication::translate("orlinde::TablePages", "%1\u00b0").arg(almanac::polarisLatitudes[k])};
            for (int c = first; c < first + columnsPerPage; ++c)
                row << minutes(tables.a1Tenths[std::size_t(c)][k]);
            t.rows.push_back(row);
        }
        t.rows.push_back({QCoreApplication::translate("orlinde::TablePages", "a2  Month, on the 16th")});
        for (int m = 0; m < almanac::polarisMonths; ++m) {
            QStringList row{QCoreApplication::translate("orlinde::TablePages", months[m])};
            for (int c = first; c < first + columnsPerPage; ++c)
                row << minutes(tables.a2Tenths[std::size_t(c)][std::size_t(m)]);
            t.rows.push_back(row);
        }
        t.rows.push_back({QCoreApplication::translate("orlinde::TablePages", "Azimuth  Lat.")});
        // The azimuth has its own list of latitudes, so its rows need not match those of a1.
        for (std::size_t k = 0; k < almanac::polarisAzimuthLatitudes.size(); ++k) {
            QStringList row{QCoreApplication::translate("orlinde::TablePages", "%1\u00b0").arg(almanac::polarisAzimuthLatitudes[k])};
            for (int c = first; c < first + columnsPerPage; ++c)
                row << minutes(tables.azimuthTenths[std::size_t(c)][k]);
            t.rows.push_back(row);
        }
        pages.push_back(std::move(t));
    }
    return pages;
}

// Returns no pages both when the star catalogue cannot be read and when there are no tables for
// the year; the caller cannot tell the two apart from the result.
std::vector<PrintedTable> polarisPages(int year)
{
    const auto& catalogue = shippedStarCatalogue();
    if (!catalogue)
        return {};
    const auto tables = almanac::polarisTables(year, *catalogue);
    return tables ? polarisPages(*tables) : std::vector<PrintedTable>{};
}

} // namespace orlinde
