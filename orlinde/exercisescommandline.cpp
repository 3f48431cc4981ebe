// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/exercisescommandline.h"

#include <algorithm>
#include <iterator>
#include <QCoreApplication>
#include <QTextStream>
#include "orlinde/exercisefile.h"
#include "orlinde/sightcatalogue.h"
#include "suite/commandline.h"

namespace orlinde {

namespace {

// Reads the exercises command in two stages: check() judges the values, draws the set and keeps
// its blocks, and write() puts those blocks in the export file. A text returned by check() refuses
// the command line; a star catalogue that cannot be had is not the user's error, so it waits in
// failure_ until write() reports it. The order is addOptions(), parse, check(), write(), on one
// shared command line object that must outlive this one.
const QString exercisesName = QStringLiteral("exercises");
const QString seedName = QStringLiteral("seed");
const QString kindsName = QStringLiteral("kinds");
const QString fromName = QStringLiteral("from");
const QString toName = QStringLiteral("to");
const QString exportName = QStringLiteral("export");

// The options --exercises reads; every other is refused beside it.
const char* const readOptions[] = {"exercises", "seed", "kinds", "from", "to", "export"};
// Its own options, which mean nothing without it.
const char* const ownOptions[] = {"seed", "kinds", "from"};


// Built from exerciseKindNames, so the help and the refusal in readKinds() name the same kinds
// that are accepted.
QString kindList()
{
    QStringList names;
    for (const exercises::ExerciseKindName& k : exercises::exerciseKindNames)
        names << QLatin1String(k.name);
    return names.join(QStringLiteral(", "));
}

// Names are matched with their case after trimming: "sun, star" gives two kinds, "Sun" is refused,
// and so is the empty item in "sun,,star". Order and repeats are kept, so "sun,sun,star" gives
// three entries.
almanac::Outcome<std::vector<exercises::ExerciseKind>> readKinds(const QString& text)
{
    using Result = almanac::Outcome<std::vector<exercises::ExerciseKind>>;
    std::vector<exercises::ExerciseKind> kinds;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString name = item.trimmed();
        const auto found = std::find_if(exercises::exerciseKindNames.begin(), exercises::exerciseKindNames.end(),
                                        [&](const exercises::ExerciseKindName& k) { return name == QLatin1String(k.name); });
        if (found == exercises::exerciseKindNames.end())
            return Result::refused(
                QCoreApplication::translate("orlinde::ExercisesCommandLine", "--kinds: \"%1\" is not one of %2").arg(name, kindList()).toStdString());
        kinds.push_back(found->kind);
    }
    return Result::ok(kinds);
}

} // namespace

ExercisesCommandLine::ExercisesCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

// check() also reads --to and --export, which have to be on the same parser by the time it parses.
void ExercisesCommandLine::addOptions()
{
    commandLine_.addWindowlessOption(
        {exercisesName,
         QCoreApplication::translate("orlinde::ExercisesCommandLine", "Write N exercises (1 to %1) with their answer key to --export FILE.txt or FILE.pdf: sights of the "
            "kinds of --kinds drawn from --seed on days from --from to --to, each with its DR, Hs and conditions, "
            "and the key by the tables with the true position; then quit.")
             .arg(exercises::mostExercises),
         QStringLiteral("N")});
    commandLine_.parser().addOption(
        {seedName, QCoreApplication::translate("orlinde::ExercisesCommandLine", "With --exercises: the whole number that draws the set; the same seed gives the same set."),
         QStringLiteral("S")});
    commandLine_.parser().addOption(
        {kindsName, QCoreApplication::translate("orlinde::ExercisesCommandLine", "With --exercises: the kinds of sight, in turn, separated by commas: %1 (all unless given).")
                        .arg(kindList()),
         QStringLiteral("list")});
    // --from is the daily pages' option too, which adds it (orlinde/pagescommandline.cpp).
}

bool ExercisesCommandLine::asked() const { return commandLine_.parser().isSet(exercisesName); }

QString ExercisesCommandLine::check()
{
    // Both results go first, so a write() after a refused check finds neither an old set nor an
    // old failure.
    blocks_.clear();
    failure_.clear();
    if (!QCoreApplication::instance())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    // Without --exercises the one thing to judge is a stray option of its own: --seed or --kinds
    // is refused, while --from passes when --pages is there to use it.
    if (!asked()) {
        for (const char* o : ownOptions) {
            if (!parser.isSet(QLatin1String(o)))
                continue;
            if (QLatin1String(o) == fromName) {
                if (parser.isSet(QStringLiteral("pages")))
                    continue;
                return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--from needs --pages or --exercises");
            }
            return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--%1 needs --exercises").arg(QLatin1String(o));
        }
        return {};
    }
    // Stray options are refused before the values are read, so this answer comes ahead of one
    // about a bad count or seed.
    for (const QString& option : parser.optionNames()) {
        const auto read = std::find_if(std::begin(readOptions), std::end(readOptions),
                                       [&](const char* o) { return option == QLatin1String(o); });
        if (read == std::end(readOptions))
            return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--%1 has no place with --exercises").arg(option);
    }
    exercises::ExerciseSetRequest request;
    const QString countText = parser.value(exercisesName);
    bool ok = false;
    // toInt() clears ok for text that is no int, overflow included, so "abc" and "99999999999" are
    // refused along with 0 and anything above mostExercises.
    const int count = countText.trimmed().toInt(&ok);
    if (!ok || count < 1 || count > exercises::mostExercises)
        return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--exercises: \"%1\" is not a number of exercises from 1 to %2")
            .arg(countText)
            .arg(exercises::mostExercises);
    request.count = count;
    if (!parser.isSet(seedName))
        return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--exercises needs --seed S, the whole number that draws the set");
    const QString seedText = parser.value(seedName);
    const qulonglong seed = seedText.trimmed().toULongLong(&ok);
    // toULongLong() accepts a leading plus, so "+7" would otherwise pass as 7; a value above 2^64
    // − 1 clears ok.
    if (!ok || seedText.trimmed().startsWith(QLatin1Char('-')) || seedText.trimmed().startsWith(QLatin1Char('+')))
        return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--seed: \"%1\" is not a whole number from 0 to 18446744073709551615").arg(seedText);
    request.seed = seed;
    if (parser.isSet(kindsName)) {
        const auto kinds = readKinds(parser.value(kindsName));
        if (!kinds)
            return QString::fromStdString(kinds.error);
        request.kinds = *kinds;
    }
    // Pairs an option with the request field it fills through a pointer to member, so both dates
    // share one reading and one form of refusal. An option not given leaves the request's own
    // default.
    const struct {
        const QString& name;
        almanac::CivilDate exercises::ExerciseSetRequest::*date;
    } dates[] = {{fromName, &exercises::ExerciseSetRequest::from}, {toName, &exercises::ExerciseSetRequest::to}};
    for (const auto& d : dates) {
        if (!parser.isSet(d.name))
            continue;
        const auto date = almanac::parseDate(parser.value(d.name).trimmed().toStdString());
        if (!date)
            return QStringLiteral("--%1: %2").arg(d.name, QString::fromStdString(date.error));
        request.*d.date = *date;
    }
    if (!parser.isSet(exportName))
        return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--exercises needs --export FILE.txt or FILE.pdf");
    const QString file = parser.value(exportName);
    // The name is judged before the set is drawn, so a wrong suffix costs no drawing.
    if (!exerciseFileKind(file))
        return QCoreApplication::translate("orlinde::ExercisesCommandLine", "--export: \"%1\" is not a name ending in .txt (the text) or .pdf (the pages)").arg(file);

    const auto& catalogue = shippedStarCatalogue();
    // An empty text is returned although no set exists, so the caller goes on to write(), which
    // turns failure_ into a failed start.
    if (!catalogue) {
        failure_ = QString::fromStdString(catalogue.error);
        return {};
    }
    const auto set = exercises::drawExercises(request, *catalogue);
    if (!set)
        return QString::fromStdString(set.error);
    auto blocks = exercises::exerciseBlocks(*set, *catalogue);
    if (!blocks)
        return QString::fromStdString(blocks.error);
    // Kept once both steps have succeeded; a refusal above leaves blocks_ empty.
    blocks_ = *std::move(blocks);
    return {};
}

// Needs a check() that returned an empty text after the same parse: the file name is read from the
// parser again, and writeExerciseFile() judges its suffix again.
suite::StartOutcome ExercisesCommandLine::write(QTextStream& err) const
{
    if (!failure_.isEmpty())
        return commandLine_.fail(failure_, err);
    const QString file = commandLine_.parser().value(exportName);
    const platform::WriteResult wrote = writeExerciseFile(file, blocks_);
    if (!wrote)
        return commandLine_.fail(QCoreApplication::translate("orlinde::ExercisesCommandLine", "Cannot write \"%1\": %2.").arg(file, wrote.error), err);
    return {true, 0};
}

} // namespace orlinde
