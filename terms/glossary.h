// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz's navigational items as the glossary of another program's guide: the terms
// a guide names, each with what the item file "q.txt" says of it, so that the quiz and
// the guides teach one set of definitions.
//
// A term is an item's name exactly as the quiz lists it ("Azimuth (Zn)"). A definition
// item gives its definition; a coordinate gives its measure-from, measure-along (may be
// empty) and measure-to answers.

#include <variant>
#include <vector>
#include <QString>
#include <QStringList>
#include "terms/questionfiles.h"

namespace terms {

struct GlossaryEntry {
    QString term;
    QString definition;         // a definition item's; empty for a coordinate
    QString from, along, to;    // a coordinate's answers; empty for a definition item
};

struct Glossary {
    std::vector<GlossaryEntry> entries;   // the terms found, in the order asked
    QStringList missing;                  // the terms asked for that the table lacks
};

Glossary glossaryOf(const ItemTable& table, const QStringList& terms);
// The item file at `path` read as the quiz reads it, then glossaryOf.
std::variant<Glossary, FileError> readGlossary(const QString& path, const QStringList& terms);

// Rich text for a guide: the heading "Glossary" (anchor "glossary"), where the
// definitions come from, and the entries in alphabetical order. A file that cannot be
// read is said in place of the entries; missing terms are left out.
QString glossaryHtml(const std::variant<Glossary, FileError>& glossary);

} // namespace terms
