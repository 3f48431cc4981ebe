// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot of the window: its items in order, as typed items (plotline/plotitem.h),
// shown by List1 through the model's display role, which is each item's line.
//
// Every edit is a splice, rows taken out at a place and rows put in, and hands back a
// ListEdit that the history keeps: applying an edit again puts back the rows it took
// out and keeps the rows it put in, so one edit undoes and redoes itself in turn. An
// edit of every row (Load, Clear) swaps the row vector whole and resets the model;
// an edit at the end costs the rows it adds.
//
// A plot is at most what a plot file may be (kMaxPlotFileBytes): the document counts
// its items' bytes as the file holds them, and an edit that would go beyond is
// refused before anything changes.

#include <cstdint>
#include <vector>
#include <QAbstractListModel>
#include <QStringList>
#include "plotline/plotitem.h"

namespace varnaby {

struct ListEdit {
    int at = 0;
    int count = 0;                  // rows now in the document from `at`
    std::vector<TypedItem> rows;    // the rows the edit took out
    std::int64_t rowsBytes = 0;     // their bytes in a plot file
    bool isEmpty() const { return count == 0 && rows.empty(); }
};

// Rows for the document, with their bytes in a plot file.
struct ItemRows {
    std::vector<TypedItem> items;
    std::int64_t bytes = 0;
    void add(TypedItem item);
};
ItemRows itemRows(const QStringList& lines);

// A line's bytes in a plot file: UTF-8 and its CR LF.
std::int64_t fileLineBytes(const QString& line);

class PlotDocument : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PlotDocument(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    int size() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    const TypedItem& at(int row) const { return items_[std::size_t(row)]; }
    const std::vector<TypedItem>& items() const { return items_; }
    // The lines, first to last, as Save and Copy write them.
    QStringList lines() const;
    // The items' bytes in a plot file, its three head lines left out.
    std::int64_t itemBytes() const { return bytes_; }
    // The rows that are intercepts (lines of position), first to last: what a fix is
    // worked from. Kept up as rows are added at the end, read again after other edits.
    const std::vector<int>& interceptRows() const;
    // Whether rows of these bytes could come in for rows of those going out.
    bool fits(std::int64_t bytesIn, std::int64_t bytesOut = 0) const;

    // Each edit is empty (and changes nothing) when it would make the plot too large,
    // or has nothing to do.
    ListEdit insert(int row, ItemRows rows);
    ListEdit append(ItemRows rows) { return insert(size(), std::move(rows)); }
    ListEdit append(TypedItem item);
    ListEdit remove(int row, int count = 1);
    // The row `from` moved to stand at `to`, the rows between closing up.
    ListEdit move(int from, int to);
    ListEdit replaceAll(ItemRows rows);

    // An edit handed back by this document, applied again: backwards when it was the
    // last one made or redone, forwards when it was the last one undone.
    void apply(ListEdit& edit);

private:
    // `count` rows from `at` out, `rows` in; the rows taken out come back.
    ItemRows splice(int at, int count, ItemRows rows);
    ListEdit edit(int at, int count, ItemRows rows);

    std::vector<TypedItem> items_;
    std::int64_t bytes_ = 0;
    mutable std::vector<int> interceptRows_;
    mutable bool interceptsKnown_ = true;
};

} // namespace varnaby
