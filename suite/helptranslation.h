// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help of a command line in the user's language. QCommandLineParser keeps each
// option's description as it was when the option was made, and the programs make their
// options before the application and its translations exist; so the help Qt lays out is
// read back here, each description looked up in `context` (the options' texts are marked
// QT_TRANSLATE_NOOP("suite::CommandLine", ...)) and, where it has a translation, laid
// out again in Qt's columns. A description without one is left exactly as Qt wrote it.

#include <QString>

namespace suite {

// `help` as QCommandLineParser::helpText gives it: entries "  <names>  <description>",
// the description's further lines indented to its column, 79 columns in all.
QString translatedHelpText(const QString& help, const char* context);

} // namespace suite
