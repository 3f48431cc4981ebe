// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What orlinde's windowless modes share: an option's text as the almanac's readers take
// it, and the mode's lines printed on the standard output.

#include <optional>
#include <string>
#include <QStringList>
#include "suite/commandline.h"

class QCommandLineParser;
class QTextStream;

namespace orlinde {

// The option's value, or none when it was not given.
std::optional<std::string> optionText(const QCommandLineParser& parser, const char* option);
// One line each, then flushed: the end of a mode that worked.
suite::StartOutcome printLines(const QStringList& lines, QTextStream& out);

} // namespace orlinde
