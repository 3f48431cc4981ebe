// SPDX-License-Identifier: GPL-3.0-or-later
// Copy and paste of plot lines: the clipboard's lines, the strict reading of an item,
// the one message naming the refused lines, and copy then paste giving the same list.
#include <cmath>
#include <optional>
#include <gtest/gtest.h>
#include "numbers/numbertext.h"
#include "varnaby/pastelines.h"
#include "varnaby/plotitem.h"
#include "varnaby/sheetfigures.h"
#include "qstringprint.h"

using namespace varnaby;

// Each of CR LF, a lone LF and a lone CR ends a line, and CR LF counts once. So "one\r\r\ntwo" has
// an empty line in the middle: the first CR ends "one", the CR LF after it ends nothing but
// itself. An end at the very end of the text closes the last line and opens no further one, which
// is why "\n" gives one empty line and the empty text gives none.
TEST(ClipboardLines, EveryLineEnd)
{
    struct Case {
        const char* text;
        QStringList lines;
    };
    const Case cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"one\r\n", {"one"}},
        {"one\n\ntwo", {"one", "", "two"}},
        {"one\r\r\ntwo", {"one", "", "two"}},
        {"\n", {""}},
        {"", {}},
        {"no end", {"no end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipboardLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

// The limits themselves are accepted: 90° of latitude, 180° of longitude, azimuths 0 and 360,
// symbols 0 to 5. Minutes stay below 60, and degrees and minutes are judged together, so "90 0"
// passes and "90 1" does not. Letters must match in case, and each kind of item needs its exact
// number of commas.
TEST(WellFormedItem, AcceptsItemsAndRefusesTheRest)
{
    struct Case {
        const char* line;
        bool accepted;
    };
    // Extra spaces between the parts and zeros in front of a number are accepted, but a space
    // before the first letter is not. readPastedText trims a line before judging it, so such a
    // line can still be pasted.
    const Case cases[] = {
        {"L 38 10 N, Lo 122 10 W ,  4", true},
        {"L 038 10.0 N, Lo 122 10.0 W ,  0", true},
        {"L 90 0 N, Lo 180 0 E ,  5", true},
        {"L 0 10 S, Lo 0 10 E , 1", true},
        {"L  38  10  N, Lo  122  10  W ,  4", true},
        {"a 5 T, z 45, L 38 10 N, Lo 122 10 W", true},
        {"V 12 A, z 270, L 0 10 S, Lo 0 10 E", true},
        {"a 0 T, z 360, L 60 0 N, Lo 180 0 W", true},
        {"a -2.5 A, z 0, L 38 10 N, Lo 122 10 W", true},
        {"a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E", true},   // orlinde's Copy LOP
        {"a 5 T, z 45, L 70 0 N, Lo 122 10 W", true},   // well formed; beyond the sheet's lines
        // positions
        {"L 90 1 N, Lo 122 10 W ,  4", false},     // beyond the pole
        {"L 38 10 N, Lo 180 0.1 W ,  4", false},   // beyond 180
        {"L 38 60 N, Lo 122 10 W ,  4", false},    // minutes
        {"L 38 10 N, Lo 122 60 W ,  4", false},
        {"L -38 10 N, Lo 122 10 W ,  4", false},
        {"L 38 -1 N, Lo 122 10 W ,  4", false},
        {"L 38 10 N, Lo 122 10 W ,  6", false},   // symbol
        {"L 38 10 N, Lo 122 10 W , -1", false},
        {"L 38 10 N, Lo 122 10 W , 2.5", false},
        {"L 38 10 N, Lo 122 10 W ,", false},
        {"L 38 10 N, Lo 122 10 W", false},   // no second comma
        {"L 38 10 N, Lo 122 10 W , 1, 2", false},
        {"L 38 10 X, Lo 122 10 W ,  4", false},   // letters
        {"L 38 10 n, Lo 122 10 W ,  4", false},
        {"L 38 10 N, Lo 122 10 N ,  4", false},
        {"L 38 10 W, Lo 122 10 W ,  4", false},
        {"L 38 N, Lo 122 10 W ,  4", false},   // no minutes
        {"L 38 10 N, Lo 122 W ,  4", false},
        {"L 38 10 N 5, Lo 122 10 W ,  4", false},
        {"L 3x 10 N, Lo 122 10 W ,  4", false},
        {"L 38 10 N, L 122 10 W ,  4", false},
        {"L38 10 N, Lo 122 10 W ,  4", false},
        {"Lo 38 10 N, Lo 122 10 W ,  4", false},
        {"L 1e999 10 N, Lo 122 10 W ,  4", false},
        // lines
        {"a x T, z 45, L 38 10 N, Lo 122 10 W", false},
        {"a T, z 45, L 38 10 N, Lo 122 10 W", false},
        {"a 5 X, z 45, L 38 10 N, Lo 122 10 W", false},
        {"a 5 t, z 45, L 38 10 N, Lo 122 10 W", false},
        {"a 5 T, z 361, L 38 10 N, Lo 122 10 W", false},
        {"a 5 T, z -1, L 38 10 N, Lo 122 10 W", false},
        {"a 5 T, 45, L 38 10 N, Lo 122 10 W", false},
        {"a 5 T, z 45, L 91 10 N, Lo 122 10 W", false},
        {"a 5 T, z 45, L 38 10 N, Lo 122 10 W, 3", false},
        {"a 5 T, z 45", false},
        {"X 5 T, z 45, L 38 10 N, Lo 122 10 W", false},   // the reader would take it for a vector
        {" a 5 T, z 45, L 38 10 N, Lo 122 10 W", false},
        // text that is not an item at all
        {"", false},
        {"Varnaby", false},
        {"38 0 N", false},
        {",,,,", false},
        {"L", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isWellFormedItem(QString::fromLatin1(c.line)), c.accepted) << c.line;
}

// The item reader reads orlinde's text as it means it: intercept 0.8 miles toward
// 205.2 from 38° 00.0' N 24° 23.6' E.
TEST(WellFormedItem, OrlindesCopyLopReadsAsAnIntercept)
{
    const ItemReading r = readPlotItem("a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E");
    EXPECT_EQ(r.kind, ItemKind::Intercept);
    EXPECT_NEAR(r.lat, 38, 1e-9);
    // West is positive in a reading, so 24° 23.6' E comes out as about -24.3933.
    EXPECT_NEAR(r.lon, -(24 + 23.6 / 60), 1e-9);
    EXPECT_NEAR(r.course.length, 0.8, 1e-12);
    EXPECT_NEAR(r.course.a, 205.2 - 90, 1e-9);   // screen angle of 205.2 true
}

TEST(PasteReading, TakesItemsInOrderAndNumbersTheRefused)
{
    const QString text = QStringLiteral("L 38 10 N, Lo 122 10 W ,  4\r\n"
                                        "\r\n"
                                        "hello\r\n"
                                        "  a 5 T, z 45, L 38 10 N, Lo 122 10 W  \n"
                                        "   \n"
                                        "a 5 T, z 400, L 38 10 N, Lo 122 10 W\r"
                                        "V 12 A, z 270, L 0 10 S, Lo 0 10 E\r\n");
    const PasteReading r = readPastedText(text);
    // The fourth line loses the spaces around it, while the first keeps the two spaces before its
    // symbol: only the ends of a line are trimmed.
    const QStringList items{"L 38 10 N, Lo 122 10 W ,  4", "a 5 T, z 45, L 38 10 N, Lo 122 10 W",
                            "V 12 A, z 270, L 0 10 S, Lo 0 10 E"};
    EXPECT_EQ(r.items, items);
    EXPECT_EQ(r.refused, (QList<int>{3, 6}));
    EXPECT_TRUE(readPastedText(QString()).items.isEmpty());
    EXPECT_TRUE(readPastedText(QStringLiteral("\n\n \n")).refused.isEmpty());
}

// Three or more consecutive numbers shrink to a range, as 5, 6, 7 become "5 to 7", but a pair such
// as 2, 3 stays written out. In the longest case twelve numbers are named and the other 25, 27, 28
// and 29 become "4 more", so the remainder counts lines and not ranges.
TEST(PasteReading, OneMessageNamesTheRefusedLines)
{
    struct Case {
        QList<int> lines;
        const char* which;
    };
    // It starts with a space because it follows straight after the sentence about the lines,
    // whether that one is singular or plural.
    const char* example = " A plot item is a position such as \"L 38 10 N, Lo 122 10 W ,  1\" or a line such as "
                          "\"a 5 T, z 45, L 38 10 N, Lo 122 10 W\".";
    const Case cases[] = {
        {{3}, "Line 3 is not a plot item and was not pasted."},
        {{2, 9}, "Lines 2 and 9 are not plot items and were not pasted."},
        {{2, 3, 9}, "Lines 2, 3 and 9 are not plot items and were not pasted."},
        {{2, 5, 6, 7, 9}, "Lines 2, 5 to 7 and 9 are not plot items and were not pasted."},
        {{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 28, 29},
         "Lines 1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23 and 4 more are not plot items and were not pasted."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pasteRefusalMessage(c.lines), QString::fromLatin1(c.which) + QString::fromLatin1(example));
    EXPECT_TRUE(pasteRefusalMessage({}).isEmpty());
}

// The comparison is of the text, not of the readings: padded zeros and doubled spaces must
// survive, since a paste that tidied the lines would change the list it was copied from.
TEST(CopyPaste, CopiedLinesPasteBackTheSame)
{
    const QStringList items{"L 38 10 N, Lo 122 10 W ,  4",
                            "L 038 05.0 N, Lo 121 47.3 W ,  1",
                            "a  5  T, z  45, L 38 10 N, Lo 122 10 W",
                            "V 12 A, z 270, L 0 10 S, Lo 0 10 E",
                            "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E",
                            "a 1 T, z 10, L 000 10.0 N, Lo 179 50.0 E"};
    // Row -1 stands for the whole list; a row from 0 up copies that line alone, with no line end
    // after it.
    const PasteReading all = readPastedText(copyText(items, -1));
    EXPECT_EQ(all.items, items);
    EXPECT_TRUE(all.refused.isEmpty());
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_EQ(copyText(items, i), items[i]);
        EXPECT_EQ(readPastedText(copyText(items, i)).items, QStringList{items[i]});
    }
    EXPECT_TRUE(copyText({}, -1).isEmpty());
    // A row past the end gives empty text instead of reading outside the list.
    EXPECT_TRUE(copyText(items, 99).isEmpty());
}

// Damaged items, seeded: whatever Paste accepts, the item reader reads within the
// ranges Paste promises, so an accepted line is drawn as it reads.
TEST(WellFormedItem, WhatIsAcceptedReadsWithinRange)
{
    const QStringList seeds{"L 38 10 N, Lo 122 10 W ,  4", "a 5 T, z 45, L 38 10 N, Lo 122 10 W",
                            "V 12 A, z 270, L 0 10 S, Lo 0 10 E", "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E"};
    const QString alphabet = QStringLiteral("0123456789 .,-+eELoNSWETAazV9\t");
    unsigned seed = 2026;
    // A small generator of its own gives the same lines on every run, so a failure can be
    // repeated. Unsigned arithmetic wraps without undefined behaviour, and the upper bits are used
    // because the low bits of such a generator repeat after short cycles. The result runs from 0
    // to range - 1, so range must not be 0.
    auto next = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(range));
    };
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        QString line = seeds[next(int(seeds.size()))];
        for (int edits = 1 + next(3); edits > 0; --edits) {
            // The position may equal the length, so that an insertion can also add to the end. The
            // extra 1 also keeps the range above 0 should the line become empty.
            const int at = next(int(line.size()) + 1);
            const QChar c = alphabet[next(int(alphabet.size()))];
            switch (next(3)) {
            case 0:
                line.insert(at, c);
                break;
            case 1:
                // One past the last character there is nothing to replace, so this edit is
                // skipped; remove() needs no such check, as Qt ignores a position outside the
                // string.
                if (at < line.size())
                    line[at] = c;
                break;
            default:
                line.remove(at, 1);
                break;
            }
        }
        // Only accepted lines are checked further. A line wrongly refused goes unnoticed here and
        // is left to the table of accepted items above.
        if (!isWellFormedItem(line))
            continue;
        ++accepted;
        const ItemReading r = readPlotItem(line);
        const std::string name = line.toStdString();
        ASSERT_TRUE(std::isfinite(r.lat) && std::fabs(r.lat) <= 90) << name;
        ASSERT_TRUE(std::isfinite(r.lon) && std::fabs(r.lon) <= 180) << name;
        ASSERT_FALSE(r.noComma) << name;
        if (r.kind == ItemKind::Position) {
            ASSERT_TRUE(line.startsWith(QLatin1Char('L'))) << name;
            // The symbol's text is read a second time as a plain number and must equal the symbol
            // in the reading, so a value changed on the way, say by rounding, would fail.
            ASSERT_EQ(numbers::numberOfText(parsePlotItem(line).symbolField), r.symbol) << name;
        } else {
            // The reader takes some lines with another first letter for vectors, so the kind alone
            // does not prove that the line began correctly.
            ASSERT_TRUE(line.startsWith(QLatin1Char('a')) || line.startsWith(QLatin1Char('V'))) << name;
            ASSERT_TRUE(std::isfinite(r.course.length) && std::isfinite(r.course.a)) << name;
        }
    }
    // The damage leaves a fair share of lines whole, so the check has seen many.
    EXPECT_GT(accepted, 1000);
}

// Well-formed lines the sheet would not draw are refused with their reason: lines of
// position and vectors from beyond the sheet's 60° (positions may stand anywhere), and
// any longer than once round the earth either way, as the Intercept button refuses them.
TEST(PasteReading, RefusesWhatTheSheetWouldNotDraw)
{
    // Both limits are inclusive: 60° 0' is drawn and 60° 30' is not, 21600 miles (360 × 60) is
    // drawn and 21601 is not. The length is judged without its sign, so -1e308 is refused and -3
    // passes. 1e308 is still a finite double, so the line is well formed and only the length check
    // stops it.
    const struct {
        const char* line;
        std::optional<PasteProblem> problem;
    } rows[] = {
        {"a 0.8 T, z 205.2, L 61 0.0 N, Lo 24 23.6 E", PasteProblem::BeyondSheet},   // orlinde's Copy LOP at 61 N
        {"V 5 T, z 45, L 60 30 S, Lo 122 10 W", PasteProblem::BeyondSheet},
        {"a 5 T, z 45, L 60 0 N, Lo 122 10 W", std::nullopt},
        {"L 75 0 N, Lo 122 0 W ,  1", std::nullopt},
        {"a 1e308 T, z 45, L 38 10 N, Lo 122 10 W", PasteProblem::BeyondOnceRound},
        {"V -1e308 T, z 45, L 38 10 N, Lo 122 10 W", PasteProblem::BeyondOnceRound},
        {"V 21601 T, z 45, L 38 10 N, Lo 122 10 W", PasteProblem::BeyondOnceRound},
        {"a 21600 A, z 45, L 38 10 N, Lo 122 10 W", std::nullopt},
        {"a -3 T, z 45, L 38 10 N, Lo 122 10 W", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const PasteReading r = readPastedText(QString::fromLatin1(row.line));
        // Well-formed lines never land in refused, which is kept for text that is no item; those
        // the sheet cannot draw go to undrawable with their reason.
        EXPECT_TRUE(r.refused.isEmpty());
        if (row.problem) {
            EXPECT_TRUE(r.items.isEmpty());
            // The texts in items and the typed items in rows must agree, because the plot document
            // is filled from rows: a refused line left there would still reach the plot.
            EXPECT_TRUE(r.rows.items.empty());
            // This has to stop the test on failure, since the next lines index the first entry.
            ASSERT_EQ(r.undrawable.size(), 1);
            EXPECT_EQ(r.undrawable[0].line, 1);
            EXPECT_EQ(r.undrawable[0].problem, *row.problem);
        } else {
            EXPECT_EQ(r.items, QStringList{row.line});
            EXPECT_EQ(r.rows.items.size(), 1u);
            EXPECT_TRUE(r.undrawable.isEmpty());
        }
    }
}

TEST(PasteReading, OneMessageForEveryRefusal)
{
    const PasteReading r = readPastedText("hello\n"
                                          "a 5 T, z 45, L 61 0 N, Lo 122 10 W\n"
                                          "L 38 10 N, Lo 122 10 W ,  4\n"
                                          "a 1e308 T, z 45, L 38 10 N, Lo 122 10 W\n"
                                          "V 5 T, z 45, L 70 0 S, Lo 122 10 W\n");
    EXPECT_EQ(r.items, QStringList{"L 38 10 N, Lo 122 10 W ,  4"});
    const QString said = pasteMessage(r);
    EXPECT_TRUE(said.startsWith("Line 1 is not a plot item and was not pasted.")) << said.toStdString();
    EXPECT_TRUE(said.contains("Lines 2 and 5 were not pasted: they start beyond the sheet's 60° of latitude."))
        << said.toStdString();
    EXPECT_TRUE(said.endsWith("Line 4 was not pasted: it is longer than once round the earth (21,600 miles)."))
        << said.toStdString();
    // An empty message means that nothing was refused.
    EXPECT_TRUE(pasteMessage(readPastedText("L 38 10 N, Lo 122 10 W ,  4")).isEmpty());
}
