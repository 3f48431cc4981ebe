// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/starscommandline.h"

#include <algorithm>
#include <optional>
#include <string>
#include <QCoreApplication>
#include <QTextStream>
#include "almanac/skyviewlines.h"
#include "orlinde/exportformat.h"
#include "orlinde/sightcatalogue.h"
#include "orlinde/skydiscexport.h"
#include "suite/commandline.h"
#include "orlinde/modelines.h"

namespace orlinde {

namespace {

// Answers --stars in two stages. check validates the options, computes the sky view and keeps the
// text lines, the disc and its title in members; print then only reports or writes what was kept.
// So print must follow a check that returned an empty text, and nothing is output while a refusal
// is still possible.
const QString starsName = QStringLiteral("stars");
// The options --stars reads; every other is refused beside it.
const char* const readOptions[] = {"stars", "date", "ut", "lat", "lon", "export"};

} // namespace

StarsCommandLine::StarsCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

void StarsCommandLine::addOptions()
{
    commandLine_.addWindowlessOption(
        {starsName, QCoreApplication::translate(
                        "suite::CommandLine",
                        "Print the bodies to take at --date and --ut from --lat and --lon: every navigational body "
                        "with an Hc of 5 degrees or more, by azimuth, with its Hc, Zn and magnitude, then the best "
                        "three for a fix; with --export FILE (.svg, .png or .pdf) also draw the sky disc; then "
                        "quit.")});
}

bool StarsCommandLine::asked() const { return commandLine_.parser().isSet(starsName); }

QString StarsCommandLine::check()
{
    // A later call must not see results of an earlier one. The title needs no clearing, as print
    // uses it only with an export file and after check has set it afresh.
    lines_.clear();
    disc_.clear();
    exportFile_.clear();
    failure_.clear();
    if (!QCoreApplication::instance() || !asked())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    // Goes through the options actually given, so the first one that is not in readOptions is
    // named in the refusal.
    for (const QString& option : parser.optionNames()) {
        const auto read = std::find_if(std::begin(readOptions), std::end(readOptions),
                                       [&](const char* o) { return option == QLatin1String(o); });
        if (read == std::end(readOptions))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1 has no place with --stars").arg(option);
    }
    const almanac::SkyViewOptionTexts texts{optionText(parser, "date"), optionText(parser, "ut"), optionText(parser, "lat"),
                                            optionText(parser, "lon")};
    // The parser gets the texts as typed and reports bad values itself, in its own words.
    const auto request = almanac::parseSkyViewRequest(texts);
    if (!request)
        return QString::fromStdString(request.error);
    if (parser.isSet(QStringLiteral("export"))) {
        exportFile_ = parser.value(QStringLiteral("export"));
        // Tested before the sky is computed, so a wrong ending is refused here and not later in
        // the middle of the output.
        if (!exportFormatOf(exportFile_))
            return QCoreApplication::translate("orlinde::CommandLine", "--export: \"%1\" is not a name ending in .svg, .png or .pdf").arg(exportFile_);
    }
    const auto& catalogue = shippedStarCatalogue();
    if (!catalogue) {
        // An unreadable catalogue is not a mistake in the command line, so it is kept for print to
        // report and check returns an empty text. An empty return therefore does not prove that
        // there are lines to print.
        failure_ = QString::fromStdString(catalogue.error);
        return {};
    }
    const auto view = almanac::skyView(request->latitudeDegrees, request->longitudeEastDegrees, request->instant,
                                       *catalogue);
    if (!view)
        return QString::fromStdString(view.error);
    for (const std::string& line : almanac::skyViewLines(*view))
        lines_.append(QString::fromStdString(line));
    // Built even without --export; print decides whether the disc is drawn.
    disc_ = skyDiscBodies(*view);
    title_ = skyDiscTitle(request->instant, request->latitudeDegrees, request->longitudeEastDegrees);
    return {};
}

suite::StartOutcome StarsCommandLine::print(QTextStream& out, QTextStream& err) const
{
    // Comes first, because after a catalogue failure the lines and the disc are empty.
    if (!failure_.isEmpty())
        return commandLine_.fail(failure_, err);
    // The file is written before the lines, so a failed export leaves the standard output empty.
    if (!exportFile_.isEmpty())
        if (const std::optional<QString> error = exportSkyDisc(exportFile_, disc_, title_))
            return commandLine_.fail(*error, err);
    return printLines(lines_, out);
}

} // namespace orlinde
