// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The student's check of a sight worked by the tables: the figures a student entered
// for the steps (almanac/tablessteps.h, each in its step's unit; some may be empty) are
// marked right or wrong, each against the step worked again from the student's own
// figures for the steps it takes (the tables method's figure where the student left
// one empty), so that one slip makes one wrong box and the boxes after it that use it
// are judged on what the student had. Where the student's figures cannot enter a
// step's table (an LHA that is not a whole degree), the step is judged against the
// method's own inputs.
//
// A figure is right when it equals the step's figure at the printed 0.1 (angles of GHA,
// SHA and LHA compared round the circle, Z and Zn too), or, for the steps that round an
// interpolation of the student's own (Hc d corr, the Moon's main correction, the
// parallax of Venus and Mars, the additional correction: StepTolerance::WithinATenth),
// when it lies within 0.1 of it. A wrong mark carries the rule the step uses, said with
// the student's own figures, never the step's figure.

#include <optional>
#include <string>
#include <vector>
#include "almanac/tablesmethod.h"

namespace almanac {

enum class StepMark { Empty, Right, Wrong };

struct CheckedStep {
    StepId id = StepId::GhaHour;
    StepMark mark = StepMark::Empty;
    std::string rule;   // with a wrong mark only
    // The figure the box should hold, worked from the student's own earlier figures:
    // for a box with an entry, to show when the student asks for it.
    std::optional<long long> figure;
};

struct WorkTally {
    int right = 0;
    int wrong = 0;
};

struct WorkCheck {
    std::vector<CheckedStep> steps;   // the method's steps, in its order
    WorkTally tally;
};

// `method` is workByTables(situation); `entered` the student's figures by StepId.
WorkCheck checkWork(const TablesSituation& situation, const std::vector<TablesStep>& method,
                    const StepValues& entered);

} // namespace almanac
