// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/tablelines.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include "almanac/almanactext.h"
#include "almanac/altitudetables.h"
#include "almanac/incrementstable.h"
#include "almanac/polaristables.h"
#include "almanac/reductiontable.h"

namespace almanac {

namespace {

// Writes the almanac's printed tables as long strings of tab-separated lines. Each public table
// function walks its tables in a fixed order, takes whole-number figures from the table modules
// and leaves their look to the shared formatters. Tables given by ranges share one routine, which
// is told how to print the ends of a range. The reduction and Polaris texts can be refused, and
// then nothing of the text built so far is returned.
void appendLine(std::string& out, std::initializer_list<std::string> fields)
{
    bool first = true;
    for (const std::string& f : fields) {
        // The tab comes before each field but the first, so an empty last field still leaves its
        // tab and the count of fields holds.
        if (!first)
            out += '\t';
        out += f;
        first = false;
    }
    out += '\n';
}

std::string twoDigits(int n)
{
    char buf[16];
    // Two is the least width, not the greatest: 7 gives "07" and 123 stays "123".
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

// Hundredths as "2.41".
std::string hundredthsText(long long h)
{
    char buf[32];
    // 205 splits into 2 and 5, and the padding makes it "2.05" rather than "2.5". It needs h of
    // zero or more, since a negative remainder would print a sign of its own.
    std::snprintf(buf, sizeof buf, "%lld.%02lld", h / 100, h % 100);
    return buf;
}

// Writes one line a row: the fixed `kind` fields, FROM and TO as `argument` prints them, then as
// many corrections as the row holds, two for the Sun and one for the stars.
void appendCritical(std::string& out, const std::vector<CriticalRow>& rows, std::initializer_list<std::string> kind,
                    std::string (*argument)(long long))
{
    for (const CriticalRow& r : rows) {
        std::string line;
        for (const std::string& k : kind)
            line += k + '\t';
        line += argument(r.from) + '\t' + argument(r.to);
        for (long long t : r.tenths)
            line += '\t' + formatCorrectionTenths(t);
        out += line + '\n';
    }
}

} // namespace

std::string incrementsTableText()
{
    std::string out;
    for (int m = 0; m < incrementTableMinutes; ++m) {
        // The bound is included: second 60 of a minute gets its own line beside second 00 of the
        // next.
        for (int s = 0; s <= incrementTableLastSecond; ++s) {
            std::string line = "INC\t" + twoDigits(m) + '\t' + twoDigits(s);
            // The order of incrementRates sets the order of the columns. An absent figure prints
            // as zero, which keeps the columns in line.
            for (IncrementRate rate : incrementRates)
                line += '\t' + formatDegreesMinutesTenths(incrementTenths(rate, m, s).value_or(0));
            out += line + '\n';
        }
        // v counts tenths, so 35 is printed as 3.5.
        for (int v = 0; v <= largestVdTenths; ++v)
            appendLine(out, {"CORR", twoDigits(m), formatMinutesTenths(v),
                             formatMinutesTenths(vdCorrectionTenths(m, v).value_or(0))});
    }
    return out;
}

std::string altitudeTablesText()
{
    std::string out;
    const struct {
        SunSeason season;
        const char* name;
    } seasons[] = {{SunSeason::OctoberToMarch, "OCT-MAR"}, {SunSeason::AprilToSeptember, "APR-SEP"}};
    for (const auto& s : seasons)
        appendCritical(out, sunCorrectionTable(s.season), {"SUN", s.name}, formatDegreesMinutesTenths);
    appendCritical(out, starCorrectionTable(), {"STAR"}, formatDegreesMinutesTenths);
    // The two dip tables count heights differently: metres in hundredths (241 is "2.41"), feet in
    // tenths (80 is "8.0"). Hence the two formatters.
    appendCritical(out, dipTable(HeightUnit::Metres), {"DIP", "M"}, hundredthsText);
    appendCritical(out, dipTable(HeightUnit::Feet), {"DIP", "FT"}, formatMinutesTenths);
    for (const MoonCorrection& m : moonCorrectionTable())
        appendLine(out, {"MOON", formatDegreesMinutesTenths(m.haTenths), formatMinutesTenths(m.hpTenths),
                         formatCorrectionTenths(m.lowerTenths), formatCorrectionTenths(m.upperTenths)});
    for (const AdditionalRefraction& a : additionalRefractionTable())
        appendLine(out, {"AIR", std::to_string(a.temperatureC), std::to_string(a.pressureHpa),
                         formatDegreesMinutesTenths(a.haTenths), formatCorrectionTenths(a.tenths)});
    return out;
}

Outcome<std::string> reductionTablesText(int firstLatitude, int lastLatitude)
{
    using Result = Outcome<std::string>;
    // Equal ends give a step of 1 and a single latitude.
    const int step = lastLatitude >= firstLatitude ? 1 : -1;
    std::string out;
    // The test for the end stands at the foot of the loop, so the last latitude is written before
    // leaving: 38 to 36 steps by -1 through 38, 37 and 36.
    for (int lat = firstLatitude;; lat += step) {
        const std::string label = latitudeLabel(lat);
        for (int lha = 0; lha < 360; ++lha) {
            // One column serves both names and all declinations, so it is worked once for each
            // latitude and LHA, outside the inner loops.
            const auto column = reductionColumn(lat, lha);
            if (!column)
                return Result::refused(column.error);
            const std::string lhaText = std::to_string(lha);
            for (DeclinationName name : {DeclinationName::Same, DeclinationName::Contrary}) {
                const char* nameText = name == DeclinationName::Same ? "SAME" : "CONTRARY";
                for (int dec = 0; dec < reductionTableDeclinations; ++dec) {
                    const ReductionEntry& e = column->at(name, dec);
                    appendLine(out, {label, lhaText, std::to_string(dec), nameText,
                                     formatDegreesMinutesTenths(e.hcTenths), formatCorrectionTenths(e.dTenths),
                                     formatMinutesTenths(e.zTenths), e.secondDifferenceMark ? "*" : ""});
                }
            }
        }
        if (lat == lastLatitude)
            break;
    }
    return Result::ok(std::move(out));
}

// Column 12 begins at 12 × 10 = 120 and ends at 120 + 10 - 1 = 129, the end included. Nothing is
// padded, so column 0 is "0-9".
std::string polarisColumnLabel(int column)
{
    const int first = column * polarisColumnDegrees;
    return std::to_string(first) + '-' + std::to_string(first + polarisColumnDegrees - 1);
}

Outcome<std::string> polarisTablesText(int year, const StarCatalogue& catalogue)
{
    const auto tables = polarisTables(year, catalogue);
    if (!tables)
        return Outcome<std::string>::refused(tables.error);
    std::string out;
    for (int lha = 0; lha < 360; ++lha)
        appendLine(out, {"A0", std::to_string(lha), formatDegreesMinutesTenths(tables->a0Tenths[std::size_t(lha)])});
    // The column is the outer loop, so its A1, A2 and AZ lines stand together and the three kinds
    // alternate down the text. A script has to sort them by the first field.
    for (int c = 0; c < polarisColumns; ++c) {
        const std::string column = polarisColumnLabel(c);
        for (std::size_t k = 0; k < polarisLatitudes.size(); ++k)
            appendLine(out, {"A1", column, latitudeLabel(polarisLatitudes[k]),
                             formatMinutesTenths(tables->a1Tenths[std::size_t(c)][k])});
        // Months count from 0 in the table and from 01 in the text.
        for (int m = 0; m < polarisMonths; ++m)
            appendLine(out, {"A2", column, twoDigits(m + 1), formatMinutesTenths(tables->a2Tenths[std::size_t(c)][std::size_t(m)])});
        // AZ has its own list of latitudes, so the same k need not mean the same latitude as in
        // the A1 lines.
        for (std::size_t k = 0; k < polarisAzimuthLatitudes.size(); ++k)
            appendLine(out, {"AZ", column, latitudeLabel(polarisAzimuthLatitudes[k]),
                             formatMinutesTenths(tables->azimuthTenths[std::size_t(c)][k])});
    }
    return Outcome<std::string>::ok(std::move(out));
}

} // namespace almanac
