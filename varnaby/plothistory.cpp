// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/plothistory.h"

namespace varnaby {

namespace {
const QStringList& itemsOf(const PlotSnapshot& s)
{
    // A static empty list, so that the reference returned for a null pointer outlives the call.
    static const QStringList none;
    return s.items ? *s.items : none;
}

bool sameMid(const SheetMid& a, const SheetMid& b)
{
    // Field by field: a member added to SheetMid must be added here too, or a change of it alone
    // would be no step in push.
    return a.midLat == b.midLat && a.midLatHem == b.midLatHem && a.midLon == b.midLon && a.midLonHem == b.midLonHem;
}
}

bool operator==(const PlotSnapshot& a, const PlotSnapshot& b)
{
    // The lists come last, and their pointers before their texts: snapshots that share a list are
    // told equal without walking its lines.
    return a.latDeg == b.latDeg && a.latMin == b.latMin && a.latNam == b.latNam && a.lonDeg == b.lonDeg
        && a.lonMin == b.lonMin && a.lonNam == b.lonNam && sameMid(a.mid, b.mid) && a.refText == b.refText
        && a.refX == b.refX && a.refY == b.refY && a.refLat == b.refLat && a.refLon == b.refLon
        && a.refMarkShown == b.refMarkShown && a.refLabel == b.refLabel
        && (a.items == b.items || itemsOf(a) == itemsOf(b));
}

std::shared_ptr<const QStringList> sharedItems(QStringList items)
{
    return std::make_shared<const QStringList>(std::move(items));
}

PlotHistory::PlotHistory(std::size_t maxSteps, std::size_t maxLines)
    : maxSteps_(maxSteps < 1 ? 1 : maxSteps), maxLines_(maxLines)
{
}

std::size_t PlotHistory::linesHeld() const
{
    std::size_t lines = 0;
    // A list is compared only with its neighbour's, by pointer, which is enough because push makes
    // equal neighbours share. Lists of 3, 3 (shared) and 4 lines count as 7; a list that returns
    // after a different one counts again.
    for (std::size_t i = 0; i < snapshots_.size(); ++i)
        if (i == 0 || snapshots_[i].items != snapshots_[i - 1].items)
            lines += std::size_t(itemsOf(snapshots_[i]).size());
    return lines;
}

void PlotHistory::dropOldest()
{
    // Every index shifts down by one, so the current step must not be the first: at_ is unsigned
    // and would wrap. A saved step at index 0 goes with the erased one and becomes -1, which no
    // later shift changes.
    snapshots_.erase(snapshots_.begin());
    --at_;
    saved_ = saved_ > 0 ? saved_ - 1 : -1;
}

void PlotHistory::clear(PlotSnapshot current)
{
    snapshots_.clear();
    snapshots_.push_back(std::move(current));
    at_ = 0;
    saved_ = 0;
}

bool PlotHistory::push(PlotSnapshot after)
{
    if (snapshots_.empty()) {
        clear(std::move(after));
        return false;
    }
    const PlotSnapshot& now = snapshots_[at_];
    if (after == now)
        return false;
    // Equal texts in a separate array are swapped for the current step's array, so that linesHeld
    // counts them once.
    if (after.items != now.items && itemsOf(after) == itemsOf(now))
        after.items = now.items;
    // Cuts off the steps that could be redone. With the current step at 2 and the saved one at 4,
    // the saved one is lost here; its index must be cleared, or a new step reaching index 4 would
    // pass for saved.
    snapshots_.resize(at_ + 1);
    if (saved_ > std::ptrdiff_t(at_))
        saved_ = -1;
    snapshots_.push_back(std::move(after));
    ++at_;
    // Pushed last, the current step is the newest and never the one let go.
    if (snapshots_.size() > maxSteps_ + 1)
        dropOldest();
    // The size test keeps the current step even when its list alone exceeds maxLines.
    while (snapshots_.size() > 1 && linesHeld() > maxLines_)
        dropOldest();
    return true;
}

bool PlotHistory::canUndo() const { return !snapshots_.empty() && at_ > 0; }
// Adding to at_ rather than subtracting from the size keeps an empty history from wrapping round.
bool PlotHistory::canRedo() const { return at_ + 1 < snapshots_.size(); }

const PlotSnapshot* PlotHistory::undo()
{
    if (!canUndo())
        return nullptr;
    // The pointer leads into the vector, so it holds only until the next push or clear.
    return &snapshots_[--at_];
}

const PlotSnapshot* PlotHistory::redo()
{
    if (!canRedo())
        return nullptr;
    return &snapshots_[++at_];
}

const PlotSnapshot* PlotHistory::current() const { return snapshots_.empty() ? nullptr : &snapshots_[at_]; }

void PlotHistory::markSaved() { saved_ = std::ptrdiff_t(at_); }

bool PlotHistory::isAtSaved() const { return snapshots_.empty() || saved_ == std::ptrdiff_t(at_); }

} // namespace varnaby
