// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item syntax of the question files: a sequence of text items, a fixed number to
// a record.
//
// - Items are separated by a comma or a line end (CR LF, LF or a lone CR); a record may
//   stand on one line or spread over several.
// - Blanks (spaces, tabs) in front of an item are skipped.
// - An item starting with a double quote runs to the next double quote; its value is the
//   text between them, commas included. What follows the closing quote up to the next
//   comma or line end is ignored.
// - Any other item runs to the next comma or line end; blanks at its end are dropped.
// - An empty line, or nothing between two commas, is an empty item; a comma is always
//   followed by an item, so "a," holds two.
// - The line end that ends an item is consumed with it, so a file that ends with a line
//   end leaves nothing after its last item.
// - The end of the text is tested only before the first item of a record. A record the
//   text ends inside is unfinished: ignored when all its items read so far are empty
//   (blank lines at the end), an error otherwise. An unclosed quote runs to the end of
//   the text and leaves its record unfinished.
// - Records of nothing but empty items at the end of the text are blank lines, not
//   records, and are dropped.

#include <cstddef>
#include <optional>
#include <vector>
#include <QString>
#include <QStringList>

namespace terms {

struct ItemRecords {
    std::vector<QStringList> records;   // each exactly itemsPerRecord items
    // 1-based number of the record the text ends inside, counting every record read
    // (kept, passed over or blank); nullopt when none.
    std::optional<int> unfinishedRecord;
    // More records would have been kept than the limit allows; reading stopped there.
    bool overLimit = false;
};

// Which complete records a reader keeps; the others are read and passed over.
using RecordFilter = bool (*)(const QStringList& record);

// `keep` (all records when null) decides which records are kept; at most `limit` are.
// Blank records (all items empty) are held only as a count until a kept record follows
// them, so a text of millions of blank lines takes no memory for them and a limit is
// never passed by blank lines at the end.
ItemRecords readItemRecords(const QString& text, int itemsPerRecord, RecordFilter keep = nullptr,
                            std::size_t limit = std::size_t(-1));

} // namespace terms
