// SPDX-License-Identifier: GPL-3.0-or-later
#include "terms/glossary.h"

#include <QCoreApplication>
#include <algorithm>

namespace terms {

// Looks terms up in the item table and turns the result into HTML. readGlossary loads the table
// and hands it to glossaryOf, and glossaryHtml accepts readGlossary's result unchanged, error
// included. An empty measure-to answer marks a definition from the lookup through to the output,
// so both ends must keep the same test.
Glossary glossaryOf(const ItemTable& table, const QStringList& terms)
{
    Glossary g;
    for (const QString& term : terms) {
        // An exact, case-sensitive match that takes the first row of that name; a term asked for
        // twice gives two entries.
        const qsizetype row = table.coordinate.indexOf(term);
        if (row < 0) {
            g.missing.append(term);
            continue;
        }
        GlossaryEntry e{term, {}, {}, {}, {}};
        // An empty measure-to answer marks a definition item, as in the quiz.
        if (table.measureTo[row].isEmpty()) {
            // The definition sits in the measure-from column: a row holding T, "x" and two empty
            // items gives the definition "x", printed as "x."; anything in measure-along is
            // dropped.
            e.definition = table.measurefrom[row];
        } else {
            e.from = table.measurefrom[row];
            e.along = table.measureAlong[row];
            e.to = table.measureTo[row];
        }
        g.entries.push_back(std::move(e));
    }
    return g;
}

std::variant<Glossary, FileError> readGlossary(const QString& path, const QStringList& terms)
{
    auto table = readItemTable(path);
    if (const auto* error = std::get_if<FileError>(&table))
        return *error;
    return glossaryOf(std::get<ItemTable>(table), terms);
}

namespace {

// Item text is plain text, so an & or < in it must be escaped or it would be read as markup.
QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

QString entryHtml(const GlossaryEntry& e)
{
    QString html = QStringLiteral("<dt><b>%1</b></dt><dd>").arg(escaped(e.term));
    if (e.to.isEmpty()) {
        html += escaped(e.definition) + QLatin1Char('.');
    } else {
        // The quiz's own captions of the three answers.
        html += QCoreApplication::translate("terms::Glossary", "Measure From: %1.").arg(escaped(e.from));
        if (!e.along.isEmpty())
            html += QStringLiteral("<br>") + QCoreApplication::translate("terms::Glossary", "Measure Along: %1.").arg(escaped(e.along));
        html += QStringLiteral("<br>") + QCoreApplication::translate("terms::Glossary", "Measure To: %1.").arg(escaped(e.to));
    }
    return html + QStringLiteral("</dd>");
}

} // namespace

QString glossaryHtml(const std::variant<Glossary, FileError>& glossary)
{
    QString html = QStringLiteral("<h2><a name=\"glossary\"></a>%1</h2>").arg(QCoreApplication::translate("terms::Glossary", "Glossary"));
    // The heading and its anchor are already in place, so a link to them works on failure too.
    if (const auto* error = std::get_if<FileError>(&glossary))
        return html + QStringLiteral("<p>%1</p>").arg(QCoreApplication::translate("terms::Glossary", "The glossary could not be read. %1").arg(escaped(error->message)));
    html += QStringLiteral("<p>%1</p><dl>").arg(QCoreApplication::translate("terms::Glossary", "These are the definitions that the quiz Tallowin asks for."));
    std::vector<GlossaryEntry> entries = std::get<Glossary>(glossary).entries;
    // Stable, so names that differ only in case keep the order asked.
    std::stable_sort(entries.begin(), entries.end(), [](const GlossaryEntry& a, const GlossaryEntry& b) {
        return a.term.compare(b.term, Qt::CaseInsensitive) < 0;
    });
    for (const GlossaryEntry& e : entries)
        html += entryHtml(e);
    return html + QStringLiteral("</dl>");
}

} // namespace terms
