// SPDX-License-Identifier: GPL-3.0-or-later
// The daily pages on the command line: --pages writes the text form of the openings to
// the --export file, --help lists it, and every refusal is made as the command line
// refuses (a message, the --help hint, status 2, nothing on stdout, no file); a failed
// write keeps the old file and says so.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "commandline_fixture.h"
#include "platform/files/checkedfile.h"

namespace {

using orlindetest::Ran;
// Drives the --pages mode from its options to the file it exports, with run for the command and
// linesOf to read the result back. The tests cover a good export, the help text, the refused
// option sets and a write that breaks off. The fixture's file() names each target and its
// directory is listed at the end, so what a run leaves on disk is judged along with its status and
// messages.
const auto run = orlindetest::parse;

// Gives an empty list for a file that cannot be opened, so a missing export shows up as a wrong
// count of lines. Skipping empty parts drops the piece after the final newline, which would
// otherwise count as one line more.
QStringList linesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own, which TEST_F takes
// from the class.
class PagesCommandLine : public orlindetest::ExportTest {};

TEST_F(PagesCommandLine, WritesTheOpeningsOneFigureALine)
{
    // Without --days the count is that of --days 3. The last row's sum is 384 + 20 + 1 + 114 + 10
    // + 186 + 62 = 777.
    const struct {
        QStringList args;
        qsizetype lines;
    } rows[] = {
        // One opening of three days: 1,689 figures (see the text form's own test).
        {{"--pages", "--from", "2027-03-20", "--days", "3"}, 1689},
        {{"--pages", "--from", "2027-03-20"}, 1689},
        // The almanac's last day alone: its hours, its feet and its latitudes.
        {{"--pages", "--from", "2100-12-31", "--days", "1"}, 24 * 16 + 4 * 5 + 1 + 57 * 2 + 10 + 31 * 6 + 31 * 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.args.join(QLatin1Char(' ')).toStdString());
        // The rows share one target, so an export has to replace what the row before wrote: 777
        // lines come out only if the earlier 1,689 are gone.
        const QString txt = file("pages.txt");
        const Ran r = run(row.args + QStringList{"--export", txt});
        EXPECT_TRUE(r.outcome.exitNow);
        EXPECT_EQ(r.outcome.exitCode, 0);
        EXPECT_EQ(r.err.toStdString(), "");
        EXPECT_EQ(r.out.toStdString(), "");
        const QStringList lines = linesOf(txt);
        EXPECT_EQ(lines.size(), row.lines);
        ASSERT_FALSE(lines.isEmpty());
        // args[2] is the date after --from, so a new row must keep --pages and --from in front of
        // it.
        EXPECT_TRUE(lines.front().startsWith(row.args[2] + QStringLiteral("\t00\tAries\tGHA\t"))) << lines.front().toStdString();
    }
}

TEST_F(PagesCommandLine, HelpListsTheMode)
{
    const Ran r = run({"--help"});
    EXPECT_EQ(r.outcome.exitCode, 0);
    for (const char* option : {"--pages", "--from <date>", "--days <count>"})
        EXPECT_TRUE(r.out.contains(QLatin1String(option))) << option;
}

TEST_F(PagesCommandLine, RefusesAsTheCommandLineRefuses)
{
    const QString txt = file("refused.txt");
    // Three days are part of the base list because a row relies on them: from 2100-12-30 they
    // would end on 2101-01-01, a day past the almanac.
    const QStringList good{"--pages", "--from", "2027-03-20", "--days", "3", "--export", txt};
    using orlindetest::withOption;
    using orlindetest::withoutOption;
    // 0 and 401 stand just outside the range of days. 99999999999 is more than a 32-bit integer
    // holds (2147483647) and must get the same message, not wrap round to some other count.
    const struct {
        const char* name;
        QStringList args;
        const char* message;
    } rows[] = {
        {"no first day", withoutOption(good, "--from"), "--pages needs --from, the first day, such as 2027-03-20"},
        {"not a date", withOption(good, "--from", "20.3.2027"),
         "--from: the date \"20.3.2027\" is not of the form YYYY-MM-DD"},
        {"before the almanac", withOption(good, "--from", "1899-12-31"),
         "--from: the date 1899-12-31 lies outside the almanac's years 1900 to 2100"},
        {"after it", withOption(good, "--from", "2101-01-01"),
         "--from: the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {"running past its end", withOption(good, "--from", "2100-12-30"), "--days: the pages would run past 2100-12-31"},
        {"no days", withOption(good, "--days", "0"), "--days: \"0\" is not a count of days from 1 to 400"},
        {"negative days", withOption(good, "--days", "-3"), "--days: \"-3\" is not a count of days from 1 to 400"},
        {"too many days", withOption(good, "--days", "401"), "--days: \"401\" is not a count of days from 1 to 400"},
        {"an absurd count", withOption(good, "--days", "99999999999"),
         "--days: \"99999999999\" is not a count of days from 1 to 400"},
        {"days not whole", withOption(good, "--days", "2.5"), "--days: \"2.5\" is not a count of days from 1 to 400"},
        {"no file", withoutOption(good, "--export"), "--pages needs --export FILE.txt or FILE.pdf"},
        {"an unknown suffix", withOption(good, "--export", file("p.png")),
         "--export: \"%1\" is not a name ending in .txt (the figures) or .pdf (the pages)"},
        {"given twice", good + QStringList{"--from", "2027-03-21"}, "--from is given more than once"},
        {"the pages twice", good + QStringList{"--pages"}, "--pages is given more than once"},
        {"a window's option beside", good + QStringList{"--lat", "50N"}, "--lat has no place with --pages"},
        {"the tables beside", good + QStringList{"--tables", "increments"}, "--pages has no place with --tables"},
        {"--from alone", {"--from", "2027-03-20"}, "--from needs --pages or --exercises"},
        {"--days alone", {"--days", "3"}, "--days needs --pages"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The fixture's path is known only at run time, so the suffix row writes %1 for it. The
        // other messages hold no %1 and pass unchanged.
        const QString message = QString::fromUtf8(row.message).replace(QStringLiteral("%1"), file("p.png"));
        orlindetest::expectRefused(run(row.args), message.toStdString());
    }
    // One look after the loop is enough for this path: a file left there by any row would still be
    // present.
    EXPECT_FALSE(QFile::exists(txt));
}

TEST_F(PagesCommandLine, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    for (const char* name : {"old.txt", "old.pdf"}) {
        SCOPED_TRACE(name);
        const QString target = file(name);
        {
            // The inner block closes the file, which flushes "old" to disk before the command
            // runs.
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old\n");
        }
        // Lives to the end of the loop's round and so covers the run. The 100 bytes let the write
        // begin but are too few for 1,689 lines, so it breaks off partway.
        platform::ScopedWriteFault fault({.roomBytes = 100});
        const Ran r = run({"--pages", "--from", "2027-03-20", "--export", target});
        // Status 1 sets a failed write apart from a refused option, which gives 2.
        EXPECT_EQ(r.outcome.exitCode, 1);
        // Only the start is compared, as the reason after the colon may differ.
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("orlinde: Cannot write \"%1\": ").arg(target))) << r.err.toStdString();
        EXPECT_EQ(linesOf(target), QStringList{QStringLiteral("old")});
    }
    // Nothing else may lie beside the two targets, such as a half-written file. entryList sorts by
    // name, hence the PDF first although it was written second.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{QStringLiteral("old.pdf"), QStringLiteral("old.txt")}));
}

} // namespace
