// SPDX-License-Identifier: GPL-3.0-or-later
#include "almanac/textcase.h"

namespace almanac {

namespace {
// Compares, lowers and trims text byte by byte, without consulting the locale. Bytes outside A to
// Z pass through unchanged, so accented letters match only when identical.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

bool equalIgnoringCase(const std::string& a, const std::string& b)
{
    // Equal lengths make the index into b valid in the loop below.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        c = lower(c);
    return text;
}

std::string trimmed(const std::string& text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    // For text that is all blanks, first has already met last, so this loop does not run and the
    // result is empty.
    while (last > first && blank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

} // namespace almanac
