#pragma once
// The two question files that ship beside the program, read whole into their lists.
//
// "q.txt": records of four items - the navigational item's name, the measure-from
// answer (or the definition), the measure-along answer (may be empty) and the
// measure-to answer (empty for a definition item). Every item is kept.
// "q2.txt": records of two items - the question and its answer, point names separated
// by commas; a record whose question is empty is dropped whole.
//
// The files are 8-bit text in the Windows ANSI code page, read here as Latin-1.
// A file that cannot be read, holds no records, ends inside a record or holds more
// rows than the 16-bit row index reaches comes back as an error text naming the file.

#include <variant>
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

std::variant<ItemTable, FileError> readItemTable(const QString& path);
std::variant<DiagramTable, FileError> readDiagramTable(const QString& path);

} // namespace terms
