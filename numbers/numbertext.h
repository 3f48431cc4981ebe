// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading numbers out of what the user typed. Only ASCII decimal notation counts,
// whatever the locale: digits, one decimal point, and an exponent written with E or D.

#include <QString>

namespace numbers {

// The leading decimal number of a text: blanks (space, tab, CR, LF) before it are
// skipped, then an optional sign, digits with an optional point, and an optional
// exponent E or D (either case) with optional sign and digits. Reading stops at the
// first character that cannot continue the number, so "38N" reads 38, "060E" 60,
// "1E" 1 and "1D2" 100. A blank inside the number also ends it ("38 30" reads 38,
// not 3830), and a text without a number reads 0. A magnitude beyond the double
// range reads as an infinity of its sign; one below the smallest reads 0.
double numberOfText(const QString& text);

// True when the text, apart from blanks at either end, is one complete number as
// numberOfText reads it: "3.", ".5", "1e5", " -2 " are; "", "-", ".", "1e", "12abc",
// "1 2" are not.
bool isNumber(const QString& text);

} // namespace numbers
