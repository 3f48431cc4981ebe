// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/plotdocument.h"

#include <algorithm>
#include <iterator>
#include "varnaby/plotfile.h"

namespace varnaby {

// Every change to the rows goes through splice, which takes rows out and puts rows in, tells the
// model's views, and keeps the byte count and the cached intercept rows in step. The public edits
// check the size limit where the plot can grow, and edit checks the range and packs what splice
// took out into a ListEdit. Handing that to apply runs splice again and turns the edit into its
// own opposite. Sizes come from fileLineBytes, so an item's bytes can be counted without encoding
// it.
std::int64_t fileLineBytes(const QString& line)
{
    // Starts at 2 for the CR LF: "60°" comes to 2 + 1 + 1 + 2 = 6.
    std::int64_t n = 2;
    const qsizetype size = line.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = line[i].unicode();
        if (c < 0x80)
            n += 1;
        else if (c < 0x800)
            n += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(line[i + 1].unicode())) {
            // A surrogate pair is one character of four bytes, so both halves are consumed here;
            // an unpaired half counts as three.
            n += 4;
            ++i;
        } else
            n += 3;
    }
    return n;
}

void ItemRows::add(TypedItem item)
{
    // Measured before the move below, which may leave the text empty.
    bytes += fileLineBytes(item.text);
    items.push_back(std::move(item));
}

ItemRows itemRows(const QStringList& lines)
{
    ItemRows rows;
    rows.items.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        rows.add(typedItem(line));
    return rows;
}

PlotDocument::PlotDocument(QObject* parent)
    : QAbstractListModel(parent)
{
}

// A flat list: a valid parent is a row, and rows have no children.
int PlotDocument::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : size(); }

QVariant PlotDocument::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return at(index.row()).text;
}

QStringList PlotDocument::lines() const
{
    QStringList out;
    out.reserve(size());
    for (const TypedItem& item : items_)
        out << item.text;
    return out;
}

// Reads the rows again only when an edit has cleared interceptsKnown_. The reference is to the
// cache itself, so its contents change with later edits.
const std::vector<int>& PlotDocument::interceptRows() const
{
    if (!interceptsKnown_) {
        interceptRows_.clear();
        for (int row = 0; row < size(); ++row)
            if (at(row).reading.kind == ItemKind::Intercept)
                interceptRows_.push_back(row);
        interceptsKnown_ = true;
    }
    return interceptRows_;
}

bool PlotDocument::fits(std::int64_t bytesIn, std::int64_t bytesOut) const
{
    return bytes_ - bytesOut + bytesIn <= kMaxPlotItemBytes;
}

// Trusts its caller for the range and the size limit.
ItemRows PlotDocument::splice(int at, int count, ItemRows rows)
{
    ItemRows out;
    if ((count > 0 && at == 0 && count == size()) || (size() == 0 && !rows.items.empty())) {
        // Every row: the vectors change places, and the views start again.
        beginResetModel();
        items_.swap(rows.items);
        std::swap(bytes_, rows.bytes);
        interceptsKnown_ = false;
        endResetModel();
        return rows;
    }
    if (count > 0) {
        beginRemoveRows({}, at, at + count - 1);
        const auto first = items_.begin() + at, last = first + count;
        out.items.assign(std::make_move_iterator(first), std::make_move_iterator(last));
        // Taken before the erase, while size() still counts the outgoing rows. Rows taken from the
        // end leave earlier row numbers as they were, so the cache only loses its tail; elsewhere
        // the later rows shift and it must be read again.
        const bool atEnd = at + count == size();
        items_.erase(first, last);
        if (atEnd)
            while (!interceptRows_.empty() && interceptRows_.back() >= at)
                interceptRows_.pop_back();
        else
            interceptsKnown_ = false;
        for (const TypedItem& item : out.items)
            out.bytes += fileLineBytes(item.text);
        bytes_ -= out.bytes;
        endRemoveRows();
    }
    if (!rows.items.empty()) {
        beginInsertRows({}, at, at + int(rows.items.size()) - 1);
        // size() is now without the rows taken out, so replacing the tail counts as adding at the
        // end: with 5 rows, 2 out from row 3 leaves 3, equal to `at`. The cache is extended before
        // the insert below moves the items away.
        if (at != size())
            interceptsKnown_ = false;
        else if (interceptsKnown_)
            for (std::size_t k = 0; k < rows.items.size(); ++k)
                if (rows.items[k].reading.kind == ItemKind::Intercept)
                    interceptRows_.push_back(at + int(k));
        items_.insert(items_.begin() + at, std::make_move_iterator(rows.items.begin()),
                      std::make_move_iterator(rows.items.end()));
        bytes_ += rows.bytes;
        endInsertRows();
    }
    return out;
}

ListEdit PlotDocument::edit(int at, int count, ItemRows rows)
{
    // Comparing count with size() - at avoids an overflow in at + count; at > size() is tested
    // first.
    if (at < 0 || count < 0 || at > size() || count > size() - at || (count == 0 && rows.items.empty()))
        return {};
    ListEdit e;
    e.at = at;
    // Read before the rows are moved into splice.
    e.count = int(rows.items.size());
    ItemRows out = splice(at, count, std::move(rows));
    e.rows = std::move(out.items);
    e.rowsBytes = out.bytes;
    return e;
}

ListEdit PlotDocument::insert(int row, ItemRows rows)
{
    if (!fits(rows.bytes))
        return {};
    return edit(row, 0, std::move(rows));
}

ListEdit PlotDocument::append(TypedItem item)
{
    ItemRows rows;
    rows.add(std::move(item));
    return append(std::move(rows));
}

ListEdit PlotDocument::remove(int row, int count) { return edit(row, count, {}); }

ListEdit PlotDocument::move(int from, int to)
{
    if (from < 0 || to < 0 || from >= size() || to >= size() || from == to)
        return {};
    // The rows from the lower to the higher place, put back in their new order.
    const int low = std::min(from, to), high = std::max(from, to);
    // Copies, because splice still has to take the originals out for the undo. Of A B C D, moving
    // 0 to 2 rotates A B C to B C A; moving 2 to 0 gives C A B.
    ItemRows rows;
    rows.items.assign(items_.begin() + low, items_.begin() + high + 1);
    if (from < to)
        std::rotate(rows.items.begin(), rows.items.begin() + 1, rows.items.end());
    else
        std::rotate(rows.items.begin(), rows.items.end() - 1, rows.items.end());
    for (const TypedItem& item : rows.items)
        rows.bytes += fileLineBytes(item.text);
    return edit(low, high - low + 1, std::move(rows));
}

ListEdit PlotDocument::replaceAll(ItemRows rows)
{
    // Only the new rows count against the limit, as every old one goes out.
    if (!(rows.bytes <= kMaxPlotItemBytes))
        return {};
    return edit(0, size(), std::move(rows));
}

// Makes no range check: the document must stand as it did just after this edit was made or last
// applied, so edits are undone in reverse order.
void PlotDocument::apply(ListEdit& e)
{
    if (e.isEmpty())
        return;
    // The rows going in now are the ones to take out next time, so their number is noted before
    // they are moved; the place stays the same.
    const int count = int(e.rows.size());
    ItemRows back{std::move(e.rows), e.rowsBytes};
    ItemRows out = splice(e.at, e.count, std::move(back));
    e.count = count;
    e.rows = std::move(out.items);
    e.rowsBytes = out.bytes;
}

} // namespace varnaby
