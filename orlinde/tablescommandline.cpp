// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/tablescommandline.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QDate>
#include "almanac/polaristables.h"
#include "almanac/reductiontable.h"
#include "almanac/tablelines.h"
#include "orlinde/sightcatalogue.h"
#include "orlinde/tablepages.h"
#include "platform/pdffile.h"
#include "platform/surface/printerpage.h"
#include "platform/files/checkedfile.h"
#include "suite/commandline.h"

namespace orlinde {

namespace {

// Turns a --tables command line into one file of printed tables, in steps that must run in order.
// addOptions() registers the options before the parse; after it, check() either returns a refusal
// or stores what is to be written; write() then produces the file. The stored state is the text, a
// list of pages, or just a range of latitudes, together with the format and the paper. Values are
// judged in check(), so write() has only failures of the writing itself to report.
const QString tablesName = QStringLiteral("tables");
const QString toName = QStringLiteral("to");
const QString latName = QStringLiteral("lat");
const QString exportName = QStringLiteral("export");
const QString yearName = QStringLiteral("year");
const QString paperName = QStringLiteral("paper");

// The options --tables reads; every other is refused beside it.
const char* const readOptions[] = {"tables", "to", "lat", "export", "year", "paper"};

enum class TableKind { Increments, Altitude, Polaris, Reduction };

// Pairs each word the user may type with its kind. kindNamed() searches by name, so the order here
// need not follow the enum; a new kind also needs its case in check() and its word in the refusal
// there.
const struct {
    const char* name;
    TableKind kind;
} tableKinds[] = {{"increments", TableKind::Increments}, {"altitude", TableKind::Altitude},
                  {"polaris", TableKind::Polaris}, {"reduction", TableKind::Reduction}};

// Compares exactly, case included: "polaris" is found, while "Polaris" gives nullopt and check()
// refuses it.
std::optional<TableKind> kindNamed(const QString& name)
{
    for (const auto& k : tableKinds)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

// A whole degree of latitude the tables hold, or why not, after the option's name.
almanac::Outcome<int> wholeLatitude(const QString& text, const QString& option)
{
    auto lat = almanac::parseTableLatitude(text.toStdString());
    // Puts the option's name before the parser's reason, since --lat and --to share this function
    // and the user must see which of them was wrong.
    if (!lat)
        lat.error = "--" + option.toStdString() + ": " + lat.error;
    return lat;
}

} // namespace

// Keeps a reference, not a copy, so the command line must outlive this object.
TablesCommandLine::TablesCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

// Must run before the parse, or the parser would not know these names. --lat and --export are not
// added here although check() reads them: the window's command line shares them. QT_TRANSLATE_NOOP
// only marks the descriptions for the translation tools and leaves them untranslated here.
void TablesCommandLine::addOptions()
{
    commandLine_.addWindowlessOption(
        {tablesName,
         QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Write a printed table to --export FILE.txt, one figure a line, or FILE.pdf, its pages: "
                        "increments (the increments and corrections), altitude (the altitude correction tables), "
                        "polaris (the Polaris tables of --year, this year unless given) or reduction "
                        "(the sight reduction tables of --lat, or of --lat to --to); then quit.")),
         QStringLiteral("table")});
    commandLine_.parser().addOption(
        {toName, QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine",
                                                  "With --tables reduction: the last latitude of the range, such as 40N; with --exercises: the last day of "
                                                  "the sights, YYYY-MM-DD (2027-12-31 unless given).")),
         QStringLiteral("end")});
    commandLine_.parser().addOption(
        {yearName, QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "With --tables polaris: the year of the tables, 1900 to 2100.")),
         QStringLiteral("year")});
    commandLine_.parser().addOption(
        {paperName,
         QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine",
                                          "With --tables and a .pdf: the paper, a4 or letter; by default letter where the system's "
                                          "locale measures in US units, else a4.")),
         QStringLiteral("paper")});
}

bool TablesCommandLine::asked() const { return commandLine_.parser().isSet(tablesName); }

QString TablesCommandLine::check()
{
    // Clears what an earlier call kept, so that a repeated check cannot leave old pages or an old
    // latitude range for write() to draw.
    text_.clear();
    pages_.clear();
    reductionPdf_ = false;
    if (!QCoreApplication::instance())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    // Without --tables, only the options that make no sense alone are refused. --lat and --export
    // pass, because the window's command line reads them too.
    if (!asked()) {
        // --to is the exercise sets' too (orlinde/exercisescommandline.cpp), which check it then.
        if (parser.isSet(toName) && !parser.isSet(QStringLiteral("exercises")))
            return QCoreApplication::translate("orlinde::CommandLine", "--to needs --tables reduction or --exercises");
        if (parser.isSet(yearName))
            return QCoreApplication::translate("orlinde::CommandLine", "--year needs --tables polaris");
        if (parser.isSet(paperName))
            return QCoreApplication::translate("orlinde::CommandLine", "--paper needs --tables");
        return {};
    }
    // Goes through the options actually given and refuses the first one outside readOptions. An
    // option that --tables is to accept must therefore be listed there as well as registered.
    for (const QString& option : parser.optionNames()) {
        const auto read = std::find_if(std::begin(readOptions), std::end(readOptions),
                                       [&](const char* o) { return option == QLatin1String(o); });
        if (read == std::end(readOptions))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1 has no place with --tables").arg(option);
    }
    const QString kindText = parser.value(tablesName);
    const std::optional<TableKind> kind = kindNamed(kindText);
    if (!kind)
        return QCoreApplication::translate("orlinde::CommandLine", "--tables: \"%1\" is not one of increments, altitude, polaris, reduction").arg(kindText);
    if (!parser.isSet(exportName))
        return QCoreApplication::translate("orlinde::CommandLine", "--tables needs --export FILE.txt or FILE.pdf");
    const QString file = parser.value(exportName);
    // suffix() is what follows the last dot, and case is ignored: "polar.2027.PDF" gives "PDF" and
    // so pages, while a name without a dot gives an empty suffix and is refused below.
    const QString suffix = QFileInfo(file).suffix();
    pdf_ = suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    if (!pdf_ && suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("orlinde::CommandLine", "--export: \"%1\" is not a name ending in .txt (the figures) or .pdf (the pages)")
            .arg(file);
    // The list above lets --lat and --to through for any kind, so the kinds that have no latitude
    // refuse them here.
    if (*kind != TableKind::Reduction) {
        for (const QString& o : {latName, toName})
            if (parser.isSet(o))
                return QCoreApplication::translate("orlinde::CommandLine", "--%1 belongs to --tables reduction").arg(o);
    }
    if (*kind != TableKind::Polaris && parser.isSet(yearName))
        return QCoreApplication::translate("orlinde::CommandLine", "--year belongs to --tables polaris");
    // Set anew on each check, so that a paper chosen in an earlier one does not linger when
    // --paper is absent.
    paper_ = defaultPaper();
    if (parser.isSet(paperName)) {
        if (!pdf_)
            return QCoreApplication::translate("orlinde::CommandLine", "--paper belongs to a .pdf: the text has no pages");
        const std::optional<Paper> paper = paperNamed(parser.value(paperName));
        if (!paper)
            return QCoreApplication::translate("orlinde::CommandLine", "--paper: \"%1\" is not one of a4, letter").arg(parser.value(paperName));
        paper_ = *paper;
    }

    // The other kinds finish inside the switch; only the reduction tables go on below it, as they
    // need latitudes first.
    switch (*kind) {
    case TableKind::Increments:
        if (pdf_)
            pages_ = incrementsPages();
        else
            text_ = almanac::incrementsTableText();
        return {};
    case TableKind::Altitude:
        if (pdf_)
            pages_ = altitudePages();
        else
            text_ = almanac::altitudeTablesText();
        return {};
    case TableKind::Polaris: return checkPolaris();
    case TableKind::Reduction: break;
    }
    if (!parser.isSet(latName))
        return QCoreApplication::translate("orlinde::CommandLine", "--tables reduction needs --lat, such as 35N");
    const auto first = wholeLatitude(parser.value(latName), latName);
    if (!first)
        return QString::fromStdString(first.error);
    // Without --to the range is the single latitude of --lat. With --lat 35N --to 40N it runs from
    // 35 to 40, six latitudes. The order of the two ends is not checked here.
    int last = *first;
    if (parser.isSet(toName)) {
        const auto to = wholeLatitude(parser.value(toName), toName);
        if (!to)
            return QString::fromStdString(to.error);
        last = *to;
    }
    // Only the bounds are kept and pages_ stays empty; reductionPdf_ tells write() to draw from
    // the bounds instead.
    if (pdf_) {
        firstLatitude_ = *first;
        lastLatitude_ = last;
        reductionPdf_ = true;
        return {};
    }
    auto text = almanac::reductionTablesText(*first, last);
    if (!text)
        return QString::fromStdString(text.error);
    text_ = *std::move(text);
    return {};
}

// Called by check() once the options have passed, with pdf_ already set. A given year goes through
// parsePolarisYear(), whose reason gets the option's name in front; the current year skips that
// step, so a refusal of it can come only from the making of the tables.
QString TablesCommandLine::checkPolaris()
{
    const QCommandLineParser& parser = commandLine_.parser();
    int year = QDate::currentDate().year();
    if (parser.isSet(yearName)) {
        const auto given = almanac::parsePolarisYear(parser.value(yearName).toStdString());
        if (!given)
            return QCoreApplication::translate("orlinde::CommandLine", "--year: %1").arg(QString::fromStdString(given.error));
        year = *given;
    }
    const auto& catalogue = shippedStarCatalogue();
    if (!catalogue)
        return QString::fromStdString(catalogue.error);
    // Made for either format, so a failure here is reported alike for .txt and .pdf; the text is
    // then built from the year and the catalogue, not from these tables.
    const auto tables = almanac::polarisTables(year, *catalogue);
    if (!tables)
        return QString::fromStdString(tables.error);
    if (pdf_) {
        pages_ = polarisPages(*tables);
        return {};
    }
    auto text = almanac::polarisTablesText(year, *catalogue);
    if (!text)
        return QString::fromStdString(text.error);
    text_ = *std::move(text);
    return {};
}

// Needs a check() that returned an empty text after the application existed: the file name is read
// again from the parser, but the format, paper and contents are those check() stored.
suite::StartOutcome TablesCommandLine::write(QTextStream& err) const
{
    const QString file = commandLine_.parser().value(exportName);
    platform::WriteResult wrote;
    if (pdf_) {
        wrote = platform::writePdfPages(file, QStringLiteral("orlinde tables"), pageSizeOf(paper_),
                                        [&](platform::PrinterPage& page, const std::function<bool()>& newPage) {
                                            if (reductionPdf_)
                                                printReductionTables(page, firstLatitude_, lastLatitude_, newPage);
                                            else
                                                printTables(page, pages_, newPage);
                                        });
    } else {
        // fromRawData() wraps the bytes of text_ without copying them, so text_ must stay alive
        // and unchanged until the write returns.
        wrote = platform::writeFileWhole(file, QByteArray::fromRawData(text_.data(), qsizetype(text_.size())));
    }
    // Both values go into one arg() call, which fills the places in a single pass: a file name
    // that itself contains "%2" is shown as it is and not replaced by the error.
    if (!wrote)
        return commandLine_.fail(QCoreApplication::translate("orlinde::CommandLine", "Cannot write \"%1\": %2.").arg(file, wrote.error), err);
    return {true, 0};
}

} // namespace orlinde
