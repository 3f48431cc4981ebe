// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbertext.h"

#include <cmath>
#include <limits>
#include <gtest/gtest.h>

namespace {

using numbers::isNumber;
using numbers::numberOfText;

constexpr double inf = std::numeric_limits<double>::infinity();

// Expected values are the decimal readings of each text; a relative tolerance of
// 1e-15 allows for nothing but the last bit of the double.
TEST(NumberOfText, ReadsTheLeadingNumber)
{
    struct Row { const char* text; double expected; } rows[] = {
        {"38", 38},
        {"38N", 38},
        {"122W", 122},
        {"060E", 60},
        {"20S", 20},
        {"  \t-12.5", -12.5},
        {"\r\n7", 7},
        {"+4", 4},
        {"-.5x", -0.5},
        {".25", 0.25},
        {"3.", 3},
        {"1E", 1},
        {"1E+", 1},
        {"1e-", 1},
        {"1D2", 100},
        {"1d2", 100},
        {"2.5E3", 2500},
        {"2.5e-3", 0.0025},
        {"-1.5D+2", -150},
        {"1.2.3", 1.2},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.000000000000000000000000000001", 1e-30},
        {"12E0003", 12000},
        // A blank ends the number: two numbers typed apart are not merged.
        {"38 30", 38},
        {"1 2", 1},
        {"- 5", 0},
        {"1 E2", 1},
        // No number at all.
        {"", 0},
        {"   ", 0},
        {"N", 0},
        {"-", 0},
        {".", 0},
        {"-.", 0},
        {"E5", 0},
        {"+-3", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        // Beyond the double range: an infinity of the sign; below it: zero.
        {"1E400", inf},
        {"-1D99999999999999999999", -inf},
        {"1e-400", 0},
        {"-1e-99999999999999", 0},
        {"0E99999", 0},
        {"0.0000000000001E320", 1e307},
    };
    for (const Row& row : rows) {
        const double got = numberOfText(QString::fromLatin1(row.text));
        if (std::isinf(row.expected)) {
            EXPECT_EQ(got, row.expected) << "text \"" << row.text << "\"";
            continue;
        }
        const double tolerance = std::fabs(row.expected) * 1e-15;
        EXPECT_NEAR(got, row.expected, tolerance)
            << "text \"" << row.text << "\" expected " << row.expected << " got " << got
            << " error " << got - row.expected;
    }
}

TEST(NumberOfText, IgnoresLocaleAndNonAsciiDigits)
{
    // Arabic-Indic digits and a comma are not part of a decimal number here.
    EXPECT_EQ(numberOfText(QString::fromUtf8("\u0663\u0664")), 0.0);
    EXPECT_EQ(numberOfText(QStringLiteral("3,5")), 3.0);
}

TEST(NumberOfText, LongDigitRunsStayExact)
{
    // Many digits after the point must not shift the decimal exponent.
    const QString longFraction = QStringLiteral("1.") + QString(5000, u'0') + QStringLiteral("1");
    EXPECT_DOUBLE_EQ(numberOfText(longFraction), 1.0);
    const QString longInteger = QStringLiteral("1") + QString(300, u'0');
    EXPECT_DOUBLE_EQ(numberOfText(longInteger), 1e300);
    // A million zeros after the point, made up for by an exponent of seven digits.
    const QString shiftedBack = QStringLiteral("0.") + QString(1000000, u'0') + QStringLiteral("1e1000005");
    EXPECT_DOUBLE_EQ(numberOfText(shiftedBack), 1e4);
}

TEST(IsNumber, CompleteNumbersOnly)
{
    struct Row { const char* text; bool expected; } rows[] = {
        {"0", true},
        {"3.", true},
        {".5", true},
        {"-.5", true},
        {"+7", true},
        {"1e5", true},
        {"1E-5", true},
        {"1D+2", true},
        {"  42  ", true},
        {"\t-2\n", true},
        {"1E400", true},
        {"", false},
        {"   ", false},
        {"-", false},
        {"+", false},
        {".", false},
        {"-.", false},
        {"1e", false},
        {"1e+", false},
        {"12abc", false},
        {"38N", false},
        {"1 2", false},
        {"1.2.3", false},
        {"--1", false},
        {"e5", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(isNumber(QString::fromLatin1(row.text)), row.expected) << "text \"" << row.text << "\"";
}

} // namespace
