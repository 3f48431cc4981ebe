// SPDX-License-Identifier: GPL-3.0-or-later
// The drill without a window: picking, counting, retiring, the tally text.
#include <set>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "tallowin/quizdrill.h"

using namespace tallowin;
using quiztest::ScriptedRandom;

namespace {

// Derives the open count from the counts instead of taking it as an argument, so a test cannot
// start from a drill that contradicts itself. A row is open while its count is below the
// threshold: {3, 0, 5} with threshold 2 leaves only row 1 open, giving openCount 1.
QuizDrill drillOf(std::vector<std::int16_t> counts, std::int16_t threshold)
{
    QuizDrill d;
    d.threshold = threshold;
    d.rightCounts = std::move(counts);
    // count_if returns a wider signed type, hence the explicit narrowing to the field's 16 bits.
    d.openCount = std::int16_t(std::count_if(d.rightCounts.begin(), d.rightCounts.end(),
                                             [&](std::int16_t c) { return c < threshold; }));
    return d;
}

TEST(QuizDrill, ResetOpensEveryRowAndClearsTheTotals)
{
    QuizDrill d = drillOf({3, 0, 5}, 2);
    // Totals start away from zero, since otherwise a reset that forgot them would still pass.
    d.correctTotal = 9;
    d.incorrectTotal = 4;
    resetDrill(d, 5);
    // Parentheses matter here: (5, 0) is five zeros, while braces would make a two-element vector.
    EXPECT_EQ(d.rightCounts, std::vector<std::int16_t>(5, 0));
    EXPECT_EQ(d.openCount, 5);
    EXPECT_EQ(d.correctTotal, 0);
    EXPECT_EQ(d.incorrectTotal, 0);
    EXPECT_EQ(d.threshold, 2);
    // A negative row count is taken as no rows, leaving an empty drill instead of a huge
    // allocation.
    resetDrill(d, -3);
    EXPECT_TRUE(d.rightCounts.empty());
    EXPECT_EQ(d.openCount, 0);
}

TEST(QuizDrill, PicksAmongTheOpenRowsOtherThanTheCurrentOne)
{
    // One pick: previous is the current row, or -1 when none is selected yet, and an empty row
    // means that nothing can be asked. drawsUsed pins how much randomness is consumed, because an
    // unneeded draw would shift every later scripted value.
    struct Case {
        const char* what;
        std::vector<std::int16_t> counts;
        int previous;
        std::vector<float> draws;
        std::optional<int> row;
        int drawsUsed;
    };
    const Case cases[] = {
        {"two open, the current one first: the other", {0, 0}, 0, {0.0f}, 1, 1},
        {"two open, the current one second: the other", {0, 0}, 1, {0.99f}, 0, 1},
        {"one open and current: itself, no draw", {1, 0, 1}, 1, {}, 1, 0},
        {"one open, another current: it, no draw", {1, 0, 1}, 2, {}, 1, 0},
        {"none selected yet, u=0: lowest open", {1, 0, 0, 1, 0}, -1, {0.0f}, 1, 1},
        {"none selected yet, u just below 1: highest open", {1, 0, 0, 1, 0}, -1, {0.9999999f}, 4, 1},
        {"u of 1 from a bad source stays in range", {0, 0, 0}, 0, {1.0f}, 2, 1},
        {"a negative u stays in range", {0, 0, 0}, 0, {-0.5f}, 1, 1},
        {"a retired current row is not asked again", {0, 1, 0}, 1, {0.6f}, 2, 1},
        {"none open: nothing", {1, 1}, 0, {}, std::nullopt, 0},
        {"no rows: nothing", {}, -1, {}, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        // A fresh source for each case keeps the draw count at zero and stops unused values
        // leaking into the next case.
        ScriptedRandom random;
        random.script.assign(c.draws.begin(), c.draws.end());
        // With threshold 1 a count of 0 is open and 1 is retired. So {0, 1, 0} with row 1 current
        // leaves rows 0 and 2, and a draw of 0.6, in the upper half, gives row 2.
        const QuizDrill d = drillOf(c.counts, 1);
        EXPECT_EQ(pickNextRow(d, c.previous, random), c.row) << c.what;
        EXPECT_EQ(random.draws, c.drawsUsed) << c.what;
    }
}

TEST(QuizDrill, EachOtherOpenRowIsEquallyLikely)
{
    // Rows 0, 2, 3 and 5 open, row 2 current: draws spread over [0, 1) land on 0, 3 and 5
    // in equal shares.
    const QuizDrill d = drillOf({0, 1, 0, 0, 1, 0}, 1);
    std::map<int, int> seen;
    ScriptedRandom random;
    const int n = 300;
    // The values are i/300, so with three candidates draws 0 to 99 fall to row 0, 100 to 199 to
    // row 3 and 200 to 299 to row 5.
    for (int i = 0; i < n; ++i)
        random.script.push_back(float(i) / float(n));
    // The drill is const and the current row fixed at 2, so every pick faces the same candidates.
    // Dereferencing the result relies on there being open rows.
    for (int i = 0; i < n; ++i)
        ++seen[*pickNextRow(d, 2, random)];
    EXPECT_EQ(seen, (std::map<int, int>{{0, 100}, {3, 100}, {5, 100}}));
}

TEST(QuizDrill, CountsRetireAndEnd)
{
    // Three questions, threshold 1: wrong answers change only the wrong total; the third
    // right answer on a different open row ends the drill, once.
    QuizDrill d;
    d.threshold = 1;
    // The reset keeps the threshold set just before it and opens rows 0 to 2.
    resetDrill(d, 3);
    // The steps run on one drill and build on each other, so their order is part of the test.
    // AllDone comes only at the step that takes the open count from 1 to 0; the next right answer
    // on row 1 finds it already retired and reports Counted.
    const struct {
        int row;
        bool right;
        AnswerCount result;
        int open;
    } steps[] = {
        {0, true, AnswerCount::Counted, 2},  {1, false, AnswerCount::Counted, 2},
        {0, true, AnswerCount::Counted, 2},  // a retired row chosen by hand: totals only
        {2, true, AnswerCount::Counted, 1},  {1, false, AnswerCount::Counted, 1},
        {1, true, AnswerCount::AllDone, 0},  {1, true, AnswerCount::Counted, 0},
        {7, true, AnswerCount::Counted, 0},  // no such row: nothing
    };
    for (const auto& s : steps) {
        EXPECT_EQ(countAnswer(d, s.row, s.right), s.result) << "row " << s.row;
        EXPECT_EQ(d.openCount, s.open) << "row " << s.row;
    }
    // Five of the right answers name existing rows (0, 0, 2, 1, 1); the one for row 7 is left out
    // of the total.
    EXPECT_EQ(d.correctTotal, 5);
    EXPECT_EQ(d.incorrectTotal, 2);
    EXPECT_EQ(d.rightCounts, (std::vector<std::int16_t>{2, 2, 1}));
}

TEST(QuizDrill, ThresholdTwoNeedsTwoRightAnswers)
{
    QuizDrill d;
    d.threshold = 2;
    resetDrill(d, 2);
    countAnswer(d, 0, true);
    // The wrong answer between the two right ones must not take away progress: row 0 stays at 1,
    // then reaches 2 and retires.
    countAnswer(d, 0, false);
    EXPECT_EQ(d.rightCounts[0], 1);
    EXPECT_EQ(d.openCount, 2);
    countAnswer(d, 0, true);
    EXPECT_EQ(d.openCount, 1);
}

TEST(QuizDrill, CountersSaturateInsteadOfWrapping)
{
    // Row 0 sits exactly at the threshold, so it is retired and only row 1 is open. One more right
    // answer is then the smallest step that could overflow.
    QuizDrill d = drillOf({counterLimit, 0}, counterLimit);
    d.correctTotal = counterLimit;
    d.incorrectTotal = counterLimit;
    ASSERT_EQ(d.openCount, 1);
    // The retired row stays retired: a count that wrapped would reopen it.
    countAnswer(d, 0, true);
    countAnswer(d, 0, false);
    EXPECT_EQ(d.rightCounts[0], counterLimit);
    EXPECT_EQ(d.openCount, 1);
    EXPECT_EQ(d.correctTotal, counterLimit);
    EXPECT_EQ(d.incorrectTotal, counterLimit);
    EXPECT_EQ(tallyText(d), QStringLiteral("Correct =  32767  Incorrect =  32767"));
}

TEST(QuizDrill, TallyText)
{
    // Non-negative numbers carry a blank in the place of the sign, hence two spaces after the
    // equals sign; -1 uses that place for its minus and has one.
    const struct {
        std::int16_t right, wrong;
        const char* text;
    } rows[] = {
        {1, 0, "Correct =  1  Incorrect =  0"},
        {0, 1, "Correct =  0  Incorrect =  1"},
        {12, 305, "Correct =  12  Incorrect =  305"},
        {-1, 0, "Correct = -1  Incorrect =  0"},
    };
    for (const auto& r : rows) {
        QuizDrill d;
        d.correctTotal = r.right;
        d.incorrectTotal = r.wrong;
        EXPECT_EQ(tallyText(d).toStdString(), r.text);
    }
    EXPECT_EQ(readyText(), QStringLiteral("Ready"));
}

TEST(QuizDrill, CoinFlip)
{
    ScriptedRandom random;
    // The boundary 0.5 belongs to the upper side, and an out-of-range 1.0 still gives 1, not 2.
    random.script = {0.0f, 0.49f, 0.5f, 0.99f, 1.0f};
    std::vector<int> got;
    for (int i = 0; i < 5; ++i)
        got.push_back(coinFlip(random));
    EXPECT_EQ(got, (std::vector<int>{0, 0, 1, 1, 1}));
}

TEST(ProgramRandom, DrawsStayInTheUnitInterval)
{
    tallowin::ProgramRandom random;
    // Each bound starts at the opposite end, so the first draw replaces both.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        const float u = random.draw();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    // Range checks alone would accept a source stuck at one value. With 100000 uniform draws,
    // missing either outer hundredth is practically impossible.
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
}

} // namespace
