// SPDX-License-Identifier: GPL-3.0-or-later
// Which bodies to take, on the command line: --stars prints its header, every body at
// 5° or more in order of Zn with the Hc and Zn that --reduce gives that body, the
// magnitude where there is one, and the best three; --export writes the sky disc; every
// refusal is made as the command line refuses (a message, the --help hint, status 2,
// nothing on stdout).
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include "orlinde/commandline.h"
#include "commandline_fixture.h"

namespace {

using orlindetest::parse;
using orlindetest::Ran;

// The value after "<label> " among --reduce's lines.
QString reduced(const QStringList& lines, const QString& label)
{
    // The space after the label is part of the match, so a longer label that merely begins the
    // same way is passed over. With "Zn", the line "Zn 123.4" is cut at 2 + 1 = 3 and gives
    // "123.4"; the first matching line wins.
    for (const QString& l : lines)
        if (l.startsWith(label + QLatin1Char(' ')))
            return l.mid(label.size() + 1);
    // A label that is not found gives a null string, which compares equal to an empty one. An Hc
    // missing on both sides still fails below, where toInt() makes it 0, under the 5° limit.
    return {};
}

// The base arguments for the export and refusal tests. It is const, so each case extends or alters
// a copy and no row affects the next.
const QStringList evening{"--stars", "--date", "2027-03-20", "--ut", "19:00", "--lat", "50N", "--lon", "0E"};

// Each body that --stars lists is run again through --reduce for the same time and place, so the
// list is held to the reduction and not to stored figures. The checks after the loop name bodies
// that must or must not appear.
TEST(StarsCommandLine, ListsTheBodiesAsTheReductionWorksThemInOrderOfAzimuth)
{
    const struct {
        const char* name;
        QStringList place; // --date, --ut, --lat, --lon
    } rows[] = {
        {"an evening at 50 N", {"2027-03-20", "19:00", "50N", "0E"}},
        {"a morning at 35 S", {"2027-09-23", "04:30:00", "35S", "150E"}},
        {"noon on the equator", {"2026-12-20", "12:00", "0N", "0E"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList& p = row.place;
        const Ran r = parse({"--stars", "--date", p[0], "--ut", p[1], "--lat", p[2], "--lon", p[3]});
        ASSERT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.outcome.exitNow);
        EXPECT_EQ(r.err, QString());
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The header and the best-three line are the least there can be; with just those two the
        // loop over bodies runs no turn.
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.first(), QStringLiteral("Body\tHc\tZn\tMag"));
        ASSERT_TRUE(lines.last().startsWith(QLatin1String("Best three\t")));
        // Below any Zn, so a first body at 000 passes; equal azimuths in succession pass too.
        double lastZn = -1.0;
        QStringList names;
        // Skips the header and stops before the best-three line: of 5 lines it takes 1, 2 and 3.
        for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
            const QStringList f = lines[i].split(QLatin1Char('\t'));
            // Empty parts are kept here, unlike in the split into lines, so a body without a
            // magnitude still counts four fields.
            ASSERT_EQ(f.size(), 4) << lines[i].toStdString();
            names << f[0];
            const Ran reduce = parse({"--reduce", "--body", f[0], "--date", p[0], "--ut", p[1], "--lat", p[2],
                                      "--lon", p[3]});
            const QStringList worked = reduce.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // Compared as printed text, so rounding and layout must agree to the last character.
            EXPECT_EQ(f[1], reduced(worked, QStringLiteral("Hc"))) << f[0].toStdString();
            EXPECT_EQ(f[2], reduced(worked, QStringLiteral("Zn"))) << f[0].toStdString();
            // The whole degrees stand before the space, so an Hc of 4 59.9 reads as 4 and fails.
            EXPECT_GE(f[1].section(QLatin1Char(' '), 0, 0).toInt(), 5) << lines[i].toStdString();
            EXPECT_GE(f[2].toDouble(), lastZn) << "in order of Zn";
            lastZn = f[2].toDouble();
            const bool sunOrMoon = f[0] == QLatin1String("Sun") || f[0] == QLatin1String("Moon");
            // Holds both ways: the Sun and Moon must have no magnitude, and every other body must
            // have one.
            EXPECT_EQ(f[3].isEmpty(), sunOrMoon) << lines[i].toStdString();
            if (!sunOrMoon) {
                bool number = false;
                f[3].toDouble(&number);
                EXPECT_TRUE(number && f[3].contains(QLatin1Char('.'))) << lines[i].toStdString();
            }
        }
        // "Best three" and its tab are 11 characters.
        const QString best = lines.last().mid(11);
        if (best != QLatin1String("none")) {
            const QStringList three = best.split(QStringLiteral(", "));
            ASSERT_EQ(three.size(), 3) << best.toStdString();
            // In order of Zn: in the order the list has them.
            qsizetype previous = -1;
            for (const QString& n : three) {
                // indexOf() gives -1 for a name not in the list, which is never greater than
                // previous; a name given twice fails as well, since its index does not rise.
                const qsizetype at = names.indexOf(n);
                EXPECT_GT(at, previous) << n.toStdString();
                EXPECT_NE(n, QLatin1String("Sun"));
                EXPECT_NE(n, QLatin1String("Moon"));
                previous = at;
            }
        }
    }
    // Polaris stands near the north at 50 N; the Sun, set, is not listed in the evening,
    // and is at noon.
    const QString out = parse(evening).out;
    // The leading newline ties the name to the start of a line, and the space after 50 ends the
    // degrees.
    EXPECT_TRUE(out.contains(QLatin1String("\nPolaris\t50 "))) << out.toStdString();
    EXPECT_FALSE(out.contains(QLatin1String("\nSun\t")));
    EXPECT_TRUE(parse({"--stars", "--date", "2026-12-20", "--ut", "12:00", "--lat", "0N", "--lon", "0E"})
                    .out.contains(QLatin1String("\nSun\t")));
    // Fixed names, so a change in how the three are chosen shows here even when the checks in the
    // loop still hold.
    EXPECT_TRUE(out.endsWith(QLatin1String("Best three\tAlioth, Procyon, Mifak\n"))) << out.toStdString();
}

TEST(StarsCommandLine, ExportsTheSkyDiscInEachFormat)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* file;
        // The file's opening bytes tell its format. In "\x89PNG" the escape ends at P, which is
        // not a hexadecimal digit.
        QByteArray start;
    } rows[] = {{"sky.svg", "<?xml"}, {"sky.png", "\x89PNG"}, {"sky.pdf", "%PDF"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        const QString path = dir.filePath(QString::fromLatin1(row.file));
        const Ran r = parse(QStringList(evening) << "--export" << path);
        ASSERT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.startsWith(QLatin1String("Body\tHc\tZn\tMag\n")));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith(row.start));
    }
    // A file that cannot be written: status 1, a line on stderr, nothing printed.
    const Ran failed = parse(QStringList(evening) << "--export" << dir.filePath(QStringLiteral("missing/sky.svg")));
    // The directory "missing" is never made, so the path cannot be opened. Empty output here means
    // the listing is not printed ahead of a failed export.
    EXPECT_TRUE(failed.outcome.exitNow);
    EXPECT_EQ(failed.outcome.exitCode, 1);
    EXPECT_EQ(failed.out, QString());
    EXPECT_TRUE(failed.err.startsWith(QLatin1String("orlinde: Cannot write"))) << failed.err.toStdString();
}

TEST(StarsCommandLine, RefusesAsTheCommandLineRefuses)
{
    // Serves for an option evening has, such as --date, and for one it lacks, such as --body. A
    // repeated --ut is appended by hand instead.
    const auto with = [&](const QString& option, const QString& value) {
        return orlindetest::withOption(evening, option, value);
    };
    const auto without = [&](const QString& option) { return orlindetest::withoutOption(evening, option); };
    const struct {
        const char* name;
        // Each row departs from evening in one respect, so the refusal can be laid to that alone.
        QStringList args;
        // Null where the wording is left open: only the "orlinde: " prefix and the closing hint
        // are then checked.
        const char* message; // the line after "orlinde: "
    } rows[] = {
        {"no time", without("--ut"), "the bodies to take need --date, --ut, --lat and --lon"},
        {"no latitude", without("--lat"), "the bodies to take need --date, --ut, --lat and --lon"},
        {"a date before 1900", with("--date", "1899-12-31"),
         "the date 1899-12-31 lies outside the almanac's years 1900 to 2100"},
        {"a date after 2100", with("--date", "2101-01-01"),
         "the date 2101-01-01 lies outside the almanac's years 1900 to 2100"},
        {"a latitude beyond 90", with("--lat", "90.5N"), "the latitude \"90.5N\" is beyond 90\u00b0"},
        {"a UT of 24 h", with("--ut", "24:00"), nullptr},
        {"a body beside it", with("--body", "Sun"), "--body has no place with --stars"},
        {"an Hs beside it", with("--hs", "20"), "--hs has no place with --stars"},
        {"the events beside it", QStringList(evening) << "--events", "--stars has no place with --events"},
        {"an export of no known format", with("--export", "sky.txt"),
         "--export: \"sky.txt\" is not a name ending in .svg, .png or .pdf"},
        {"a time given twice", QStringList(evening) << "--ut" << "20:00", "--ut is given more than once"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Ran r = parse(row.args);
        EXPECT_TRUE(r.outcome.exitNow);
        EXPECT_EQ(r.outcome.exitCode, 2);
        EXPECT_EQ(r.out.toStdString(), "");
        if (row.message)
            EXPECT_EQ(r.err.toStdString(), "orlinde: " + std::string(row.message) + "\nTry 'orlinde --help'.\n");
        else
            EXPECT_TRUE(r.err.startsWith(QLatin1String("orlinde: ")) && r.err.endsWith(QLatin1String("\nTry 'orlinde --help'.\n")))
                << r.err.toStdString();
    }
    EXPECT_TRUE(parse({"--help"}).out.contains(QLatin1String("--stars")));
}

} // namespace
