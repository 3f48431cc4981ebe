// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two question files that ship beside the program, read whole into their lists.
//
// "q.txt": records of four items - the navigational item's name, the measure-from
// answer (or the definition), the measure-along answer (may be empty) and the
// measure-to answer (empty for a definition item). Every item is kept.
// "q2.txt": records of two items - the question and its answer, point names separated
// by commas; a record whose question is empty is dropped whole.
//
// The files are UTF-8 text (plain ASCII is UTF-8 too); a byte-order mark in front, as
// some editors write, is dropped. Bytes that are not UTF-8 (Latin-1 or Windows text with
// accented letters) are refused with a message rather than read as garbled names.
// Only a regular file of at most kMaxQuestionFileBytes is read (never a device or a
// FIFO). A file that cannot be read, is not UTF-8, holds no records, ends inside a
// record or holds more rows than the 16-bit row index reaches comes back as an error
// text naming the file.

#include <optional>
#include <variant>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace terms {

struct ItemTable {
    QStringList coordinate;     // item names, as the user picks them
    QStringList measurefrom;
    QStringList measureAlong;
    QStringList measureTo;
};

struct DiagramTable {
    QStringList question;
    QStringList answer;
};

struct FileError {
    QString message;   // shown to the user as it is
};

// Far beyond any question file an instructor writes.
constexpr qint64 kMaxQuestionFileBytes = 16 * 1024 * 1024;

// The text of a question file's bytes by the rule above; nullopt when they are not UTF-8.
std::optional<QString> questionText(QByteArray bytes);

std::variant<ItemTable, FileError> readItemTable(const QString& path);
std::variant<DiagramTable, FileError> readDiagramTable(const QString& path);

} // namespace terms
