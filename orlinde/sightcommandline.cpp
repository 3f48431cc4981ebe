// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/sightcommandline.h"

#include <optional>
#include <string>
#include <QCoreApplication>
#include <QTextStream>
#include "almanac/body.h"
#include "almanac/sightlines.h"
#include "almanac/tablesmethod.h"
#include "orlinde/sightcatalogue.h"
#include "suite/commandline.h"
#include "orlinde/modelines.h"

namespace orlinde {

namespace {

// Registers the options of the two windowless sight modes and turns a parsed command line into
// either a refusal or the lines to print. Tables of options drive both the registration and the
// checks, so an option's name, help and destination stand in one row. check() does the work: it
// turns away options that do not fit the mode, gathers the values, gets the star catalogue, has
// the request parsed and works out the output. It leaves its result in lines_ or failure_, and
// print() merely writes that out, so check() must run first, with the application in place.
const char almanacName[] = "almanac";
const char reduceName[] = "reduce";
const char methodName[] = "method";

// How --reduce works the sight: as computed, or step by step with the printed tables.
enum class ReduceMethod { Computed, Tables };
struct MethodName {
    const char* name;
    ReduceMethod method;
};
// The values methodRefusal() accepts. They are compared exactly, so "Tables" with a capital is
// refused.
const MethodName reduceMethods[] = {{"computed", ReduceMethod::Computed}, {"tables", ReduceMethod::Tables}};

// The modes that run without a window but take no --method: the noon and Polaris
// sights are worked by the computed method alone.
const char* const latitudeModes[] = {"noon", "polaris"};


// The sight's own options. `almanac`: --almanac takes it too (the rest are --reduce's).
struct SightOption {
    const char* name;
    const char* valueName;
    // UTF-8, as some texts hold ° and ′; addOptions() decodes it accordingly.
    const char* help;
    bool almanac;
    // A pointer to member, so that one piece of code in check() can store any option's value. The
    // bool named almanac above does not get in the way: a name before :: is looked up among
    // namespaces and types only.
    std::optional<std::string> almanac::SightOptionTexts::*text;
};

// The date is the one row that --almanac takes as well. The order of the rows is the order in
// which addOptions() registers them and check() looks at them.
const SightOption sightOptions[] = {
    {"date", "date", QT_TRANSLATE_NOOP("suite::CommandLine", "The date of the sight, YYYY-MM-DD (with --almanac, --reduce, --stars, --noon or --polaris), or of the "
     "day (with --events)."), true,
     &almanac::SightOptionTexts::date},
    {"hs", "angle", QT_TRANSLATE_NOOP("suite::CommandLine", "Sextant altitude, such as \"24 05.0\", 24°05.0′ or 24.0833 (with --reduce, --noon or --polaris)."), false,
     &almanac::SightOptionTexts::hs},
    {"lha", "angle", QT_TRANSLATE_NOOP("suite::CommandLine", "Local hour angle, with --dec instead of a body (with --reduce); t 8 18.1 E is \"351 41.9\"."),
     false, &almanac::SightOptionTexts::lha},
    {"gha", "angle", QT_TRANSLATE_NOOP("suite::CommandLine", "Greenwich hour angle, with --dec and --lon instead of a body (with --reduce)."), false,
     &almanac::SightOptionTexts::gha},
    {"ic", "minutes", QT_TRANSLATE_NOOP("suite::CommandLine", "Index correction in minutes, added, such as -1.2 (with --reduce --hs; 0 unless given)."), false,
     &almanac::SightOptionTexts::ic},
    {"height", "height", QT_TRANSLATE_NOOP("suite::CommandLine", "Height of eye, such as 3m or 10ft (with --reduce --hs; 0 unless given)."), false,
     &almanac::SightOptionTexts::height},
    {"limb", "limb", QT_TRANSLATE_NOOP("suite::CommandLine", "The limb observed: lower, upper or centre (with --reduce --hs; lower unless given)."), false,
     &almanac::SightOptionTexts::limb},
    {"temp", "C", QT_TRANSLATE_NOOP("suite::CommandLine", "Air temperature in degrees Celsius (with --reduce --hs; 10 unless given)."), false,
     &almanac::SightOptionTexts::temp},
    {"pressure", "hPa", QT_TRANSLATE_NOOP("suite::CommandLine", "Air pressure in hectopascals (with --reduce --hs; 1010 unless given)."), false,
     &almanac::SightOptionTexts::pressure},
};

// The window's options the sight reads as well.
const SightOption sharedOptions[] = {
    {"body", nullptr, nullptr, true, &almanac::SightOptionTexts::body},
    {"ut", nullptr, nullptr, true, &almanac::SightOptionTexts::ut},
    {"lat", nullptr, nullptr, false, &almanac::SightOptionTexts::lat},
    {"lon", nullptr, nullptr, false, &almanac::SightOptionTexts::lon},
    {"dec", nullptr, nullptr, false, &almanac::SightOptionTexts::dec},
};

// The window's options that mean nothing without a window.
const char* const windowOnlyOptions[] = {"t", "z", "ho", "sha", "mode", "ellipse", "export", "form", "screenshot"};

// The options of a reduction that count only beside others: each is refused without
// them, as it would do nothing. `needs` names the options, any of which it needs.
struct Dependent {
    const char* name;
    // Null in the second place when a single option will do; unusedReduceOption() skips it.
    const char* needs[2];
    const char* refusal;
};
// The first row that fails gives the refusal, so the order decides which message is seen when
// several options are idle.
const Dependent dependentOptions[] = {
    {"ic", {"hs"}, "--ic needs --hs"},
    {"height", {"hs"}, "--height needs --hs"},
    {"limb", {"hs"}, "--limb needs --hs"},
    {"temp", {"hs"}, "--temp needs --hs"},
    {"pressure", {"hs"}, "--pressure needs --hs"},
    {"date", {"body"}, "--date needs --body (the reduction by --dec takes no date)"},
    {"ut", {"body"}, "--ut needs --body (the reduction by --dec takes no time)"},
    {"lon", {"body", "gha"}, QT_TRANSLATE_NOOP("orlinde::CommandLine", "--lon needs --body or --gha (with --lha it is not used)")},
};

// Why the options given to --reduce do nothing, or an empty text.
QString unusedReduceOption(const QCommandLineParser& parser)
{
    // For example, --lon beside --dec and --lha finds neither --body nor --gha and is refused;
    // with --gha in place of --lha it passes.
    for (const Dependent& d : dependentOptions) {
        if (!parser.isSet(QString::fromLatin1(d.name)))
            continue;
        bool needed = false;
        // One of the named options is enough. The null test comes first because a row may name
        // just one.
        for (const char* n : d.needs)
            needed = needed || (n && parser.isSet(QString::fromLatin1(n)));
        if (!needed)
            return QCoreApplication::translate("orlinde::CommandLine", d.refusal);
    }
    return {};
}

QString name(const char* n) { return QString::fromLatin1(n); }

} // namespace

// Keeps a reference, not a copy: the suite::CommandLine must outlive this object.
SightCommandLine::SightCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

// Must run before the command line is parsed. --body, --ut, --lat, --lon and --dec are not added
// here, only read later by check().
void SightCommandLine::addOptions()
{
    commandLine_.addWindowlessOption(
        {name(almanacName),
         QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Print the almanac of --body (or Aries) at --date and --ut: GHA, Dec, SHA, GHA Aries, SD "
                        "and HP; then quit."))});
    commandLine_.addWindowlessOption(
        {name(reduceName),
         QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Reduce a sight from the assumed position --lat and --lon (such as \"39 50.6N\", "
                        "24.3926E): the almanac of --body at --date and --ut, LHA, Hc and Zn, and with --hs the "
                        "altitude corrections, Ho and the intercept; then quit."))});
    // These carry values and choose no mode, so they go straight to the parser and not through
    // addWindowlessOption.
    for (const SightOption& o : sightOptions)
        commandLine_.parser().addOption({name(o.name), QString::fromUtf8(o.help), name(o.valueName)});
    commandLine_.parser().addOption(
        {name(methodName),
         QCoreApplication::translate("orlinde::SightCommandLine", "How --reduce works the sight: computed (the default), or tables, step by step as with the printed "
            "almanac and sight reduction tables from --lat and --lon as the DR: the whole-hour figures, "
            "increments and v and d corrections, the assumed position, the table's Hc, d and Z, the altitude "
            "correction tables and the intercept."),
         QStringLiteral("method")});
}

QString SightCommandLine::methodRefusal() const
{
    const QCommandLineParser& parser = commandLine_.parser();
    if (!parser.isSet(name(methodName)))
        return {};
    // Tested before the need for --reduce, so that --noon with --method gets the message that
    // explains why, not the general one.
    for (const char* mode : latitudeModes)
        if (parser.isSet(name(mode)))
            return QCoreApplication::translate("orlinde::SightCommandLine", "--method has no place with --%1: the noon and Polaris sights are worked by the computed "
                      "method only")
                .arg(name(mode));
    if (!parser.isSet(name(reduceName)))
        return QCoreApplication::translate("orlinde::SightCommandLine", "--method works with --reduce only");
    // An empty value matches no name either and is refused like any other unknown one.
    const QString value = parser.value(name(methodName));
    for (const MethodName& m : reduceMethods)
        if (value == name(m.name))
            return {};
    return QCoreApplication::translate("orlinde::SightCommandLine", "--method: \"%1\" is not one of computed, tables").arg(value);
}

bool SightCommandLine::asked() const
{
    const QCommandLineParser& parser = commandLine_.parser();
    return parser.isSet(name(almanacName)) || parser.isSet(name(reduceName));
}

// The empty text means only that there is no refusal. A catalogue that cannot be read also returns
// it, with the reason in failure_, so the caller has to go on to print() for that to be reported.
QString SightCommandLine::check()
{
    // Cleared on entry, so that a second call, after the early parse without an application,
    // starts with nothing left from the one before.
    lines_.clear();
    failure_.clear();
    // Getting the catalogue further down needs the application, so nothing is looked at without
    // it.
    if (!QCoreApplication::instance())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    const bool almanacAsked = parser.isSet(name(almanacName));
    if (!asked()) {
        for (const SightOption& o : sightOptions)
            if (parser.isSet(name(o.name)))
                return QCoreApplication::translate("orlinde::CommandLine", "--%1 needs --almanac or --reduce").arg(name(o.name));
        return {};
    }
    const QString command = almanacAsked ? QStringLiteral("--almanac") : QStringLiteral("--reduce");
    if (almanacAsked && parser.isSet(name(reduceName)))
        return QCoreApplication::translate("orlinde::CommandLine", "give either --almanac or --reduce, not both");
    // Comes after the test for both modes at once, so --method beside --almanac alone is answered
    // here, as working with --reduce only.
    if (const QString why = methodRefusal(); !why.isEmpty())
        return why;
    for (const char* o : windowOnlyOptions)
        if (parser.isSet(name(o)))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1 has no place with %2, which opens no window").arg(name(o), command);

    almanac::SightOptionTexts texts;
    QString misplaced;
    // Copies one option's value into the field its row points to; an option not given leaves the
    // field without a value. Only the first misplaced option is remembered, and it is reported
    // once both tables have been gone through.
    const auto take = [&](const SightOption& o) {
        if (!parser.isSet(name(o.name)))
            return;
        if (almanacAsked && !o.almanac && misplaced.isEmpty())
            misplaced = QCoreApplication::translate("orlinde::CommandLine", "--%1 belongs to --reduce, not --almanac").arg(name(o.name));
        texts.*o.text = parser.value(name(o.name)).toStdString();
    };
    // The shared options go first, so with --almanac a stray --lat is named before a stray --hs.
    for (const SightOption& o : sharedOptions)
        take(o);
    for (const SightOption& o : sightOptions)
        take(o);
    if (!misplaced.isEmpty())
        return misplaced;
    // Looked at for --reduce only: under --almanac, options that are not its own have been refused
    // just above.
    if (!almanacAsked)
        if (const QString unused = unusedReduceOption(parser); !unused.isEmpty())
            return unused;

    // Fetched after the checks on the options themselves, so a misplaced option is reported even
    // when the catalogue cannot be read.
    const auto& catalogue = shippedStarCatalogue();
    // Not a fault in what was typed, so it is kept for print() to report through fail() instead of
    // being returned as a refusal.
    if (!catalogue) {
        failure_ = QString::fromStdString(catalogue.error);
        return {};
    }
    // Aries is a point of the sky, not a body seen: known, but with no altitude.
    if (!almanacAsked && texts.body) {
        // A name that is not found passes this test and goes on to parseSightRequest with the
        // other texts.
        const auto body = almanac::findBody(*texts.body, *catalogue, almanac::AriesUse::Allowed);
        if (body && body->kind == almanac::BodyKind::Aries)
            return QCoreApplication::translate("orlinde::CommandLine", "Aries has no altitude to reduce");
    }
    almanac::Outcome<std::vector<std::string>> lines;
    if (almanacAsked) {
        const auto request = almanac::parseAlmanacRequest(texts, *catalogue);
        // A request that failed to parse is turned into the same type as the lines, so both modes
        // share the one test for a refusal below.
        lines = request ? almanac::almanacLines(*request, *catalogue) : decltype(lines)::refused(request.error);
    } else {
        const auto request = almanac::parseSightRequest(texts, *catalogue);
        // Without --method the value is empty and the computed method is used. Any other spelling
        // has been refused by methodRefusal() by now, so what is not "tables" is the computed
        // method.
        const bool tables = parser.value(name(methodName)) == name("tables");
        if (!request)
            lines = decltype(lines)::refused(request.error);
        else
            lines = tables ? almanac::tablesMethodLines(*request, *catalogue) : almanac::reduceLines(*request, *catalogue);
    }
    if (!lines)
        return QString::fromStdString(lines.error);
    // Filled only once everything has succeeded, so after a refusal lines_ is still empty.
    for (const std::string& line : *lines)
        lines_.append(QString::fromStdString(line));
    return {};
}

// Works nothing out: it reports the failure check() kept, if there is one, and otherwise writes
// the lines kept.
suite::StartOutcome SightCommandLine::print(QTextStream& out, QTextStream& err) const
{
    if (!failure_.isEmpty())
        return commandLine_.fail(failure_, err);
    return printLines(lines_, out);
}

} // namespace orlinde
