// SPDX-License-Identifier: GPL-3.0-or-later
// The glossary the other programs' guides take from the quiz's item table.
#include <QTextDocument>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "terms/glossary.h"

using namespace tallowin;
using namespace terms;

namespace {

// Four parallel lists in which one index describes one term: its name, then the starting point or
// definition, then the measuring path, then the end point. Index 2, for example, is Dip, from the
// sensible horizon to the line of sight, with no path.
const ItemTable table{
    {"Zenith", "Latitude", "Dip", "A & B"},
    {"The point overhead", "The equator", "The sensible horizon", "Less than <b>"},
    {"", "The meridian", "", ""},
    {"", "The parallel, N or S", "The line of sight", ""},
};

TEST(Glossary, EachTermWithWhatTheQuizSaysOfIt)
{
    // The second list feeds either the definition or the from field. Zenith has neither path nor
    // end point, so its text is a definition; Dip lacks only the path and still counts as a
    // coordinate.
    const struct {
        const char* term;
        const char* definition;
        const char* from;
        const char* along;
        const char* to;
    } rows[] = {
        {"Zenith", "The point overhead", "", "", ""},                          // a definition item
        {"Latitude", "", "The equator", "The meridian", "The parallel, N or S"},   // a coordinate
        {"Dip", "", "The sensible horizon", "", "The line of sight"},           // one without Measure Along
    };
    QStringList terms;
    for (const auto& r : rows)
        terms << r.term;
    // Two names without a match are added at the end: one absent from the table, one differing
    // from an entry only in case.
    const Glossary g = glossaryOf(table, terms + QStringList{"Nadir", "zenith"});
    // Stops here on a wrong size, because the loop indexes the entries by the expected rows.
    ASSERT_EQ(g.entries.size(), std::size(rows));
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const GlossaryEntry& e = g.entries[k];
        EXPECT_EQ(e.term, rows[k].term);
        EXPECT_EQ(e.definition, rows[k].definition) << rows[k].term;
        EXPECT_EQ(e.from, rows[k].from) << rows[k].term;
        EXPECT_EQ(e.along, rows[k].along) << rows[k].term;
        EXPECT_EQ(e.to, rows[k].to) << rows[k].term;
    }
    // Names are compared exactly, as the quiz shows them.
    EXPECT_EQ(g.missing, (QStringList{"Nadir", "zenith"}));
}

// Passes the markup through Qt's own parser, so the tests see what a reader sees. Text that was
// not escaped would show up as a loss: a raw <b> would be taken as a tag and vanish from "Less
// than <b>".
QString plainText(const QString& html)
{
    QTextDocument d;
    d.setHtml(html);
    return d.toPlainText();
}

TEST(Glossary, RichTextInAlphabeticalOrderWithTheQuizsCaptions)
{
    // The terms are requested out of order, with Zenith first, so the order found below must come
    // from sorting.
    const QString text = plainText(glossaryHtml(glossaryOf(table, {"Zenith", "Latitude", "Dip", "A & B"})));
    EXPECT_TRUE(text.startsWith("Glossary\n")) << text.toStdString();
    const qsizetype a = text.indexOf("\nA & B\nLess than <b>.");
    const qsizetype dip = text.indexOf("\nDip\nMeasure From: The sensible horizon.\nMeasure To: The line of sight.");
    const qsizetype lat = text.indexOf(
        "\nLatitude\nMeasure From: The equator.\nMeasure Along: The meridian.\nMeasure To: The parallel, N or S.");
    const qsizetype zenith = text.indexOf("\nZenith\nThe point overhead.");
    // indexOf gives -1 for text that is not found. Requiring the first position to be positive and
    // each later one to be greater than the one before proves both presence and order.
    EXPECT_GT(a, 0) << text.toStdString();
    EXPECT_GT(dip, a);
    EXPECT_GT(lat, dip);
    EXPECT_GT(zenith, lat);
}

TEST(Glossary, AFileThatCannotBeReadIsSaidInItsPlace)
{
    // The folder is left empty, so the path names a file that does not exist.
    quiztest::Folder folder;
    const auto read = readGlossary(folder.dir.filePath("q.txt"), {"Zenith"});
    ASSERT_TRUE(std::holds_alternative<FileError>(read));
    // The read result goes to the same function as a good glossary, so a caller need not treat
    // failure separately.
    const QString text = plainText(glossaryHtml(read));
    // The message is checked in two pieces because the folder's path, which differs from run to
    // run, stands between them.
    EXPECT_TRUE(text.contains("The glossary could not be read. The question file")) << text.toStdString();
    EXPECT_TRUE(text.contains("q.txt cannot be opened")) << text.toStdString();
}

} // namespace
