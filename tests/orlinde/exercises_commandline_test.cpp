// SPDX-License-Identifier: GPL-3.0-or-later
// Exercise sets on the command line: --exercises writes the set and its key as text
// whose every block, handed back to orlinde as the command it names, runs without a
// refusal and prints (with --method tables for a reduction) exactly the block's key;
// the same seed gives the same bytes, a PDF is written whole, and every refusal is made
// as the command line refuses (a message, the --help hint, status 2, no file).
#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "commandline_fixture.h"
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"

namespace {

using orlindetest::Ran;
const auto run = orlindetest::parse;

using orlindetest::bytesOf;

// An option line as a shell splits it: the name, then the value with its quotes taken off.
QStringList shellWords(const QString& line)
{
    // The line is split at its first blank alone, so a value with blanks inside stays one word:
    // --body "Alpha Centauri" gives --body and Alpha Centauri. An option without a value comes
    // back as a single word.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank < 0)
        return {line};
    QString value = line.mid(blank + 1);
    // Quotes come off only as a pair, one at each end. Nothing inside the value is unescaped.
    if (value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
        value = value.mid(1, value.size() - 2);
    return {line.left(blank), value};
}

// Adds nothing to its base; it gives these tests a suite name of their own, while file and
// exported come from ExportTest.
class ExercisesCommandLine : public orlindetest::ExportTest {};

TEST_F(ExercisesCommandLine, EveryBlockRunsAsTheCommandItNamesAndPrintsItsKey)
{
    const QString text = QString::fromUtf8(exported({"--exercises", "14", "--seed", "3"}, "set.txt"));
    ASSERT_TRUE(text.endsWith(QLatin1Char('\n')));
    // The split below relies on a single blank line between blocks. A second one would leave a
    // line end at the front of the next block, and its title would not match.
    ASSERT_FALSE(text.contains(QStringLiteral("\n\n\n")));
    // A fix is written as three blocks, a, b and c, where another exercise has one, so each fix
    // adds two to the count: 14 exercises with two fixes make 18 blocks.
    const QStringList blocks = text.trimmed().split(QStringLiteral("\n\n"));
    // Two weeks of the seven kinds: two fixes of three sights.
    ASSERT_EQ(blocks.size(), 14 + 2 * 2);
    // The letter is captured as empty for an exercise of one sight; the branches below go by it to
    // know which extra lines a block carries.
    const QRegularExpression title(QStringLiteral("^Exercise (\\d+)([abc]?)$"));
    const QRegularExpression position(QStringLiteral("^[NS] \\d+ \\d\\d\\.\\d, [EW] \\d+ \\d\\d\\.\\d$"));
    int fixes = 0;
    for (const QString& block : blocks) {
        // The block is taken apart from both ends: title, options, course and speed from the
        // front, the fix and the true position from the back. What is left in the middle must be
        // the key, so a line not removed here would show up as a difference in the output.
        QStringList lines = block.split(QLatin1Char('\n'));
        const auto t = title.match(lines.takeFirst());
        ASSERT_TRUE(t.hasMatch()) << block.toStdString();
        // Read but left in the list, so that the loop below passes it on with the other options.
        const QString mode = lines.first();
        ASSERT_TRUE(mode == "--reduce" || mode == "--noon" || mode == "--polaris") << block.toStdString();
        QStringList args;
        while (!lines.isEmpty() && lines.first().startsWith(QStringLiteral("--")))
            args << shellWords(lines.takeFirst());
        // The second and third sights of a fix carry a course and a speed between the options and
        // the key. They do not begin with "--", so the loop above stops at them, and the command
        // does not print them, so they must come off here.
        const bool laterFixSight = t.captured(2) == "b" || t.captured(2) == "c";
        if (laterFixSight) {
            ASSERT_GE(lines.size(), 2);
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^Course \\d\\d\\d$")).match(lines.takeFirst()).hasMatch());
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^Speed \\d+$")).match(lines.takeFirst()).hasMatch());
        }
        if (t.captured(2) == "c") {
            ++fixes;
            ASSERT_GE(lines.size(), 3);
            // Taken from the back, so in reverse: the error line is the last of the block and the
            // fix stands before it. After both are gone the true position is last, as in the other
            // blocks.
            const QString error = lines.takeLast();
            const QString fix = lines.takeLast();
            EXPECT_TRUE(fix.startsWith(QStringLiteral("Fix ")) && position.match(fix.mid(4)).hasMatch()) << fix.toStdString();
            const auto miles = QRegularExpression(QStringLiteral("^Fix error (\\d+\\.\\d) nm$")).match(error);
            ASSERT_TRUE(miles.hasMatch()) << error.toStdString();
            // The figure is printed with one decimal, so 0.2 passes and 0.3 does not.
            EXPECT_LE(miles.captured(1).toDouble(), 0.2);
        }
        // Has to follow the branch for c, since in that block the two lines of the fix stand below
        // this one. mid(14) steps over "True position ", which is 14 characters long.
        const QString truth = lines.takeLast();
        EXPECT_TRUE(truth.startsWith(QStringLiteral("True position ")) && position.match(truth.mid(14)).hasMatch())
            << truth.toStdString();

        // What is left is the key, exactly as the command prints it.
        if (mode == "--reduce")
            args << "--method" << "tables";
        const Ran worked = run(args);
        // exitNow with status 0 is no refusal, nor is a run that does not ask to exit at once; it
        // takes both an immediate exit and another status to fail here.
        EXPECT_FALSE(worked.outcome.exitNow && worked.outcome.exitCode != 0) << worked.err.toStdString();
        EXPECT_EQ(worked.err.toStdString(), "");
        // The split took the line ends out, so they are put back, with one after the last line.
        // The texts are then compared whole, with order and spacing counted.
        EXPECT_EQ(worked.out.toStdString(), (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toStdString())
            << block.toStdString();
    }
    // Counted at the c blocks, so both fixes must have been followed to their third sight;
    // otherwise the checks on the fix lines might never have run.
    EXPECT_EQ(fixes, 2);
}

TEST_F(ExercisesCommandLine, TheSameSeedGivesTheSameBytesAndAPdfIsWrittenWhole)
{
    // The seed is 2^64 - 1, the top of the range that the refusal of "-4" names; the seed 0 used
    // further down is the bottom.
    const QStringList args{"--exercises", "5", "--seed", "18446744073709551615", "--kinds", "sun,fix",
                           "--from", "2028-06-01", "--to", "2028-06-30"};
    const QByteArray first = exported(args, "a.txt");
    ASSERT_FALSE(first.isEmpty());
    // Written under another name, so the file's name may not find its way into the text either.
    EXPECT_EQ(exported(args, "b.txt"), first);
    EXPECT_TRUE(first.contains("--date 2028-06-")) << first.constData();
    EXPECT_NE(exported(orlindetest::withOption(args, "--seed", "0"), "c.txt"), first);

    // The ending in capitals must still choose the pages. The header at the front and the end
    // marker at the back show that neither end of the file is missing.
    const QByteArray pdf = exported(args, "set.PDF");
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(ExercisesCommandLine, AFailedWriteLeavesTheOldFileAndSaysSo)
{
    for (const char* name : {"old.txt", "old.pdf"}) {
        const QString target = file(name);
        {
            // The braces close the file before the export begins, so the old bytes are written out
            // by then.
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("old\n");
        }
        // Both faults are set up after the old contents are in place, and the objects go at the
        // end of each pass, before the next name is tried.
        platform::ScopedWriteFault fault({.roomBytes = 100});
        platform::ScopedSpoolFault spool(100);
        const Ran r = run({"--exercises", "2", "--seed", "1", "--export", target});
        // A write that fails gives status 1, apart from the 2 of a refused command line.
        EXPECT_EQ(r.outcome.exitCode, 1) << name;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("orlinde: Cannot write \"%1\": ").arg(target))) << r.err.toStdString();
        EXPECT_EQ(bytesOf(target), QByteArray("old\n")) << name;
    }
}

TEST_F(ExercisesCommandLine, Refusals)
{
    const QStringList good{"--exercises", "3", "--seed", "1", "--export", file("x.txt")};
    const struct {
        QStringList args;
        std::string message;
    } rows[] = {
        {orlindetest::withOption(good, "--exercises", "0"), "--exercises: \"0\" is not a number of exercises from 1 to 500"},
        {orlindetest::withOption(good, "--exercises", "501"), "--exercises: \"501\" is not a number of exercises from 1 to 500"},
        {orlindetest::withOption(good, "--exercises", "ten"), "--exercises: \"ten\" is not a number of exercises from 1 to 500"},
        {orlindetest::withoutOption(good, "--seed"), "--exercises needs --seed S, the whole number that draws the set"},
        {orlindetest::withOption(good, "--seed", "-4"), "--seed: \"-4\" is not a whole number from 0 to 18446744073709551615"},
        {orlindetest::withOption(good, "--kinds", "sun,comet"),
         "--kinds: \"comet\" is not one of sun, star, moon, planet, noon, polaris, fix"},
        {orlindetest::withOption(good, "--kinds", "sun,,star"),
         "--kinds: \"\" is not one of sun, star, moon, planet, noon, polaris, fix"},
        {orlindetest::withOption(good, "--from", "2027-02-30"), "--from: the date 2027-02-30 does not exist"},
        {orlindetest::withOption(orlindetest::withOption(good, "--from", "2027-06-02"), "--to", "2027-06-01"),
         "the last date 2027-06-01 comes before the first 2027-06-02"},
        {good + QStringList{"--seed", "2"}, "--seed is given more than once"},
        {orlindetest::withoutOption(good, "--export"), "--exercises needs --export FILE.txt or FILE.pdf"},
        {orlindetest::withOption(good, "--export", file("x.doc")),
         "--export: \"" + file("x.doc").toStdString() + "\" is not a name ending in .txt (the text) or .pdf (the pages)"},
        {good + QStringList{"--lat", "38N"}, "--lat has no place with --exercises"},
        {QStringList{"--seed", "1"}, "--seed needs --exercises"},
        {QStringList{"--kinds", "sun"}, "--kinds needs --exercises"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.args.join(QLatin1Char(' ')).toStdString());
        orlindetest::expectRefused(run(r.args), r.message);
    }
    // The rows that keep good's --export name this file, so its absence after the loop shows that
    // none of them went as far as writing.
    EXPECT_FALSE(QFileInfo::exists(file("x.txt")));
}

} // namespace
