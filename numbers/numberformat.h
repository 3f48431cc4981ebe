// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers written as text for display. Every form works on the shortest decimal
// digits that read back as the same value, so what rounds is the decimal number the
// user sees (0.15 with one decimal gives 0.2), never its binary neighbour.
// Values that are not finite write "NaN", "Inf" or "-Inf".

#include <QString>

namespace numbers {

// A display pattern "0…0" with an optional ".0…0" ("000", "00.0", "0.00", "0"): at
// least as many integer digits as zeros before the point, with leading zeros, and
// exactly as many decimals as zeros after it, halves rounded away from zero. A
// negative value has its minus sign in front, unless it rounds to zero (-0.04 with
// "0.0" gives "0.0"). A pattern not of that form gives the shortest digits unchanged.
// The float overload rounds on the float's own shortest digits (0.15f gives "0.2").
QString formatPattern(double v, const QString& pattern);
QString formatPattern(float v, const QString& pattern);
QString formatPattern(int v, const QString& pattern);

// The shortest digits of a float, without a leading blank: "38", "-90", "0.5", "38.2".
// Plain notation for decimal exponents -4 to 6 (0.0001 to 9999999); beyond, a mantissa
// and an exponent of at least two digits with its sign: "1E+10", "-2.5E-05".
QString plainText(float v);

// The same with a blank where a minus sign would stand: " 1", "-1", " 0".
QString signedText(float v);
QString signedText(int v);

} // namespace numbers
