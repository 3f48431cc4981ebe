// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and Redo of the plot: a history of steps, each the edit of the document's list
// (plotdocument.h; empty when the list stayed) and what else the window shows after it,
// the mid boxes and the reference point (a PlotSnapshot), and the step last saved.
//
// The window pushes a step after each change. Undo applies the current step's edit to
// the document again, which puts its rows back, and hands back the snapshot before
// it; Redo the same forwards. An edit keeps only the rows it took out, so a step costs
// the rows it changed, and the undo of a Load or a Clear swaps the row vector whole.
// The oldest steps are let go beyond maxSteps, or while the rows the edits hold run
// beyond maxRows; the newest step is always kept, so the last change can be undone.

#include <cstddef>
#include <deque>
#include <QString>
#include "varnaby/plotdocument.h"
#include "varnaby/sheetgeometry.h"

namespace varnaby {

struct PlotSnapshot {
    // The mid boxes and hemisphere buttons as they show, and the values applied.
    QString latDeg, latMin, latNam;
    QString lonDeg, lonMin, lonNam;
    SheetMid mid;
    // The reference point: its text, place on the screen sheet (inches) and position
    // (signed degrees, north and west positive), whether its mark shows, and the
    // caption of its label ("Ref Pt: ..." or empty after Clear).
    QString refText;
    double refX = 0;   // in the window's own (the pointer's) precision
    double refY = 0;
    double refLat = 0;
    double refLon = 0;
    bool refMarkShown = false;
    QString refLabel;

    friend bool operator==(const PlotSnapshot& a, const PlotSnapshot& b);
};

class PlotHistory {
public:
    explicit PlotHistory(std::size_t maxSteps = 1000, std::size_t maxRows = 4'000'000);

    // Starts again from this plot, with nothing to undo or redo, and it as the saved one.
    void clear(PlotSnapshot current);
    // A new step after a change; drops the steps that could be redone. No edit and a
    // snapshot equal to the current one is no change and no step: false. Without a
    // clear first, the first push only starts the history.
    bool push(ListEdit edit, PlotSnapshot after);

    bool canUndo() const { return at_ > 0; }
    bool canRedo() const { return at_ < steps_.size(); }
    // The step's edit applied to the document, and the snapshot to restore; null, and
    // the document untouched, when there is nothing to undo or redo.
    const PlotSnapshot* undo(PlotDocument& document);
    const PlotSnapshot* redo(PlotDocument& document);
    const PlotSnapshot& current() const { return at_ == 0 ? start_ : steps_[at_ - 1].after; }

    // Save wrote the current step; the quit question asks when the plot is elsewhere.
    void markSaved() { saved_ = std::ptrdiff_t(at_); }
    bool isAtSaved() const { return saved_ == std::ptrdiff_t(at_); }

    // Steps held, the start counted as one.
    std::size_t steps() const { return steps_.size() + 1; }
    // Rows held by the edits.
    std::size_t rowsHeld() const { return rowsHeld_; }

private:
    struct Step {
        ListEdit edit;
        PlotSnapshot after;
    };
    void dropOldest();

    PlotSnapshot start_;        // the plot before the oldest step kept
    std::deque<Step> steps_;
    std::size_t at_ = 0;        // steps done
    std::ptrdiff_t saved_ = 0;  // steps done at the save; -1 when let go
    bool started_ = false;
    std::size_t rowsHeld_ = 0;
    std::size_t maxSteps_;
    std::size_t maxRows_;
};

} // namespace varnaby
