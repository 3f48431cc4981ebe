// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/pagescommandline.h"

#include <algorithm>
#include <iterator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>
#include "almanac/dailypagelines.h"
#include "orlinde/dailypageopenings.h"
#include "orlinde/modelines.h"
#include "orlinde/print/dailypageprinter.h"
#include "orlinde/sightcatalogue.h"
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"
#include "platform/surface/printerpage.h"
#include "suite/commandline.h"

namespace orlinde {

namespace {

// Adds the daily pages mode to the command line, checks its options and writes the pages to a
// file. check() does all the computing and keeps the openings, the text for a .txt file and the
// chosen format; write() then only reports a kept failure or puts the result on disk. Options must
// be added before the parse, and write() must follow a check() that returned an empty text, on the
// same parse.
const QString pagesName = QStringLiteral("pages");
const QString fromName = QStringLiteral("from");
const QString daysName = QStringLiteral("days");
const QString exportName = QStringLiteral("export");
constexpr int defaultDays = almanac::daysInOpening;

// The options --pages reads; every other is refused beside it.
const char* const readOptions[] = {"pages", "from", "days", "export"};

} // namespace

PagesCommandLine::PagesCommandLine(suite::CommandLine& commandLine)
    : commandLine_(commandLine)
{
}

void PagesCommandLine::addOptions()
{
    // The help text spells out 400 and 3, so changing either constant stops the build here until
    // the text is changed with it.
    static_assert(almanac::mostDailyPageDays == 400 && defaultDays == 3, "the help of --days says so");
    commandLine_.addWindowlessOption(
        {pagesName, QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine",
                                                     "Write the almanac's daily pages of --days days from --from to --export "
                                                     "FILE.txt, one figure a line, or FILE.pdf, an opening of three days as a "
                                                     "left and a right A4 page; then quit."))});
    commandLine_.parser().addOption(
        {fromName, QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "With --pages: the first day, YYYY-MM-DD (1900-01-01 to 2100-12-31); with --exercises: the first day of the sights (2027-01-01 unless given).")),
         QStringLiteral("date")});
    commandLine_.parser().addOption(
        {daysName,
         // The help is translated as printed, so its figures are written out.
         QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "With --pages: how many days, 1 to 400 (3 unless given).")),
         QStringLiteral("count")});
}

bool PagesCommandLine::asked() const { return commandLine_.parser().isSet(pagesName); }

QString PagesCommandLine::check()
{
    // These are reset before any return, so that write() never works from the openings or the
    // failure of an earlier check.
    openings_.clear();
    text_.clear();
    failure_.clear();
    if (!QCoreApplication::instance())
        return {};
    const QCommandLineParser& parser = commandLine_.parser();
    // Without --pages, only the two options added beside it are judged. --export passes here, as
    // it can be given without this mode.
    if (!asked()) {
        // --from is the exercise sets' too (orlinde/exercisescommandline.cpp), which check it then.
        if (parser.isSet(fromName) && !parser.isSet(QStringLiteral("exercises")))
            return QCoreApplication::translate("orlinde::CommandLine", "--from needs --pages or --exercises");
        if (parser.isSet(daysName))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1 needs --pages").arg(daysName);
        return {};
    }
    // --pages itself is among the names given, which is why it has to stand in readOptions too.
    for (const QString& option : parser.optionNames()) {
        const auto read = std::find_if(std::begin(readOptions), std::end(readOptions),
                                       [&](const char* o) { return option == QLatin1String(o); });
        if (read == std::end(readOptions))
            return QCoreApplication::translate("orlinde::CommandLine", "--%1 has no place with --pages").arg(option);
    }
    if (!parser.isSet(fromName))
        return QCoreApplication::translate("orlinde::CommandLine", "--pages needs --from, the first day, such as 2027-03-20");
    // Dereferencing the optional relies on the isSet() test just above, which has already returned
    // when --from is absent. Spaces around the date are dropped before it is parsed.
    const auto first = almanac::parseDate(QString::fromStdString(*optionText(parser, "from")).trimmed().toStdString());
    if (!first)
        return QCoreApplication::translate("orlinde::CommandLine", "--from: %1").arg(QString::fromStdString(first.error));
    int days = defaultDays;
    if (parser.isSet(daysName)) {
        bool whole = false;
        const QString text = parser.value(daysName).trimmed();
        // toInt() clears whole for text such as "2.5", for an empty value and for a number too
        // large for an int, so these are refused along with 0 and 401. The message quotes the
        // value as typed, untrimmed.
        days = text.toInt(&whole);
        if (!whole || days < 1 || days > almanac::mostDailyPageDays)
            return QCoreApplication::translate("orlinde::CommandLine", "--days: \"%1\" is not a count of days from 1 to %2")
                .arg(parser.value(daysName))
                .arg(almanac::mostDailyPageDays);
    }
    // The first day counts as one of the days, hence days - 1. From 2100-12-30, two days end on
    // 2100-12-31, the last date the help allows, while three would end on 2101-01-01 and be
    // refused.
    const almanac::CivilDate last = almanac::dateAfter(*first, days - 1);
    if (!almanac::dateProblem(last).empty())
        return QCoreApplication::translate("orlinde::CommandLine", "--days: the pages would run past %1")
            .arg(QString::fromStdString(almanac::formatDate(almanac::lastAlmanacDate)));
    if (!parser.isSet(exportName))
        return QCoreApplication::translate("orlinde::CommandLine", "--pages needs --export FILE.txt or FILE.pdf");
    const QString file = parser.value(exportName);
    // suffix() takes what follows the last dot, so "pages.2027.PDF" counts as a PDF and a name
    // without a dot is refused. The result is kept in pdf_ because write() chooses its branch by
    // it.
    const QString suffix = QFileInfo(file).suffix();
    pdf_ = suffix.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
    if (!pdf_ && suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) != 0)
        return QCoreApplication::translate("orlinde::CommandLine", "--export: \"%1\" is not a name ending in .txt (the figures) or .pdf (the pages)")
            .arg(file);

    // A catalogue that cannot be read is a failure of the run, not of the command line.
    if (const auto& catalogue = shippedStarCatalogue(); !catalogue) {
        // The empty return lets the command line through; write() then reports this text and
        // returns before it touches the file.
        failure_ = QString::fromStdString(catalogue.error);
        return {};
    }
    auto openings = dailyPageOpenings(QDate(first->year, first->month, first->day), days);
    if (!openings)
        return QString::fromStdString(openings.error);
    openings_ = *std::move(openings);
    // Text is made here only for a .txt file; a PDF is laid out from openings_ while it is being
    // written.
    if (!pdf_)
        text_ = almanac::dailyPagesText(openings_);
    return {};
}

suite::StartOutcome PagesCommandLine::write(QTextStream& err) const
{
    if (!failure_.isEmpty())
        return commandLine_.fail(failure_, err);
    // The name is read from the parser again and not kept by check(), so the parser must still
    // hold the command line that pdf_ and text_ were made from.
    const QString file = commandLine_.parser().value(exportName);
    platform::WriteResult wrote;
    if (pdf_) {
        // The pages are always A4 here, whatever the system's locale. newPage is handed on so that
        // printDailyPages() decides where each page ends.
        wrote = platform::writePdfPages(file, QStringLiteral("orlinde daily pages"), QPageSize(QPageSize::A4),
                                        [&](platform::PrinterPage& page, const std::function<bool()>& newPage) {
                                            printDailyPages(page, openings_, newPage);
                                        });
    } else {
        // fromRawData() wraps the bytes of text_ without copying them, so text_ must stay
        // unchanged until the write returns. The size is passed explicitly, as the array does not
        // look for a terminator.
        wrote = platform::writeFileWhole(file, QByteArray::fromRawData(text_.data(), qsizetype(text_.size())));
    }
    // Both branches leave their result in wrote, so a failed PDF and a failed text file give the
    // same message with the file's name and the reason.
    if (!wrote)
        return commandLine_.fail(QCoreApplication::translate("orlinde::CommandLine", "Cannot write \"%1\": %2.").arg(file, wrote.error), err);
    return {true, 0};
}

} // namespace orlinde
