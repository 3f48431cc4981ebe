// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/tablescommandline.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include "almanac/angleinput.h"
#include "almanac/reductiontable.h"
#include "almanac/tablelines.h"
#include "orlinde/tablepages.h"
#include "platform/pdffile.h"
#include "platform/surface/printerpage.h"
#include "platform/files/checkedfile.h"
#include "suite/commandline.h"

namespace orlinde {

namespace {

const QString tablesName = QStringLiteral("tables");
const QString toName = QStringLiteral("to");
const QString latName = QStringLiteral("lat");
const QString exportName = QStringLiteral("export");

// The options --tables reads; every other is refused beside it.
const char* const readOptions[] = {"tables", "to", "lat", "export"};

enum class TableKind { Increments, Altitude, Reduction };

const struct {
    const char* name;
    TableKind kind;
} tableKinds[] = {{"increments", TableKind::Increments}, {"altitude", TableKind::Altitude},
                  {"reduction", TableKind::Reduction}};

std::optional<TableKind> kindNamed(const QString& name)
{
    for (const auto& k : tableKinds)
        if (name == QLatin1String(k.name))
            return k.kind;
    return std::nullopt;
}

// A whole degree of latitude the tables hold, or why not.
almanac::Outcome<int> wholeLatitude(const QString& text, const QString& option)
{
    const auto lat = almanac::parseNorthSouth(text.toStdString(), "latitude");
    if (!lat)
        return almanac::Outcome<int>::refused(lat.error);
    const double whole = std::round(*lat);
    if (std::fabs(*lat - whole) > 1e-9)
        return almanac::Outcome<int>::refused(
            QStringLiteral("--%1: the tables are by whole degrees of latitude, not \"%2\"").arg(option, text).toStdString());
    if (std::fabs(whole) > almanac::reductionTableLastLatitude)
        return almanac::Outcome<int>::refused(
            QStringLiteral("--%1: the tables end at 89\u00b0, not \"%2\"").arg(option, text).toStdString());
    return almanac::Outcome<int>::ok(int(whole));   // within ±89: the conversion is safe
}

} // namespace

TablesCommandLine::TablesCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

void TablesCommandLine::addOptions()
{
    commandLine_.addWindowlessOption(
        {tablesName,
         QStringLiteral("Write a printed table to --export FILE.txt, one figure a line, or FILE.pdf, its A4 pages: "
                        "increments (the "
                        "increments and corrections), altitude (the altitude correction tables) or reduction "
                        "(the sight reduction tables of --lat, or of --lat to --to); then quit."),
         QStringLiteral("table")});
    commandLine_.parser().addOption(
        {toName, QStringLiteral("With --tables reduction: the last latitude of the range, such as 40N; with --exercises: the last day of "
                        "the sights, YYYY-MM-DD (2027-12-31 unless given)."),
         QStringLiteral("end")});
}

bool TablesCommandLine::asked() const { return commandLine_.parser().isSet(tablesName); }

QString TablesCommandLine::check()
{
    text_.clear();
    pages_.clear();
    reductionPdf_ = false;
    if (!QCoreApplication::instance())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    if (!asked()) {
        if (parser.isSet(toName))
            return QStringLiteral("--to needs --tables reduction");
        return {};
    }
    for (const QString& option : parser.optionNames()) {
        const auto read = std::find_if(std::begin(readOptions), std::end(readOptions),
                                       [&](const char* o) { return option == QLatin1String(o); });
        if (read == std::end(readOptions))
            return QStringLiteral("--%1 has no place with --tables").arg(option);
    }
    const QString kindText = parser.value(tablesName);
    const std::optional<TableKind> kind = kindNamed(kindText);
    if (!kind)
        return QStringLiteral("--tables: \"%1\" is not one of increments, altitude, reduction").arg(kindText);
    if (!parser.isSet(exportName))
        return QStringLiteral("--tables needs --export FILE.txt or FILE.pdf");
    const QString file = parser.value(exportName);
    const QString suffix = QFileInfo(file).suffix();
    pdf_ = suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    if (!pdf_ && suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("--export: \"%1\" is not a name ending in .txt (the figures) or .pdf (the pages)")
            .arg(file);
    if (*kind != TableKind::Reduction) {
        for (const QString& o : {latName, toName})
            if (parser.isSet(o))
                return QStringLiteral("--%1 belongs to --tables reduction").arg(o);
    }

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
    case TableKind::Reduction: break;
    }
    if (!parser.isSet(latName))
        return QStringLiteral("--tables reduction needs --lat, such as 35N");
    const auto first = wholeLatitude(parser.value(latName), latName);
    if (!first)
        return QString::fromStdString(first.error);
    int last = *first;
    if (parser.isSet(toName)) {
        const auto to = wholeLatitude(parser.value(toName), toName);
        if (!to)
            return QString::fromStdString(to.error);
        last = *to;
    }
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

suite::StartOutcome TablesCommandLine::write(QTextStream& err) const
{
    const QString file = commandLine_.parser().value(exportName);
    platform::WriteResult wrote;
    if (pdf_) {
        // A place the PDF cannot go is found before the pages are drawn.
        if (const QString obstacle = platform::writeObstacle(file); !obstacle.isEmpty()) {
            wrote.error = obstacle;
        } else {
            platform::PdfFile pdf(file, QStringLiteral("orlinde tables"), QPageSize(QPageSize::A4));
            const auto newPage = [&] { return pdf.page().newPage(); };
            if (reductionPdf_) {
                const int step = lastLatitude_ >= firstLatitude_ ? 1 : -1;
                for (int lat = firstLatitude_;; lat += step) {
                    if ((lat != firstLatitude_ && !newPage()) || !printTables(pdf.page(), reductionPages(lat, lat), newPage))
                        break;
                    if (lat == lastLatitude_)
                        break;
                }
            } else {
                printTables(pdf.page(), pages_, newPage);
            }
            wrote = pdf.finish();
        }
    } else {
        wrote = platform::writeFileWhole(file, QByteArray::fromRawData(text_.data(), qsizetype(text_.size())));
    }
    if (!wrote)
        return commandLine_.fail(QStringLiteral("Cannot write \"%1\": %2.").arg(file, wrote.error), err);
    return {true, 0};
}

} // namespace orlinde
