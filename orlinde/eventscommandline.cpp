// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/eventscommandline.h"

#include <algorithm>
#include <optional>
#include <string>
#include <QCoreApplication>
#include <QTextStream>
#include "almanac/dayeventlines.h"
#include "suite/commandline.h"
#include "orlinde/modelines.h"

namespace orlinde {

namespace {

// Answers the events command: check() turns the parsed options into finished lines and print()
// writes them, so a refusal comes before any output. Both work on the command line object handed
// to the constructor, which must outlive this one, since a reference to it is kept. The calls go
// addOptions(), parse, check(), print(), and the lines pass from check() to print() through
// lines_.
const QString eventsName = QStringLiteral("events");
// The options --events reads; every other is refused beside it.
const char* const readOptions[] = {"events", "date", "lat", "lon"};

} // namespace

EventsCommandLine::EventsCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

void EventsCommandLine::addOptions()
{
    commandLine_.addWindowlessOption(
        {eventsName, QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Print the events of the day --date (UT) at --lat and --lon: nautical and civil "
                                    "twilight, sunrise, the Sun's meridian passage and altitude, sunset, moonrise, "
                                    "the Moon's meridian passage, moonset and the Moon's illuminated fraction, as "
                                    "the nautical almanac defines them; then quit."))});
}

bool EventsCommandLine::asked() const { return commandLine_.parser().isSet(eventsName); }

QString EventsCommandLine::check()
{
    // Dropped first, so that a refusal or an early return leaves no lines of an earlier check for
    // print().
    lines_.clear();
    if (!QCoreApplication::instance() || !asked())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    // Refused ahead of the values: with --events --to given, "to" matches nothing in readOptions
    // and the answer is "--to has no place with --events", whatever --date holds.
    for (const QString& option : parser.optionNames()) {
        const auto read = std::find_if(std::begin(readOptions), std::end(readOptions),
                                       [&](const char* o) { return option == QLatin1String(o); });
        if (read == std::end(readOptions))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1 has no place with --events").arg(option);
    }
    const almanac::DayEventsOptionTexts texts{optionText(parser, "date"), optionText(parser, "lat"), optionText(parser, "lon")};
    const auto request = almanac::parseDayEventsRequest(texts);
    if (!request)
        return QString::fromStdString(request.error);
    const auto lines = almanac::dayEventLines(*request);
    if (!lines)
        return QString::fromStdString(lines.error);
    for (const std::string& line : *lines)
        lines_.append(QString::fromStdString(line));
    return {};
}

suite::StartOutcome EventsCommandLine::print(QTextStream& out) const
{
    return printLines(lines_, out);
}

} // namespace orlinde
