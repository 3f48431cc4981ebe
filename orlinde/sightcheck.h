// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Check my work" without a window: the student's texts in the step boxes of a sight
// worked by the tables, read in each step's form (almanac/tablessteps.h) and marked by
// almanac::checkWork, each mark a word as well as a sign, so that it reads without
// colour; and the exercise a check starts from, as the command line takes it.
//
// Hs and IC are given with the sight: their boxes show them and are not marked. A box
// whose text is not of its step's form is not marked either: it says how to write it.

#include <array>
#include <optional>
#include <QString>
#include "almanac/workcheck.h"

namespace orlinde {

enum class BoxMark { Empty, Given, Unread, Right, Wrong };

struct StepBox {
    BoxMark mark = BoxMark::Empty;
    QString markText;   // "✓ right", "✗ wrong", "✗ 255 28.5" once shown, "given", "? form"
    QString rule;       // a wrong box's rule, an unread box's form; never the figure
    QString figure;     // a marked box's figure, for Show
};

using StepTexts = std::array<QString, almanac::stepCount>;
using StepFlags = std::array<bool, almanac::stepCount>;

struct CheckMarks {
    std::array<StepBox, almanac::stepCount> boxes;   // by StepId
    almanac::WorkTally tally;
};

// `texts` the boxes' texts by StepId, `shown` the wrong boxes whose figure was asked for.
CheckMarks markSteps(const almanac::TablesSituation& situation, const std::vector<almanac::TablesStep>& method,
                     const StepTexts& texts, const StepFlags& shown);

// As the quiz keeps its tally: "Correct =  3  Incorrect =  1".
QString checkTallyText(const almanac::WorkTally& tally);

// An exercise's situation, each text in the command line's form: --body, --date, --ut,
// --lat and --lon (the DR), --hs, --ic, --height ("3m", "10ft"), --limb ("lower"),
// --temp, --pressure; an empty text leaves the field at its default.
struct CheckExercise {
    QString body, date, ut, lat, lon, hs, ic, height, limb, temp, pressure;
};

// "3m", "10 ft", "3": the figure and the Sight window's unit ("m", "ft"); metres
// without a unit, as --height reads it.
struct HeightTexts {
    QString figure, unit;
};
HeightTexts splitHeight(const QString& height);
// "lower" → "Lower", as the Limb list names it.
QString limbName(const QString& limb);

} // namespace orlinde
