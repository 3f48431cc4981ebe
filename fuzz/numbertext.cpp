// SPDX-License-Identifier: GPL-3.0-or-later
// The number reader: the leading decimal number of any text, and whether a text is one
// number as a whole.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include "fuzzcheck.h"
#include "numbers/numbertext.h"

namespace {

// The C library's reading of a complete number, the exponent letter D taken as E.
double libraryReading(const QString& number)
{
    std::string ascii = number.toStdString();
    for (char& c : ascii)
        if (c == 'D' || c == 'd')
            c = 'e';
    errno = 0;
    return std::strtod(ascii.c_str(), nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = fuzz::typedText(data, size);
    const double v = numbers::numberOfText(text);
    FUZZ_CHECK(!std::isnan(v), text);
    // Blanks in front are skipped, and a letter behind cannot continue any number.
    FUZZ_CHECK(numbers::numberOfText(QStringLiteral(" \t") + text) == v, text);
    FUZZ_CHECK(numbers::numberOfText(text + QLatin1Char('N')) == v, text);

    if (numbers::isNumber(text)) {
        const QString number = text.trimmed();
        FUZZ_CHECK(!number.isEmpty(), text);
        FUZZ_CHECK(libraryReading(number) == v, text);
        FUZZ_CHECK(numbers::isNumber(QLatin1Char(' ') + text + QLatin1Char('\t')), text);
        FUZZ_CHECK(!numbers::isNumber(text + QLatin1Char('N')), text);
    }
    return 0;
}
