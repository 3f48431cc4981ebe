// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numberformat.h"

#include <limits>
#include <gtest/gtest.h>

namespace {

using numbers::formatPattern;
using numbers::plainText;
using numbers::signedText;

// The value is rounded on the decimal digits it prints as, not on its exact binary value, and a
// tie moves away from zero: 38.5 under "000" gives 039 and -2.5 under "0" gives -3. That is why
// 1.005, stored slightly below the tie, still gives 1.01.
TEST(FormatPattern, DecimalRoundingHalvesAwayFromZero)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Zeros before the point set a least width, not a limit: 5 is padded to 005, while 1234 and
    // the carried 999.5 run to four digits. The minus sign is not counted in that width, so -7.25
    // under "00.0" becomes -07.3. Infinities and NaN ignore the pattern and get no padding.
    struct Row { double v; const char* pattern; const char* expected; } rows[] = {
        {38, "000", "038"},
        {5, "000", "005"},
        {1234, "000", "1234"},
        {37.5, "000", "038"},
        {38.5, "000", "039"},
        {-2.5, "0", "-3"},
        {0.15, "0.0", "0.2"},   // binary 0.1499999… must not round down
        {2.675, "0.00", "2.68"},
        {1.005, "0.00", "1.01"},
        {0.05, "0.0", "0.1"},
        {0.006, "0.00", "0.01"},
        {0.004, "0.0", "0.0"},
        {9.96, "0.0", "10.0"},
        {99.95, "00.0", "100.0"},
        {999.5, "000", "1000"},
        {7.25, "00.0", "07.3"},
        {-7.25, "00.0", "-07.3"},
        {12.3456, "0.00", "12.35"},
        {0, "0.00", "0.00"},
        {-0.0, "0.0", "0.0"},
        {-0.04, "0.0", "0.0"},  // rounds to zero: no minus sign
        {-0.05, "0.0", "-0.1"},
        {1e20, "0", "100000000000000000000"},
        {1.5e-10, "0.00", "0.00"},
        {123.456, "0", "123"},
        // Not of the pattern form: the shortest digits.
        {2.5, "#.#", "2.5"},
        {2.5, "0.", "2.5"},
        {2.5, "", "2.5"},
        // Not finite.
        {inf, "000", "Inf"},
        {-inf, "0.0", "-Inf"},
        {std::numeric_limits<double>::quiet_NaN(), "0", "NaN"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(formatPattern(row.v, QString::fromLatin1(row.pattern)), QString::fromLatin1(row.expected))
            << "formatPattern(" << row.v << ", \"" << row.pattern << "\")";
}

// The field v must stay a float. Widened to double, 2.675f is about 2.67499995 and would round to
// 2.67, whereas its own shortest digits, 2.675, give 2.68.
TEST(FormatPattern, FloatRoundsOnItsOwnDigits)
{
    struct Row { float v; const char* pattern; const char* expected; } rows[] = {
        {0.15f, "0.0", "0.2"},
        {2.675f, "0.00", "2.68"},
        {38.25f, "00.0", "38.3"},
        {0.35f, "0.0", "0.4"},    // as a double this float is 0.3499999940…
        {-45.65f, "000.0", "-045.7"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(formatPattern(row.v, QString::fromLatin1(row.pattern)), QString::fromLatin1(row.expected))
            << "formatPattern(" << row.v << "f, \"" << row.pattern << "\")";
    // An int argument must compile without a cast and be padded and signed like the others.
    EXPECT_EQ(formatPattern(7, QStringLiteral("000")), QStringLiteral("007"));
    EXPECT_EQ(formatPattern(-7, QStringLiteral("0.0")), QStringLiteral("-7.0"));
}

TEST(NumberText, ShortestDigitsPlainAndSigned)
{
    // The rows sit on both sides of each switch in notation: 0.0001 is plain and 0.00001 is 1E-05,
    // 9999999 is plain and 1e7 is 1E+07. Exponents have a sign and at least two digits. Negative
    // zero loses its minus.
    struct Row { float v; const char* plain; const char* withSign; } rows[] = {
        {38, "38", " 38"},
        {-90, "-90", "-90"},
        {4200, "4200", " 4200"},
        {0.5f, "0.5", " 0.5"},
        {38.2f, "38.2", " 38.2"},
        {-0.25f, "-0.25", "-0.25"},
        {0, "0", " 0"},
        {-0.0f, "0", " 0"},
        {1, "1", " 1"},
        {-1, "-1", "-1"},
        {0.1f, "0.1", " 0.1"},
        {0.0001f, "0.0001", " 0.0001"},
        {0.00001f, "1E-05", " 1E-05"},
        {-2.5e-5f, "-2.5E-05", "-2.5E-05"},
        {9999999, "9999999", " 9999999"},
        {1e7f, "1E+07", " 1E+07"},
        {1e10f, "1E+10", " 1E+10"},
        {-1.5e38f, "-1.5E+38", "-1.5E+38"},
        {1e-40f, "1E-40", " 1E-40"},
        {std::numeric_limits<float>::infinity(), "Inf", " Inf"},
        {-std::numeric_limits<float>::infinity(), "-Inf", "-Inf"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN", " NaN"},
    };
    for (const Row& row : rows) {
        // The two texts differ just in the first place: the signed form puts a blank where a minus
        // would stand, also for zero, Inf and NaN.
        EXPECT_EQ(plainText(row.v), QString::fromLatin1(row.plain)) << "plainText(" << row.v << ")";
        EXPECT_EQ(signedText(row.v), QString::fromLatin1(row.withSign)) << "signedText(" << row.v << ")";
    }
}

TEST(NumberText, SignedIntegers)
{
    // The smallest int has no positive counterpart, so code that negates before printing would
    // overflow on it. It also needs all ten digits, with no exponent form.
    struct Row { int v; const char* expected; } rows[] = {
        {1, " 1"}, {-1, "-1"}, {0, " 0"}, {32767, " 32767"},
        {std::numeric_limits<int>::min(), "-2147483648"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(signedText(row.v), QString::fromLatin1(row.expected)) << "signedText(" << row.v << ")";
}

} // namespace
