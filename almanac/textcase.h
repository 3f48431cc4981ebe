// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace almanac {

// ASCII letter case only: the names and words the almanac reads are ASCII.
bool equalIgnoringCase(const std::string& a, const std::string& b);
std::string lowerAscii(std::string text);
// The text without blanks at either end.
std::string trimmed(const std::string& text);

} // namespace almanac
