// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Sight window's work-form panel, to the right of the read-outs: the method the sight
// is worked by (sightMethod: "Computed", "Tables"), the tables' steps one a line
// (sightSteps) and how the two methods differ (sightMethodDiff); and "Check my work"
// (sightCheck), where the steps become boxes the student fills in, in order:
// sightStep_k, k the step's StepId (almanac/tablessteps.h), each with its caption and
// its mark beside it; the rule of the wrong box last left (sightRule), Show Figure for
// it (sightShow) and the tally (sightTally).

#include <array>
#include <optional>
#include "almanac/tablessteps.h"
#include "orlinde/sightcheck.h"
#include "orlinde/sightmethod.h"

namespace platform {
class Button;
class CheckBox;
class ComboBox;
class Label;
class TextBox;
}

namespace orlinde {

struct SightMethodControls {
    platform::ComboBox* sightMethod = nullptr;
    platform::CheckBox* sightCheck = nullptr;
    platform::Label* sightSteps = nullptr;
    platform::Label* sightMethodDiff = nullptr;
    // By StepId; only the sight's own steps show, in its order.
    std::array<platform::Label*, almanac::stepCount> stepCaptions{};
    std::array<platform::TextBox*, almanac::stepCount> sightStep{};
    std::array<platform::Label*, almanac::stepCount> stepMarks{};
    platform::Label* sightRule = nullptr;
    platform::Button* sightShow = nullptr;
    platform::Label* sightTally = nullptr;
};

struct SightMethodState {
    SightMethod method = SightMethod::Computed;
    TablesWork tables;                          // with "Tables"
    std::optional<MethodDifference> difference;
    bool checking = false;
    StepTexts entered{};                        // what the student typed, by StepId
    StepFlags shown{};                          // the wrong boxes whose figure was asked for
    CheckMarks marks;
    std::optional<almanac::StepId> current;     // the wrong box last left, for Show Figure
};

} // namespace orlinde
