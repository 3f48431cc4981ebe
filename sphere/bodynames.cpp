// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/bodynames.h"

#include "bodies/bodytable.h"

namespace sphere {

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString fromView(std::string_view text) { return QString::fromLatin1(text.data(), qsizetype(text.size())); }

QStringList buildNames()
{
    QStringList names;
    for (const bodies::BodyRow& row : bodies::bodyTable()) {
        if (row.box == bodies::BoxListing::Listed)
            names << fromView(row.boxName);
    }
    return names;
}

} // namespace

const QStringList& bodyNames()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QStringList names = buildNames();
    return names;
}

bool isStar(const QString& name)
{
    const bodies::BodyRow* row = bodies::bodyRowNamed(name.toStdString());
    // The null test must come first: a name not in the table has no row to read.
    return !row || row->kind == bodies::BodyKind::Star || row->kind == bodies::BodyKind::Aries;
}

} // namespace sphere
