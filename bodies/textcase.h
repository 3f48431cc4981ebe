// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace bodies {

// ASCII letter case only: the names and words the suite reads for bodies and angles are ASCII.
bool equalIgnoringCase(std::string_view a, std::string_view b);
std::string lowerAscii(std::string text);
// The text without blanks at either end.
std::string trimmed(std::string_view text);

} // namespace bodies
