// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numbertext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace numbers {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

struct Scan {
    qsizetype end = 0;      // index just past the last character that belongs to the number
    bool complete = false;  // at least one mantissa digit, and digits after any exponent letter
    double value = 0.0;
};

// Exponents are clamped far beyond any double so that absurd digit runs cannot overflow,
// and beyond any text's length, since digits after the point shift the exponent back.
constexpr long long exponentClamp = 100'000'000'000'000'000LL;

// Reads the number that starts at `from` (blanks already skipped).
Scan scanNumber(const QString& text, qsizetype from)
{
    Scan scan;
    const qsizetype n = text.size();
    qsizetype i = from;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    // Mantissa digits without the point, and where the point stood among them.
    std::string digits;
    long long pointShift = 0;  // minus the count of digits after the point
    bool anyDigit = false;
    while (i < n && isDigit(text[i])) {
        digits += char(text[i].unicode());
        anyDigit = true;
        ++i;
    }
    if (i < n && text[i] == u'.') {
        ++i;
        while (i < n && isDigit(text[i])) {
            digits += char(text[i].unicode());
            --pointShift;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return scan;  // no number at all: reads 0, nothing consumed
    scan.end = i;
    scan.complete = true;

    long long exponent = 0;
    if (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
            qsizetype j = i + 1;
            bool expNegative = false;
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                expNegative = text[j] == u'-';
                ++j;
            }
            if (j < n && isDigit(text[j])) {
                while (j < n && isDigit(text[j])) {
                    if (exponent < exponentClamp)
                        exponent = exponent * 10 + (text[j].unicode() - u'0');
                    ++j;
                }
                if (expNegative)
                    exponent = -exponent;
                scan.end = j;
            } else {
                // An exponent letter without digits: the value ends before the letter,
                // and the text is not a complete number.
                scan.complete = false;
            }
        }
    }

    const long long totalExponent = exponent + pointShift;
    const std::string normal = digits + "e" + std::to_string(totalExponent);
    double magnitude = 0.0;
    const auto [ptr, ec] = std::from_chars(normal.data(), normal.data() + normal.size(),
                                           magnitude, std::chars_format::scientific);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Decide overflow or underflow by the position of the first significant digit.
        const auto first = digits.find_first_not_of('0');
        if (first == std::string::npos) {
            magnitude = 0.0;
        } else {
            const long long leadExponent =
                totalExponent + static_cast<long long>(digits.size() - first) - 1;
            magnitude = leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
    } else if (ec != std::errc()) {
        magnitude = 0.0;
    }
    scan.value = negative ? -magnitude : magnitude;
    return scan;
}

qsizetype skipBlanks(const QString& text, qsizetype i)
{
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return i;
}

} // namespace

double numberOfText(const QString& text)
{
    return scanNumber(text, skipBlanks(text, 0)).value;
}

bool isNumber(const QString& text)
{
    const Scan scan = scanNumber(text, skipBlanks(text, 0));
    if (!scan.complete)
        return false;
    return skipBlanks(text, scan.end) == text.size();
}

} // namespace numbers
