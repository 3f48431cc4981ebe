// SPDX-License-Identifier: GPL-3.0-or-later
// The sight reduction tables against a published entry, against the reduction routine
// itself, and their d and second-difference mark where the triangle makes Hc a broken
// line in declination (LHA 0 and 180: Hc = 90° − |L − d| and L + d − 90°).
#include "almanac/almanactext.h"
#include "almanac/reduction.h"
#include "almanac/reductiontable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace almanac;

ReductionColumn columnOf(int latitude, int lha)
{
    const auto column = reductionColumn(latitude, lha);
    EXPECT_TRUE(column) << column.error;
    return column ? *column : ReductionColumn{};
}

TEST(ReductionTable, PublishedEntries)
{
    // L 45° N, d 44° N same name, LHA 89°: Hc 30° 00.3′, Z N 56.2° W (Zn 303.8°).
    const ReductionEntry e = columnOf(45, 89).at(DeclinationName::Same, 44);
    EXPECT_EQ(formatDegreesMinutesTenths(e.hcTenths), "30 00.3");
    EXPECT_EQ(e.zTenths, 562);
    EXPECT_FALSE(e.secondDifferenceMark);
    // L 38° N, d 44° same name, LHA 89°: Hc 25° 56.9′, d +28.7′, Z 53.1° (the text form's example line).
    const ReductionEntry f = columnOf(38, 89).at(DeclinationName::Same, 44);
    EXPECT_EQ(formatDegreesMinutesTenths(f.hcTenths), "25 56.9");
    EXPECT_EQ(formatCorrectionTenths(f.dTenths), "+28.7");
    EXPECT_EQ(f.zTenths, 531);
    EXPECT_FALSE(f.secondDifferenceMark);
}

// Zn back from Z by the tables' rule of the header, for the comparison with the routine.
double znFromZ(double z, int latitude, int lha)
{
    const bool east = lha > 180;
    if (latitude >= 0)
        return east ? z : 360.0 - z;
    return east ? 180.0 - z : 180.0 + z;
}

TEST(ReductionTable, AgreesWithTheReductionRoutine)
{
    for (int latitude : {0, 1, 38, 45, 89, -1, -38, -89}) {
        for (int lha : {0, 1, 45, 89, 90, 179, 180, 181, 271, 359}) {
            const ReductionColumn column = columnOf(latitude, lha);
            for (DeclinationName name : {DeclinationName::Same, DeclinationName::Contrary}) {
                for (int dec : {0, 1, 23, 44, 45, 88, 89}) {
                    const int sign = (latitude < 0) == (name == DeclinationName::Contrary) ? 1 : -1;
                    const auto r = reduce(latitude, sign * dec, lha);
                    ASSERT_TRUE(r);
                    const ReductionEntry& e = column.at(name, dec);
                    SCOPED_TRACE(testing::Message() << "L " << latitude << " LHA " << lha << " dec " << dec
                                                    << (name == DeclinationName::Same ? " same" : " contrary"));
                    EXPECT_EQ(formatDegreesMinutesTenths(e.hcTenths), formatDegreesMinutes(r->hcDegrees));
                    // Where the body is in the zenith or on the meridian at the pole, Zn is any.
                    if (std::fabs(r->hcDegrees) < 89.9 && e.zTenths > 0 && e.zTenths < 1800) {
                        EXPECT_EQ(formatAzimuth(znFromZ(double(e.zTenths) / 10.0, latitude, lha)),
                                  formatAzimuth(r->znDegrees));
                    }
                    if (dec < 89) {
                        EXPECT_EQ(e.hcTenths + e.dTenths, column.at(name, dec + 1).hcTenths);
                    }
                }
            }
        }
    }
}

TEST(ReductionTable, SecondDifferenceMarkWhereHcBends)
{
    // On the meridian Hc is linear in declination but for one kink: above the latitude's
    // own declination at LHA 0 (Hc 89°, 90°, 89°: −120′), at it of contrary name at 180.
    const struct {
        int lha;
        DeclinationName name;
    } rows[] = {{0, DeclinationName::Same}, {180, DeclinationName::Contrary}};
    for (const auto& row : rows) {
        const ReductionColumn column = columnOf(45, row.lha);
        for (DeclinationName name : {DeclinationName::Same, DeclinationName::Contrary})
            for (int dec = 0; dec < reductionTableDeclinations; ++dec)
                EXPECT_EQ(column.at(name, dec).secondDifferenceMark, name == row.name && dec == 45)
                    << "LHA " << row.lha << " dec " << dec;
    }
    // Off the meridian near the zenith the curve is sharp; low down it is not.
    EXPECT_TRUE(columnOf(45, 1).at(DeclinationName::Same, 45).secondDifferenceMark);
    EXPECT_FALSE(columnOf(45, 89).at(DeclinationName::Same, 10).secondDifferenceMark);
}

TEST(ReductionTable, RefusesWhatTheTablesDoNotHold)
{
    EXPECT_FALSE(reductionColumn(90, 0));
    EXPECT_FALSE(reductionColumn(-90, 0));
    EXPECT_FALSE(reductionColumn(45, 360));
    EXPECT_FALSE(reductionColumn(45, -1));
    EXPECT_EQ(latitudeLabel(0), "0N");
    EXPECT_EQ(latitudeLabel(38), "38N");
    EXPECT_EQ(latitudeLabel(-12), "12S");
}

} // namespace
