// SPDX-License-Identifier: GPL-3.0-or-later
#include "bodies/textcase.h"

namespace bodies {

namespace {
// Compares, folds and trims text byte by byte with fixed ASCII rules, so the locale has no
// influence and bytes outside A to Z keep their value.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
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

std::string trimmed(std::string_view text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && blank(text[first]))
        ++first;
    // Stopping at `first` keeps the length from going below zero: text of blanks alone ends with
    // first == last and gives an empty string.
    while (last > first && blank(text[last - 1]))
        --last;
    return std::string(text.substr(first, last - first));
}

} // namespace bodies
