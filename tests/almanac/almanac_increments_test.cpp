// SPDX-License-Identifier: GPL-3.0-or-later
// The increments and corrections against figures worked by hand from the table's rule:
// increment = (60 m + s) seconds × rate / 3600, v or d correction = v (m + 0.5) / 60,
// each rounded half up to 0.1′.
#include "almanac/almanactext.h"
#include "almanac/incrementstable.h"

#include <gtest/gtest.h>

namespace {

using namespace almanac;

TEST(IncrementsTable, IncrementsAtTheEdgesAndTheSampleRow)
{
    const struct {
        IncrementRate rate;
        int minute, second;
        const char* expected;
    } rows[] = {
        {IncrementRate::SunAndPlanets, 0, 0, "0 00.0"},
        {IncrementRate::Aries, 0, 0, "0 00.0"},
        {IncrementRate::Moon, 0, 0, "0 00.0"},
        // 1 s × 0.25′ = 0.25′: the exact half goes up; 3 s = 0.75′ likewise.
        {IncrementRate::SunAndPlanets, 0, 1, "0 00.3"},
        {IncrementRate::SunAndPlanets, 0, 3, "0 00.8"},
        {IncrementRate::SunAndPlanets, 0, 2, "0 00.5"},
        // 60 s of the first minute: 15.0′; 902.46/60 = 15.041′; 859/60 = 14.317′.
        {IncrementRate::SunAndPlanets, 0, 60, "0 15.0"},
        {IncrementRate::Aries, 0, 60, "0 15.0"},
        {IncrementRate::Moon, 0, 60, "0 14.3"},
        // 38 m 20 s = 2300 s: 575.0′; 2300 × 902.46/3600 = 576.572′; 2300 × 859/3600 = 548.806′.
        {IncrementRate::SunAndPlanets, 38, 20, "9 35.0"},
        {IncrementRate::Aries, 38, 20, "9 36.6"},
        {IncrementRate::Moon, 38, 20, "9 08.8"},
        // The whole hour: 15° 00.0′, 15° 02.46′ (up to 02.5), 14° 19.0′.
        {IncrementRate::SunAndPlanets, 59, 60, "15 00.0"},
        {IncrementRate::Aries, 59, 60, "15 02.5"},
        {IncrementRate::Moon, 59, 60, "14 19.0"},
        // 59 m 59 s = 3599 s: 899.75′ goes up to 899.8′ = 14° 59.8′.
        {IncrementRate::SunAndPlanets, 59, 59, "14 59.8"},
    };
    for (const auto& row : rows) {
        const auto tenths = incrementTenths(row.rate, row.minute, row.second);
        ASSERT_TRUE(tenths) << row.minute << " " << row.second;
        EXPECT_EQ(formatDegreesMinutesTenths(*tenths), row.expected)
            << "rate " << int(row.rate) << ", " << row.minute << " m " << row.second << " s";
    }
}

TEST(IncrementsTable, VdCorrectionsAtTheEdgesAndTheSampleRow)
{
    const struct {
        int minute, vdTenths;
        const char* expected;
    } rows[] = {
        {38, 63, "4.0"},    // 6.3 × 38.5/60 = 4.0425
        {0, 0, "0.0"},
        {59, 0, "0.0"},
        {0, 199, "0.2"},    // 19.9 × 0.5/60 = 0.166
        {59, 199, "19.7"},  // 19.9 × 59.5/60 = 19.734
        {0, 60, "0.1"},     // 6.0 × 0.5/60 = 0.05 exactly: up
        {0, 59, "0.0"},     // 5.9 × 0.5/60 = 0.049
        {29, 120, "5.9"},   // 12.0 × 29.5/60 = 5.9 exactly
        {5, 30, "0.3"},     // 3.0 × 5.5/60 = 0.275
    };
    for (const auto& row : rows) {
        const auto tenths = vdCorrectionTenths(row.minute, row.vdTenths);
        ASSERT_TRUE(tenths);
        EXPECT_EQ(formatMinutesTenths(*tenths), row.expected) << row.minute << " m, v " << row.vdTenths;
    }
}

TEST(IncrementsTable, NothingOutsideTheTable)
{
    EXPECT_FALSE(incrementTenths(IncrementRate::SunAndPlanets, 60, 0));
    EXPECT_FALSE(incrementTenths(IncrementRate::Moon, -1, 0));
    EXPECT_FALSE(incrementTenths(IncrementRate::Aries, 0, 61));
    EXPECT_FALSE(incrementTenths(IncrementRate::Aries, 0, -1));
    EXPECT_FALSE(vdCorrectionTenths(0, 200));
    EXPECT_FALSE(vdCorrectionTenths(0, -1));
    EXPECT_FALSE(vdCorrectionTenths(60, 10));
}

} // namespace
