// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/modelines.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace orlinde {

// Helpers for the windowless modes. isSet() is asked before value(), since value() alone can't
// tell an absent option from an empty one; printed lines are flushed before success is returned.
std::optional<std::string> optionText(const QCommandLineParser& parser, const char* option)
{
    const QString n = QString::fromLatin1(option);
    if (!parser.isSet(n))
        return std::nullopt;
    return parser.value(n).toStdString();
}

suite::StartOutcome printLines(const QStringList& lines, QTextStream& out)
{
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    return {true, 0};
}

} // namespace orlinde
