// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/plothistory.h"

namespace varnaby {

namespace {
// Keeps the steps in a row with at_ as the cursor: those before it are done, those from it on can
// be redone. push cuts off the redoable steps, adds the new one and then lets old ones go; undo
// and redo move the cursor and have the document apply the step's edit, which reverses itself in
// place. The document must therefore change only by edits that are pushed here, in order.
bool sameMid(const SheetMid& a, const SheetMid& b)
{
    return a.midLat == b.midLat && a.midLatHem == b.midLatHem && a.midLon == b.midLon && a.midLonHem == b.midLonHem;
}
}

bool operator==(const PlotSnapshot& a, const PlotSnapshot& b)
{
    return a.latDeg == b.latDeg && a.latMin == b.latMin && a.latNam == b.latNam && a.lonDeg == b.lonDeg
        && a.lonMin == b.lonMin && a.lonNam == b.lonNam && sameMid(a.mid, b.mid) && a.refText == b.refText
        && a.refX == b.refX && a.refY == b.refY && a.refLat == b.refLat && a.refLon == b.refLon
        && a.refMarkShown == b.refMarkShown && a.refLabel == b.refLabel;
}

PlotHistory::PlotHistory(std::size_t maxSteps, std::size_t maxRows)
    : maxSteps_(maxSteps < 1 ? 1 : maxSteps), maxRows_(maxRows)
{
}

void PlotHistory::clear(PlotSnapshot current)
{
    start_ = std::move(current);
    steps_.clear();
    at_ = 0;
    saved_ = 0;
    rowsHeld_ = 0;
    started_ = true;
}

void PlotHistory::dropOldest()
{
    rowsHeld_ -= steps_.front().edit.rows.size();
    start_ = std::move(steps_.front().after);
    steps_.pop_front();
    --at_;
    // A save at the dropped starting point can no longer be reached, so 0 becomes -1; 3 becomes 2.
    saved_ = saved_ > 0 ? saved_ - 1 : -1;
}

bool PlotHistory::push(ListEdit edit, PlotSnapshot after)
{
    if (!started_) {
        clear(std::move(after));
        return false;
    }
    if (edit.isEmpty() && after == current())
        return false;
    while (steps_.size() > at_) {
        rowsHeld_ -= steps_.back().edit.rows.size();
        steps_.pop_back();
    }
    // Saved at 5, undone to 3: the saved plot is cut off, and a later fifth step must not pass for
    // it.
    if (saved_ > std::ptrdiff_t(at_))
        saved_ = -1;
    rowsHeld_ += edit.rows.size();
    steps_.push_back({std::move(edit), std::move(after)});
    ++at_;
    // Pushed last, the newest step is never the one let go.
    if (steps_.size() > maxSteps_)
        dropOldest();
    while (steps_.size() > 1 && rowsHeld_ > maxRows_)
        dropOldest();
    return true;
}

const PlotSnapshot* PlotHistory::undo(PlotDocument& document)
{
    if (!canUndo())
        return nullptr;
    Step& step = steps_[at_ - 1];
    // Applying changes how many rows the edit holds, so its count is taken off before and added
    // after: undoing an insert of 3 goes from 0 to 3.
    rowsHeld_ -= step.edit.rows.size();
    document.apply(step.edit);
    rowsHeld_ += step.edit.rows.size();
    --at_;
    return &current();
}

const PlotSnapshot* PlotHistory::redo(PlotDocument& document)
{
    if (!canRedo())
        return nullptr;
    Step& step = steps_[at_];
    rowsHeld_ -= step.edit.rows.size();
    document.apply(step.edit);
    rowsHeld_ += step.edit.rows.size();
    ++at_;
    return &current();
}

} // namespace varnaby
