// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/numberformat.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace numbers {

namespace {

// A finite non-negative value as its shortest digits: value = 0.d1d2d3… × 10^pointPos,
// i.e. pointPos digits stand before the decimal point. Zero has no digits.
struct Decimal {
    std::string digits;
    int pointPos = 0;
};

template <typename F>
Decimal shortestDigits(F magnitude)
{
    Decimal d;
    if (magnitude == F(0))
        return d;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string text(buf, res.ec == std::errc() ? res.ptr : buf);
    // "d.ddde±xx"
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits += text[i];
    d.pointPos = std::stoi(text.substr(e + 1)) + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString nonFiniteText(double v)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// Counts the zeros of a "0…0[.0…0]" pattern; false when the pattern has another form.
bool parsePattern(const QString& pattern, int& intDigits, int& decimals)
{
    intDigits = 0;
    decimals = 0;
    bool afterPoint = false;
    for (const QChar c : pattern) {
        if (c == u'0') {
            (afterPoint ? decimals : intDigits) += 1;
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
        } else {
            return false;
        }
    }
    return intDigits > 0 && (!afterPoint || decimals > 0);
}

// Rounds |value| to `decimals` places, halves away from zero, and writes it with at
// least `intDigits` integer digits. `negative` adds a minus unless all digits are 0.
QString formatDecimal(Decimal d, bool negative, int intDigits, int decimals)
{
    // Keep the digits that stand before the cut, pointPos + decimals of them.
    const long long keep = static_cast<long long>(d.pointPos) + decimals;
    std::string kept;
    if (keep < 0) {
        d.digits.clear();
        d.pointPos = -decimals;
    } else if (keep < static_cast<long long>(d.digits.size())) {
        const bool roundUp = d.digits[std::size_t(keep)] >= '5';
        d.digits.resize(std::size_t(keep));
        if (roundUp) {
            // Carry through the kept digits; a carry out of the top adds a digit in front.
            std::size_t i = d.digits.size();
            bool carry = true;
            while (carry && i > 0) {
                --i;
                if (d.digits[i] == '9') {
                    d.digits[i] = '0';
                } else {
                    ++d.digits[i];
                    carry = false;
                }
            }
            if (carry) {
                d.digits.insert(d.digits.begin(), '1');
                ++d.pointPos;
            }
        }
    }
    // Lay the digits out on a grid of pointPos integer places and `decimals` fraction places.
    std::string intText;
    std::string fracText;
    for (int pos = 0; pos < d.pointPos; ++pos)
        intText += pos < int(d.digits.size()) ? d.digits[std::size_t(pos)] : '0';
    for (int k = 0; k < decimals; ++k) {
        const long long pos = static_cast<long long>(d.pointPos) + k;
        fracText += (pos >= 0 && pos < static_cast<long long>(d.digits.size()))
            ? d.digits[std::size_t(pos)] : '0';
    }
    if (int(intText.size()) < intDigits)
        intText.insert(0, std::size_t(intDigits) - intText.size(), '0');
    const bool allZero = intText.find_first_not_of('0') == std::string::npos
        && fracText.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (negative && !allZero)
        out += '-';
    out += intText;
    if (decimals > 0)
        out += '.' + fracText;
    return QString::fromStdString(out);
}

template <typename F>
QString formatPatternOf(F v, const QString& pattern)
{
    if (!std::isfinite(v))
        return nonFiniteText(double(v));
    int intDigits = 0;
    int decimals = 0;
    if (!parsePattern(pattern, intDigits, decimals)) {
        char buf[64];
        const auto res = std::to_chars(buf, buf + sizeof buf, v);
        return QString::fromLatin1(buf, res.ec == std::errc() ? res.ptr - buf : 0);
    }
    return formatDecimal(shortestDigits(std::fabs(v)), std::signbit(v), intDigits, decimals);
}

} // namespace

QString formatPattern(double v, const QString& pattern)
{
    return formatPatternOf(v, pattern);
}

QString formatPattern(float v, const QString& pattern)
{
    return formatPatternOf(v, pattern);
}

QString formatPattern(int v, const QString& pattern)
{
    return formatPatternOf(double(v), pattern);
}

QString plainText(float v)
{
    if (!std::isfinite(v))
        return nonFiniteText(double(v));
    const Decimal d = shortestDigits(std::fabs(v));
    if (d.digits.empty())
        return QStringLiteral("0");
    const bool negative = std::signbit(v);
    const int exponent = d.pointPos - 1;  // of the leading digit
    std::string out = negative ? "-" : "";
    if (exponent >= -4 && exponent <= 6) {
        const int n = int(d.digits.size());
        if (d.pointPos <= 0) {
            out += "0." + std::string(std::size_t(-d.pointPos), '0') + d.digits;
        } else if (d.pointPos >= n) {
            out += d.digits + std::string(std::size_t(d.pointPos - n), '0');
        } else {
            out += d.digits.substr(0, std::size_t(d.pointPos)) + '.' + d.digits.substr(std::size_t(d.pointPos));
        }
    } else {
        out += d.digits.substr(0, 1);
        if (d.digits.size() > 1)
            out += '.' + d.digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        const std::string expDigits = std::to_string(std::abs(exponent));
        if (expDigits.size() < 2)
            out += '0';
        out += expDigits;
    }
    return QString::fromStdString(out);
}

QString signedText(float v)
{
    const QString text = plainText(v);
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString signedText(int v)
{
    return v < 0 ? QString::number(v) : u' ' + QString::number(v);
}

} // namespace numbers
