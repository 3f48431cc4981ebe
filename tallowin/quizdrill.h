// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drill every quiz runs: one random open question at a time, each answer counted
// right or wrong, a question retired after `threshold` right answers, the quiz's end
// action when the last one is retired. Plain code: the windows hold the question list
// and the tally label and apply what these routines decide.
//
// Rows count from 0. Counters are 16-bit as the drill was designed, and saturate at
// 32767 rather than wrap, so a count that overflows can never reopen a retired row.

#include <cstdint>
#include <optional>
#include <vector>
#include <QCoreApplication>
#include <QString>
#include "terms/counterlimit.h"

namespace tallowin {

class RandomSource;

struct QuizDrill {
    std::vector<std::int16_t> rightCounts;   // right answers per question row
    std::int16_t openCount = 0;              // rows whose count is still below threshold
    std::int16_t correctTotal = 0;
    std::int16_t incorrectTotal = 0;
    std::int16_t threshold = 1;              // at least 1
};

using terms::counterLimit;

// A new drill over `rows` questions (held to 0 .. 32767): all open, totals 0.
void resetDrill(QuizDrill& d, int rows);
// The lowest open row, or nullopt when none is open.
std::optional<int> findFirstOpen(const QuizDrill& d);
// The row the next question comes from: uniform among the open rows other than
// `previous` (-1 when none is selected); the only open row when that is `previous`
// itself; nullopt when none is open. One draw from `random`, no retries.
std::optional<int> pickNextRow(const QuizDrill& d, int previous, RandomSource& random);

enum class AnswerCount {
    Counted,     // the drill goes on
    AllDone,     // this answer retired the last open question
};
// Counts an answer on `row`. A row outside the table counts nothing.
AnswerCount countAnswer(QuizDrill& d, int row, bool right);

// "Correct = ", num(correctTotal), "  Incorrect = ", num(incorrectTotal), where num
// writes a blank before a number that is not negative, a minus sign before one that is.
QString tallyText(const QuizDrill& d);
inline QString readyText() { return QCoreApplication::translate("tallowin::QuizDrill", "Ready"); }

// 0 or 1 with equal chance, from one draw: which of the two wrong-answer sounds plays.
int coinFlip(RandomSource& random);

} // namespace tallowin
