// SPDX-License-Identifier: GPL-3.0-or-later
// The printed tables on the command line: --tables writes one figure a line to the
// --export file, and every refusal is made as the command line refuses (a message, the
// --help hint, status 2, nothing on stdout, no file). The sample lines are worked by hand
// from the tables' rules (the increments at 38 m 20 s, the v or d correction 6.3′ at 38 m)
// and from the reduction entries of 38° N and of 45° N (LHA 89°, 44° same name), the
// latter as the published tables print it (Hc 30 00.3, Z 56.2).
#include <gtest/gtest.h>
#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include "orlinde/commandline.h"
#include "commandline_fixture.h"
#include "platform/files/checkedfile.h"

namespace {

using orlindetest::Ran;
// The last two tests call this directly instead of going through written(), because they need the
// exit code and the stderr text it returns.
const auto run = orlindetest::parse;

// A file that cannot be opened gives an empty list, so a missing export shows up in the caller's
// comparison of sizes or lines. The checks inside are EXPECT and not ASSERT, since a fatal
// assertion cannot be used in a function that returns a value.
QStringList linesOf(const QString& path)
{
    QFile f(path);
    // Opened without the Text flag, so Qt does not turn CR LF into LF and the check for a carriage
    // return below sees the bytes as they were written.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    // The text ends in a newline, which would leave an empty last part; skipping empty parts keeps
    // the list's size equal to the number of lines with text.
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class TablesCommandLine : public orlindetest::ExportTest {
protected:
    // Callers leave --export out of args and give a bare file name. The same name serves the
    // export and the reading back, so a test that writes several tables gives each its own name.
    QStringList written(const QStringList& args, const char* name)
    {
        exported(args, name);
        return linesOf(file(name));
    }
};

TEST_F(TablesCommandLine, WritesTheIncrementsOneFigureALine)
{
    const QStringList lines = written({"--tables", "increments"}, "inc.txt");
    // 60 minutes of 61 seconds and 200 corrections.
    EXPECT_EQ(lines.size(), 60 * (61 + 200));
    // The last second of a minute is 60, so 59 m 60 s is a whole hour: 15° 00.0′, 15° 02.5′ and
    // 14° 19.0′. The corrections are taken at the half minute: 19.9 × 59.5 / 60 = 19.73, printed
    // 19.7, where the whole minute 59 would give 19.6.
    for (const char* line : {"INC\t38\t20\t9 35.0\t9 36.6\t9 08.8", "CORR\t38\t6.3\t4.0", "INC\t00\t00\t0 00.0\t0 00.0\t0 00.0",
                             "INC\t59\t60\t15 00.0\t15 02.5\t14 19.0", "CORR\t00\t0.0\t0.0", "CORR\t59\t19.9\t19.7"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;
    // With the check of the last line this fixes the order at both ends: the file starts with the
    // increments of minute 00 and closes with the corrections of minute 59.
    EXPECT_EQ(lines.first().toStdString(), "INC\t00\t00\t0 00.0\t0 00.0\t0 00.0");
    EXPECT_EQ(lines.last().toStdString(), "CORR\t59\t19.9\t19.7");
}

TEST_F(TablesCommandLine, WritesTheReductionTablesOfALatitudeOrARange)
{
    const QStringList one = written({"--tables", "reduction", "--lat", "38N"}, "38.txt");
    // 360 hour angles, 90 declinations from 0° to 89°, and each pair once as SAME and once as
    // CONTRARY: 64800 lines for one latitude.
    EXPECT_EQ(one.size(), 360 * 90 * 2);
    // The +28.7 is the change of altitude to the next degree of declination: 25° 56.9′ at 44°
    // becomes 26° 25.6′ at 45°. The closing tab belongs to the line, as the eighth field is there
    // even when it is empty.
    EXPECT_TRUE(one.contains(QStringLiteral("38N\t89\t44\tSAME\t25 56.9\t+28.7\t53.1\t")));
    // Seven tabs make eight fields. ASSERT stops at the first bad line, where EXPECT could report
    // tens of thousands of them.
    for (const QString& line : one)
        ASSERT_EQ(line.count(QLatin1Char('\t')), 7) << line.toStdString();

    const QStringList range = written({"--tables", "reduction", "--lat", "1S", "--to", "1N"}, "range.txt");
    // From 1S to 1N there are three latitudes, 1S, 0N and 1N: the equator is written once, as 0N,
    // and not again as 0S.
    EXPECT_EQ(range.size(), 3 * 360 * 90 * 2);
    EXPECT_TRUE(range.first().startsWith(QStringLiteral("1S\t0\t0\tSAME\t")));
    EXPECT_TRUE(range.last().startsWith(QStringLiteral("1N\t359\t89\tCONTRARY\t")));
    // With the body overhead, one degree more of declination lowers it by a full degree, hence
    // -60.0. This line has a star in the eighth field, which is empty in the 38N line above.
    EXPECT_TRUE(range.contains(QStringLiteral("0N\t0\t0\tSAME\t90 00.0\t-60.0\t0.0\t*")));

    // A range whose two ends are equal is accepted and gives that one latitude.
    const QStringList published = written({"--tables", "reduction", "--lat", "45N", "--to", "45N"}, "45.txt");
    const auto entry = std::find_if(published.begin(), published.end(),
                                    [](const QString& l) { return l.startsWith(QStringLiteral("45N\t89\t44\tSAME\t")); });
    // Must be fatal: the next lines dereference the iterator, which is not allowed at the end of
    // the list.
    ASSERT_NE(entry, published.end());
    // Sections count from 0, so 4 is the altitude and 6 the azimuth angle; field 5, the
    // difference, is not compared here.
    EXPECT_EQ(entry->section(QLatin1Char('\t'), 4, 4), QStringLiteral("30 00.3"));
    EXPECT_EQ(entry->section(QLatin1Char('\t'), 6, 6), QStringLiteral("56.2"));
}

TEST_F(TablesCommandLine, WritesTheAltitudeTables)
{
    const QStringList lines = written({"--tables", "altitude"}, "alt.txt");
    const struct {
        const char* kind;
        // The count includes the kind itself, so a line has one tab fewer than this: a SUN line of
        // 6 fields has 5 tabs.
        int fields;
    } kinds[] = {{"SUN", 6}, {"STAR", 4}, {"DIP", 5}, {"MOON", 5}, {"AIR", 5}};
    for (const auto& k : kinds) {
        const QString prefix = QString::fromLatin1(k.kind) + QLatin1Char('\t');
        const auto n = std::count_if(lines.begin(), lines.end(), [&](const QString& l) {
            return l.startsWith(prefix) && l.count(QLatin1Char('\t')) == k.fields - 1;
        });
        // This shows that each kind occurs. The loop after it shows the converse, that nothing
        // else does, so a new kind of line needs a row in the table above.
        EXPECT_GT(n, 0) << k.kind;
    }
    // Every line is of one of the kinds, with its number of fields.
    for (const QString& l : lines) {
        const bool known = std::any_of(std::begin(kinds), std::end(kinds), [&](const auto& k) {
            return l.startsWith(QString::fromLatin1(k.kind) + QLatin1Char('\t')) && l.count(QLatin1Char('\t')) == k.fields - 1;
        });
        ASSERT_TRUE(known) << l.toStdString();
    }
    // The first Sun line starts on the horizon; the Moon at 30°, HP 57.0′ (worked by hand
    // in the tables' own test); the dip table in metres starts at 0.50 m.
    EXPECT_TRUE(lines.contains(QStringLiteral("MOON\t30 00.0\t57.0\t+63.2\t+32.1")));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("SUN\tOCT-MAR\t0 00.0\t")); }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const QString& l) { return l.startsWith(QStringLiteral("DIP\tM\t0.50\t")); }));
}

// The Polaris tables of a year: a0 for each degree of LHA Aries, a1 for each column and
// latitude, a2 for each column and month, the azimuth for each column and latitude; this
// year's without --year.
TEST_F(TablesCommandLine, WritesThePolarisTablesOfAYear)
{
    const QStringList lines = written({"--tables", "polaris", "--year", "2027"}, "polaris.txt");
    // 360 + 468 + 432 + 252 = 1512 lines. The 36 columns are each ten degrees wide, and the 13, 12
    // and 7 are the latitudes of a1, the months and the latitudes of the azimuth.
    EXPECT_EQ(lines.size(), 360 + 36 * 13 + 36 * 12 + 36 * 7);
    const struct {
        const char* kind;
        // Anchored at both ends, so a stray field or a figure with another number of decimals does
        // not match. The azimuth wraps at north: a bearing 1.3° west of it is printed 358.7, hence
        // the two ranges in its form.
        QRegularExpression form;
        int count;
    } kinds[] = {
        {"A0", QRegularExpression(QStringLiteral("^A0\t(\\d|[1-9]\\d|[12]\\d\\d|3[0-5]\\d)\t[01] \\d\\d\\.\\d$")), 360},
        {"A1", QRegularExpression(QStringLiteral("^A1\t\\d+-\\d*9\t\\d+N\t[01]\\.\\d$")), 36 * 13},
        {"A2", QRegularExpression(QStringLiteral("^A2\t\\d+-\\d*9\t(0[1-9]|1[0-2])\t[01]\\.\\d$")), 36 * 12},
        // Polaris bears within 2° of north at these latitudes.
        {"AZ", QRegularExpression(QStringLiteral("^AZ\t\\d+-\\d*9\t\\d+N\t([01]\\.\\d|35[89]\\.\\d)$")), 36 * 7},
    };
    for (const auto& k : kinds) {
        // The forms differ in their first two letters, so no line matches two of them. As the four
        // counts add up to the file's 1512 lines, a line of any other shape would leave one of the
        // counts short.
        const auto n = std::count_if(lines.begin(), lines.end(), [&](const QString& l) { return k.form.match(l).hasMatch(); });
        EXPECT_EQ(n, k.count) << k.kind;
    }
    EXPECT_EQ(lines.first().section(QLatin1Char('\t'), 0, 1), QStringLiteral("A0\t0"));
    for (const char* start : {"A1\t0-9\t0N\t", "A1\t350-359\t68N\t", "A2\t0-9\t01\t", "A2\t350-359\t12\t"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(QLatin1String(start)); }))
            << start;
    // At 50° a1 is its constant 0.6′ in every column.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString& l) {
                  return l.startsWith(QLatin1String("A1\t")) && l.endsWith(QLatin1String("\t50N\t0.6"));
              }),
              36);
    // The star moves towards the pole by a quarter of a minute a year: other years, other figures.
    EXPECT_NE(written({"--tables", "polaris", "--year", "1950"}, "1950.txt"), lines);
    // The current year's figures change with the calendar, so they are compared with an export
    // that names the year and not with written figures.
    EXPECT_EQ(written({"--tables", "polaris"}, "now.txt"),
              written({"--tables", "polaris", "--year", QString::number(QDate::currentDate().year())}, "year.txt"));
}

TEST_F(TablesCommandLine, RefusesAsTheCommandLineRefuses)
{
    const QString txt = file("refused.txt");
    const struct {
        const char* name;
        QStringList args;
        // A %1 stands for the path of t.png, which is known only when the test runs and its
        // temporary directory exists.
        const char* message;
    } rows[] = {
        {"an unknown table", {"--tables", "polar", "--export", txt},
         "--tables: \"polar\" is not one of increments, altitude, polaris, reduction"},
        {"no file", {"--tables", "increments"}, "--tables needs --export FILE.txt or FILE.pdf"},
        {"not a text file", {"--tables", "increments", "--export", file("t.png")},
         "--export: \"" "%1" "\" is not a name ending in .txt (the figures) or .pdf (the pages)"},
        {"a latitude for the increments", {"--tables", "increments", "--lat", "38N", "--export", txt},
         "--lat belongs to --tables reduction"},
        {"--to for the altitude tables", {"--tables", "altitude", "--to", "38N", "--export", txt},
         "--to belongs to --tables reduction"},
        {"the reduction without a latitude", {"--tables", "reduction", "--export", txt},
         "--tables reduction needs --lat, such as 35N"},
        {"a latitude not whole", {"--tables", "reduction", "--lat", "38 30N", "--export", txt},
         "--lat: the tables are by whole degrees of latitude, not \"38 30N\""},
        {"a latitude that does not read", {"--tables", "reduction", "--lat", "abc", "--export", txt},
         "--lat: the latitude \"abc\" needs N or S after it"},
        {"a latitude at the pole", {"--tables", "reduction", "--lat", "90N", "--export", txt},
         "--lat: the tables end at 89\u00b0, not \"90N\""},
        {"the end of a range at the pole", {"--tables", "reduction", "--lat", "80S", "--to", "90S", "--export", txt},
         "--to: the tables end at 89\u00b0, not \"90S\""},
        {"a window's option beside", {"--tables", "increments", "--mode", "time", "--export", txt},
         "--mode has no place with --tables"},
        {"a sight beside", {"--tables", "increments", "--almanac", "--export", txt}, "--almanac has no place with --tables"},
        {"given twice", {"--tables", "increments", "--tables", "altitude", "--export", txt},
         "--tables is given more than once"},
        {"--to alone", {"--to", "40N"}, "--to needs --tables reduction or --exercises"},
        {"--year alone", {"--year", "2027"}, "--year needs --tables polaris"},
        {"--paper alone", {"--paper", "a4"}, "--paper needs --tables"},
        {"a year for the increments", {"--tables", "increments", "--year", "2027", "--export", txt},
         "--year belongs to --tables polaris"},
        {"a year for the reduction", {"--tables", "reduction", "--lat", "38N", "--year", "2027", "--export", txt},
         "--year belongs to --tables polaris"},
        {"a latitude for Polaris", {"--tables", "polaris", "--lat", "38N", "--export", txt},
         "--lat belongs to --tables reduction"},
        {"a year before the almanac", {"--tables", "polaris", "--year", "1899", "--export", txt},
         "--year: the tables are for a year from 1900 to 2100, not \"1899\""},
        {"a year after it", {"--tables", "polaris", "--year", "2101", "--export", txt},
         "--year: the tables are for a year from 1900 to 2100, not \"2101\""},
        {"a year not whole", {"--tables", "polaris", "--year", "2027.5", "--export", txt},
         "--year: the tables are for a year from 1900 to 2100, not \"2027.5\""},
        {"a year not a number", {"--tables", "polaris", "--year", "next", "--export", txt},
         "--year: the tables are for a year from 1900 to 2100, not \"next\""},
        {"paper for the text", {"--tables", "polaris", "--paper", "letter", "--export", txt},
         "--paper belongs to a .pdf: the text has no pages"},
        {"an unknown paper", {"--tables", "increments", "--paper", "legal", "--export", file("t.pdf")},
         "--paper: \"legal\" is not one of a4, letter"},
        {"a screenshot", {"--tables", "increments", "--export", txt, "--screenshot", file("s.png")},
         "--screenshot has no place with --export, which opens no window"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Messages without the marker pass through unchanged. The text is read as UTF-8 because
        // some rows hold a degree sign.
        const QString message = QString::fromUtf8(row.message).replace(QStringLiteral("%1"), file("t.png"));
        orlindetest::expectRefused(run(row.args), message.toStdString());
    }
    // The rows that export to this path share it, so one look after the loop shows that none of
    // them left a file there.
    EXPECT_FALSE(QFile::exists(txt));
}

TEST_F(TablesCommandLine, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    const QString target = file("old.txt");
    {
        // The inner block closes the file when it ends, so the old text is on disk before the
        // export starts. The write fault is set up after that, so it does not touch this step.
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old\n");
    }
    // The first line of the increments takes 31 bytes with its newline, so 100 bytes run out in
    // the fourth line and the write breaks off part of the way. The fault stays in force to the
    // end of the test.
    platform::ScopedWriteFault fault({.roomBytes = 100});
    const Ran r = run({"--tables", "increments", "--export", target});
    // Status 1 tells a write that failed from a command line that was refused, which ends with 2.
    EXPECT_EQ(r.outcome.exitCode, 1);
    // Only the start of the message is compared, because the reason after the colon is not fixed
    // here.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("orlinde: Cannot write \"%1\": ").arg(target))) << r.err.toStdString();
    EXPECT_EQ(linesOf(target), QStringList{QStringLiteral("old")});
    // The old file must be the only one in the directory, so a partly written or temporary file
    // left behind would fail here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
}

} // namespace
