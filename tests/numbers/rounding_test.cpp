// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/rounding.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

using numbers::intPart;
using numbers::roundHalfEven;
using numbers::toFloat;
using numbers::toInt16;
using numbers::toInt32;

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so results that should be NaN are tested with std::isnan,
// not EXPECT_EQ.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Expected values are exact integers, so results are compared exactly.
TEST(Rounding, HalvesToEvenAndFloor)
{
    // Several rows catch shortcuts. Adding 0.5 and taking the floor turns 0.49999999999999994 into
    // 1, because the sum itself rounds up. 4503599627370495.5 lies just below 2^52, the last range
    // where a double can hold a half. The literal 9007199254740993.0 is already 9007199254740992
    // before the call, since doubles are two apart there.
    struct Row { double v; double rounded; double floor; } rows[] = {
        {37.5, 38, 37},
        {38.5, 38, 38},
        {-2.5, -2, -3},
        {-3.5, -4, -4},
        {0.5, 0, 0},
        {-0.5, 0, -1},
        {1.5, 2, 1},
        {2.4999999999999996, 2, 2},
        {0.49999999999999994, 0, 0},
        {-0.49999999999999994, 0, -1},
        {2.5000000000000004, 3, 2},
        {-7.2, -7, -8},
        {9.999, 10, 9},
        {4503599627370495.5, 4503599627370496, 4503599627370495},
        {9007199254740993.0, 9007199254740992, 9007199254740992},
        {1e300, 1e300, 1e300},
    };
    for (const Row& row : rows) {
        // EXPECT_EQ takes -0.0 and 0 as equal, so the sign of a zero result, as for -0.5, is not
        // checked.
        EXPECT_EQ(roundHalfEven(row.v), row.rounded) << "roundHalfEven(" << row.v << ")";
        // intPart goes down, not towards zero: -7.2 gives -8, where a cast to an integer would
        // give -7.
        EXPECT_EQ(intPart(row.v), row.floor) << "intPart(" << row.v << ")";
    }
    EXPECT_EQ(roundHalfEven(inf), inf);
    EXPECT_EQ(intPart(-inf), -inf);
    EXPECT_TRUE(std::isnan(roundHalfEven(nan)));
    EXPECT_TRUE(std::isnan(intPart(nan)));
}

TEST(Rounding, CheckedConversionsRefuseWhatDoesNotFit)
{
    // Rounding comes before the range check, so a value past the limit can still fit: -32768.5
    // rounds to -32768 and is accepted, while 32767.5 rounds to 32768 and is refused for 16 bits.
    // Likewise 2147483647.5 is refused and -2147483648.5 accepted for 32 bits.
    struct Row { double v; std::optional<int> as16; std::optional<long long> as32; } rows[] = {
        {0, 0, 0},
        {37.5, 38, 38},
        {-2.5, -2, -2},
        {32767, 32767, 32767},
        {32767.4, 32767, 32767},
        {32767.5, std::nullopt, 32768},
        {-32768, -32768, -32768},
        {-32768.5, -32768, -32768},  // the tie goes to the even -32768
        {-32769.5, std::nullopt, -32770},
        {-32768.6, std::nullopt, -32769},
        {2147483647.0, std::nullopt, 2147483647LL},
        {2147483647.5, std::nullopt, std::nullopt},
        {-2147483648.0, std::nullopt, -2147483648LL},
        {-2147483648.5, std::nullopt, -2147483648LL},
        {-2147483649.0, std::nullopt, std::nullopt},
        {1e300, std::nullopt, std::nullopt},
        {inf, std::nullopt, std::nullopt},
        {-inf, std::nullopt, std::nullopt},
        {nan, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        const auto got16 = toInt16(row.v);
        const auto got32 = toInt32(row.v);
        EXPECT_EQ(got16.has_value(), row.as16.has_value()) << "toInt16(" << row.v << ")";
        // EXPECT_EQ reports a mismatch but does not stop the test, so both optionals are checked
        // before they are read.
        if (got16 && row.as16) {
            EXPECT_EQ(*got16, *row.as16) << "toInt16(" << row.v << ")";
        }
        EXPECT_EQ(got32.has_value(), row.as32.has_value()) << "toInt32(" << row.v << ")";
        if (got32 && row.as32) {
            EXPECT_EQ(*got32, *row.as32) << "toInt32(" << row.v << ")";
        }
    }
}

// Values a float holds exactly come back exactly; beyond its range, an infinity of the sign.
TEST(Rounding, ToFloatKeepsTheRangeAndTheSign)
{
    constexpr float finf = std::numeric_limits<float>::infinity();
    // Widening the largest float to double is exact, so this is the very edge of the range and
    // must come back finite, with either sign.
    constexpr double maxF = std::numeric_limits<float>::max();
    struct Row { double v; float expected; } rows[] = {
        {0.0, 0.0f},
        {38.25, 38.25f},
        {-122.5, -122.5f},
        {maxF, std::numeric_limits<float>::max()},
        {-maxF, -std::numeric_limits<float>::max()},
        {1e300, finf},
        {-1e300, -finf},
        {inf, finf},
        {-inf, -finf},
    };
    for (const Row& row : rows)
        EXPECT_EQ(toFloat(row.v), row.expected) << "toFloat(" << row.v << ")";
    EXPECT_TRUE(std::isnan(toFloat(nan)));
}

} // namespace
