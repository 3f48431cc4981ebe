// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/latitudecommandline.h"

#include <algorithm>
#include <optional>
#include <string>
#include <QCoreApplication>
#include <QTextStream>
#include "almanac/latitudelines.h"
#include "orlinde/sightcatalogue.h"
#include "suite/commandline.h"
#include "orlinde/modelines.h"

namespace orlinde {

namespace {

// Adds the two windowless latitude modes to the shared command line, works out their output and
// prints it. Options must be added before the parse, and check() must run before print(), which
// only delivers what check() kept. A check ends in one of three ways: a returned text refuses the
// command line, an empty return with lines_ filled is ready to print, and an empty return with
// failure_ set makes print() fail.
const QString noonName = QStringLiteral("noon");
const QString polarisName = QStringLiteral("polaris");
const QString bearingName = QStringLiteral("bearing");
// The options the latitude sights read; every other is refused beside them.
const char* const readOptions[] = {"noon", "polaris", "date", "ut", "lat", "lon", "bearing",
                                   "hs", "ic", "height", "limb", "temp", "pressure"};

// The help is translated as it is printed, in the command line's context (suite/helptranslation.h).
QString helpText(const char* text) { return QString::fromUtf8(text); }

} // namespace

LatitudeCommandLine::LatitudeCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

void LatitudeCommandLine::addOptions()
{
    commandLine_.addWindowlessOption(
        {noonName, helpText(QT_TRANSLATE_NOOP("suite::CommandLine", "Print the Sun's meridian passage on --date at --lon (UT, the time to be on deck) and its "
                      "declination there; with --hs also the corrections, Ho and the latitude, the Sun's bearing "
                      "told by --lat (the DR) or --bearing; then quit."))});
    commandLine_.addWindowlessOption(
        {polarisName, helpText(QT_TRANSLATE_NOOP("suite::CommandLine", "Print the almanac of Polaris at --date and --ut, the corrections of --hs, Ho and the "
                         "latitude at which Polaris stands at Ho at --lon; then quit."))});
    commandLine_.parser().addOption(
        {bearingName, helpText(QT_TRANSLATE_NOOP("suite::CommandLine", "The Sun's bearing at its meridian passage, N or S (with --noon, without --lat).")),
         QStringLiteral("N|S")});
}

bool LatitudeCommandLine::asked() const
{
    const QCommandLineParser& parser = commandLine_.parser();
    return parser.isSet(noonName) || parser.isSet(polarisName);
}

QString LatitudeCommandLine::check()
{
    // Clearing both results first keeps a repeated check from printing lines or a failure left by
    // the one before.
    lines_.clear();
    failure_.clear();
    if (!QCoreApplication::instance())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    // With neither mode given, other options may belong to other modes and pass unjudged; only
    // --bearing, which this class adds, is refused.
    if (!asked())
        return parser.isSet(bearingName) ? QCoreApplication::translate("orlinde::CommandLine", "--bearing needs --noon") : QString();
    if (parser.isSet(noonName) && parser.isSet(polarisName))
        return QCoreApplication::translate("orlinde::CommandLine", "give either --noon or --polaris, not both");
    const bool noon = parser.isSet(noonName);
    // One list serves both modes, so --noon with --export is refused here, while --bearing beside
    // --polaris passes this loop and reaches the Polaris parser in texts.
    for (const QString& option : parser.optionNames()) {
        const auto read = std::find_if(std::begin(readOptions), std::end(readOptions),
                                       [&](const char* o) { return option == QLatin1String(o); });
        if (read == std::end(readOptions))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1 has no place with --%2").arg(option, noon ? noonName : polarisName);
    }
    // An option that was not given stays nullopt, which keeps it distinct from one given with an
    // empty value. The corrections are filled by position, so their order here must follow that of
    // the struct.
    almanac::LatitudeOptionTexts texts;
    texts.date = optionText(parser, "date");
    texts.ut = optionText(parser, "ut");
    texts.lat = optionText(parser, "lat");
    texts.lon = optionText(parser, "lon");
    texts.bearing = optionText(parser, "bearing");
    texts.corrections = {optionText(parser, "hs"),   optionText(parser, "ic"),   optionText(parser, "height"),
                         optionText(parser, "limb"), optionText(parser, "temp"), optionText(parser, "pressure")};
    almanac::Outcome<std::vector<std::string>> lines;
    if (noon) {
        const auto request = almanac::parseNoonSightRequest(texts);
        // A refused request is turned into refused lines, so that its error leaves through the
        // same test as an error of the computation.
        lines = request ? almanac::noonSightLines(*request) : decltype(lines)::refused(request.error);
    } else {
        const auto request = almanac::parsePolarisSightRequest(texts);
        if (!request)
            return QString::fromStdString(request.error);
        // The catalogue is read only after the request has parsed, so a bad value is reported
        // ahead of an unreadable catalogue. That failure goes to failure_ with an empty return,
        // because the values themselves were not refused.
        const auto& catalogue = shippedStarCatalogue();
        if (!catalogue) {
            failure_ = QString::fromStdString(catalogue.error);
            return {};
        }
        lines = almanac::polarisSightLines(*request, *catalogue);
    }
    if (!lines)
        return QString::fromStdString(lines.error);
    for (const std::string& line : *lines)
        lines_.append(QString::fromStdString(line));
    return {};
}

suite::StartOutcome LatitudeCommandLine::print(QTextStream& out, QTextStream& err) const
{
    // This test comes first because lines_ is empty after a failure, and printing it would end
    // with status 0 and no output.
    if (!failure_.isEmpty())
        return commandLine_.fail(failure_, err);
    return printLines(lines_, out);
}

} // namespace orlinde
