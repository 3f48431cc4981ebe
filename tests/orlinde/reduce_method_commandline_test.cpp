// SPDX-License-Identifier: GPL-3.0-or-later
// --reduce --method on the command line: tables prints the tables method's steps, one a
// line, label, blank, figure (the hand-worked Sirius sight of almanac_tablesmethod_test,
// without its Hs here, stops at Zn); computed is the reduction without --method; and
// --method is refused beside every other mode, twice, and with a value it does not know.
#include <gtest/gtest.h>
#include "commandline_fixture.h"

namespace {

using orlindetest::parse;
using orlindetest::Ran;

// Const, so a test extends a copy made with QStringList(siriusSight) and the sight stays the same
// for the others. It carries no --hs, hence no altitude steps in the printed tables.
const QStringList siriusSight{"--reduce", "--lat", "36 55.0N", "--lon", "14 28.0W", "--body", "Sirius",
                              "--date", "2027-03-20", "--ut", "20:21:44"};

// The whole of stdout is compared, so a step added, dropped, renamed or moved fails here, as does
// a figure a tenth off.
TEST(ReduceMethodCommandLine, TablesPrintsTheStepsOneALine)
{
    const Ran r = parse(QStringList(siriusSight) << "--method" << "tables");
    EXPECT_TRUE(r.outcome.exitNow);
    EXPECT_EQ(r.outcome.exitCode, 0);
    EXPECT_EQ(r.err.toStdString(), "");
    // The figures follow from one another. 118 07.6 + 5 26.9 + 258 24.6 is 381 59.1, less 360 the
    // GHA 21 59.1. The aLon 13 59.1 lies within half a degree of 14 28.0 and leaves a whole LHA, 8
    // 00.0. The d correction is -59.5 x 45.4 / 60 = -45.0, and 36 28.0 less 45.0 is Hc 35 43.0. Zn
    // is 360 - 170.4 = 189.6.
    EXPECT_EQ(r.out.toStdString(),
              "GHA Aries hour 118 07.6\n"
              "Increment 5 26.9\n"
              "SHA 258 24.6\n"
              "GHA 21 59.1\n"
              "Dec S 16 45.4\n"
              "aLat N 37 00.0\n"
              "aLon W 13 59.1\n"
              "LHA 8 00.0\n"
              "Hc tab 36 28.0\n"
              "d -59.5\n"
              "Hc d corr -45.0\n"
              "Hc 35 43.0\n"
              "Z 170.4\n"
              "Zn 189.6\n");
}

// Compared with a second run rather than with fixed figures, so a change in the computed reduction
// itself does not fail this test.
TEST(ReduceMethodCommandLine, ComputedIsTheReductionWithoutMethod)
{
    const Ran plain = parse(siriusSight);
    const Ran computed = parse(QStringList(siriusSight) << "--method" << "computed");
    EXPECT_EQ(computed.outcome.exitCode, 0);
    // Equality alone would also hold if both runs printed nothing or both printed the tables,
    // whose first line is GHA Aries hour.
    EXPECT_TRUE(computed.out.startsWith("Body Sirius\n")) << computed.out.toStdString();
    EXPECT_EQ(computed.out.toStdString(), plain.out.toStdString());
}

// The wording depends on the mode: --noon and --polaris have a message of their own, while
// --almanac, --events and no mode at all share one. The triangle by --dec is a --reduce, but
// without a body there is no sight for the tables to work.
TEST(ReduceMethodCommandLine, RefusesTheMethodWhereItHasNoPlace)
{
    const QStringList tables = QStringList(siriusSight) << "--method" << "tables";
    const QStringList noon{"--noon", "--date", "2026-12-20", "--lon", "24.3926E", "--lat", "38N", "--hs", "28.32711"};
    const QStringList polaris{"--polaris", "--date", "2026-12-20", "--ut", "18:00", "--lon", "10W", "--hs",
                              "41.54529"};
    const struct {
        const char* name;
        QStringList args;
        const char* message;
    } rows[] = {
        {"another value", orlindetest::withOption(tables, "--method", "table"),
         "--method: \"table\" is not one of computed, tables"},
        {"a value in another case", orlindetest::withOption(tables, "--method", "Tables"),
         "--method: \"Tables\" is not one of computed, tables"},
        {"given twice", QStringList(tables) << "--method" << "computed", "--method is given more than once"},
        {"with --almanac",
         {"--almanac", "--body", "Sun", "--date", "2026-12-20", "--ut", "12:00", "--method", "tables"},
         "--method works with --reduce only"},
        {"with --noon", QStringList(noon) << "--method" << "tables",
         "--method has no place with --noon: the noon and Polaris sights are worked by the computed method only"},
        {"with --polaris", QStringList(polaris) << "--method" << "tables",
         "--method has no place with --polaris: the noon and Polaris sights are worked by the computed method "
         "only"},
        {"with --events", {"--events", "--date", "2027-03-20", "--lat", "50N", "--lon", "0E", "--method", "tables"},
         "--method works with --reduce only"},
        {"alone", {"--method", "tables"}, "--method works with --reduce only"},
        {"a triangle by --dec", {"--reduce", "--lat", "45N", "--dec", "44N", "--lha", "89", "--method", "tables"},
         "the tables method works the sight of a body: give --body, --date and --ut"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        orlindetest::expectRefused(parse(row.args), row.message);
    }
}

TEST(ReduceMethodCommandLine, TheHelpSaysIt)
{
    const Ran help = parse({"--help"});
    EXPECT_EQ(help.outcome.exitCode, 0);
    EXPECT_TRUE(help.out.contains("--method <method>")) << help.out.toStdString();
}

} // namespace
