// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and Redo of the plot: a history of snapshots of what a change to the plot can
// alter, the current one among them, and the step that was last saved.
//
// The window takes a snapshot after each change and pushes it; Undo hands back the
// snapshot before, Redo the one after, for the window to restore and redraw. The
// list of items is held by a shared pointer, and a snapshot whose list reads the same
// as the current one's takes that one's, so a change of the mid values or of the
// reference point costs no copy of a long list. A change of the list costs one array
// of the list's length (the texts themselves are shared by Qt); the oldest steps are
// let go beyond maxSteps, or when the lists held run beyond maxLines lines in all.

#include <cstddef>
#include <memory>
#include <vector>
#include <QString>
#include <QStringList>
#include "varnaby/sheetgeometry.h"

namespace varnaby {

struct PlotSnapshot {
    std::shared_ptr<const QStringList> items;   // the lines of List1; null reads as none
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

std::shared_ptr<const QStringList> sharedItems(QStringList items);

class PlotHistory {
public:
    // The oldest steps are let go beyond maxSteps undos, and while the distinct lists
    // held come to more than maxLines lines (2 million: some 48 MB of arrays); the
    // current step is always kept.
    explicit PlotHistory(std::size_t maxSteps = 1000, std::size_t maxLines = 2'000'000);

    // Starts again from this plot, with nothing to undo or redo, and it as the saved one.
    void clear(PlotSnapshot current);
    // A new step after a change; drops the steps that could be redone. A snapshot equal
    // to the current one is no change and no step: false. Without a clear first, the
    // first push only starts the history.
    bool push(PlotSnapshot after);

    bool canUndo() const;
    bool canRedo() const;
    // The snapshot to restore, or null when there is nothing to undo or redo.
    const PlotSnapshot* undo();
    const PlotSnapshot* redo();
    const PlotSnapshot* current() const;

    // Save wrote the current step; the quit question asks when the plot is elsewhere.
    void markSaved();
    bool isAtSaved() const;

    std::size_t steps() const { return snapshots_.size(); }
    // Lines of the distinct lists held.
    std::size_t linesHeld() const;

private:
    void dropOldest();

    std::vector<PlotSnapshot> snapshots_;
    std::size_t at_ = 0;                           // index of the current snapshot
    std::ptrdiff_t saved_ = 0;                     // index of the saved one; -1 when let go
    std::size_t maxSteps_;
    std::size_t maxLines_;
};

} // namespace varnaby
