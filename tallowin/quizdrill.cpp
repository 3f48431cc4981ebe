// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/quizdrill.h"

#include <algorithm>
#include <QCoreApplication>
#include "tallowin/randomsource.h"
#include "numbers/numberformat.h"

namespace tallowin {

namespace {

// Keeps the score of a drill in a QuizDrill and makes its random choices. resetDrill comes first,
// since it sizes rightCounts and sets openCount to match; countAnswer then updates both together,
// while the picks and the tally only read. threshold is left alone here and has to stay fixed
// during a drill, or openCount would no longer match the rows that isOpen finds.
std::int16_t saturatingIncrement(std::int16_t v)
{
    return v < counterLimit ? std::int16_t(v + 1) : v;
}

bool isOpen(const QuizDrill& d, int row)
{
    return d.rightCounts[std::size_t(row)] < d.threshold;
}

// floor(u * n) in double precision, held to 0 .. n - 1 whatever the source gives.
int scaledIndex(float u, int n)
{
    const double x = double(u) * double(n);
    // Written as a negation so that NaN, which fails every comparison, also ends at 0.
    if (!(x >= 0.0))
        return 0;
    // A draw of exactly 1.0 with n = 3 gives 3 and is held to 2. n has to be at least 1.
    if (x >= double(n))
        return n - 1;
    return int(x);
}

} // namespace

void resetDrill(QuizDrill& d, int rows)
{
    // Clamped before the narrowing casts: 40000 rows become 32767, a negative number an empty
    // drill.
    const int n = std::clamp(rows, 0, int(counterLimit));
    d.rightCounts.assign(std::size_t(n), 0);
    d.openCount = std::int16_t(n);
    d.correctTotal = 0;
    d.incorrectTotal = 0;
}

std::optional<int> findFirstOpen(const QuizDrill& d)
{
    for (int r = 0; r < int(d.rightCounts.size()); ++r) {
        if (isOpen(d, r))
            return r;
    }
    return std::nullopt;
}

std::optional<int> pickNextRow(const QuizDrill& d, int previous, RandomSource& random)
{
    std::vector<int> candidates;
    bool previousOpen = false;
    for (int r = 0; r < int(d.rightCounts.size()); ++r) {
        if (!isOpen(d, r))
            continue;
        if (r == previous)
            previousOpen = true;
        else
            candidates.push_back(r);
    }
    if (candidates.empty())
        return previousOpen ? std::optional<int>(previous) : std::nullopt;
    if (candidates.size() == 1 && !previousOpen)
        return candidates.front();   // one open question: no draw, as findFirstOpen gives it
    // With rows 2, 5 and 7 open and previous 5, the candidates are 2 and 7; a draw of 0.6 gives
    // index 1, row 7.
    return candidates[std::size_t(scaledIndex(random.draw(), int(candidates.size())))];
}

AnswerCount countAnswer(QuizDrill& d, int row, bool right)
{
    if (row < 0 || row >= int(d.rightCounts.size()))
        return AnswerCount::Counted;
    if (!right) {
        d.incorrectTotal = saturatingIncrement(d.incorrectTotal);
        return AnswerCount::Counted;
    }
    d.correctTotal = saturatingIncrement(d.correctTotal);
    std::int16_t& count = d.rightCounts[std::size_t(row)];
    // Taken before the increment so that a row lowers openCount once: with threshold 2 its second
    // right answer retires it, and a third changes only the totals and its own count.
    const bool wasOpen = count < d.threshold;
    count = saturatingIncrement(count);
    if (wasOpen && count >= d.threshold && d.openCount > 0) {
        d.openCount = std::int16_t(d.openCount - 1);
        if (d.openCount == 0)
            return AnswerCount::AllDone;
    }
    return AnswerCount::Counted;
}

QString tallyText(const QuizDrill& d)
{
    return QCoreApplication::translate("tallowin::QuizDrill", "Correct = %1  Incorrect = %2")
        .arg(numbers::signedText(int(d.correctTotal)), numbers::signedText(int(d.incorrectTotal)));
}

int coinFlip(RandomSource& random)
{
    return scaledIndex(random.draw(), 2);
}

} // namespace tallowin
