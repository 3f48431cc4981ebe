// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise set's printed pages on a recorded A4 page at unequal resolutions: every
// text inside the printable area and within its column, each section whole in one
// column where it fits, the class's part and the key each from a page of its own, and
// the key holding every line of the set's text.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include "exercises/exercisetext.h"
#include "orlinde/exercisepages.h"
#include "orlinde/print/exerciseprinter.h"
#include "orlinde/sightcatalogue.h"
#include "platform/surface/pageprimitive.h"
#include "platform/surface/recordingpage.h"

using platform::PagePrimitive;
using platform::PrimitiveKind;

namespace {

constexpr double pageWidthIn = 8.27 - 0.5, pageHeightIn = 11.69 - 0.5;
constexpr double tol = 1e-6;
// A device pixel at the coarser resolution: where a column's left edge may land.
constexpr double pixelIn = 1.0 / 60.0;

std::vector<exercises::ExerciseBlock> blocksOf(int count, std::uint64_t seed)
{
    const auto& catalogue = orlinde::shippedStarCatalogue();
    EXPECT_TRUE(catalogue) << catalogue.error;
    exercises::ExerciseSetRequest r;
    r.count = count;
    r.seed = seed;
    const auto set = exercises::drawExercises(r, *catalogue);
    EXPECT_TRUE(set) << set.error;
    const auto blocks = exercises::exerciseBlocks(*set, *catalogue);
    EXPECT_TRUE(blocks) << blocks.error;
    return *blocks;
}

TEST(ExercisePages, SectionsStayWholeInTheirColumnsAndTheKeyStartsAPage)
{
    const std::vector<exercises::ExerciseBlock> blocks = blocksOf(9, 31);
    platform::RecordingPage page(pageWidthIn, pageHeightIn, 72, 60);
    ASSERT_TRUE(orlinde::printParts(page, orlinde::exerciseParts(blocks), [&] { return page.newPage(); }));
    const double columnWidth = pageWidthIn / orlinde::partColumns;

    // Each section's texts, by its heading: the page and column they were drawn in.
    std::map<QString, std::set<std::pair<int, int>>> placeOf;
    QString section;
    int titlePage[2] = {-1, -1};
    int lastClassPage = -1;
    std::set<QString> keyTexts;
    for (const PagePrimitive& t : page.primitives()) {
        if (t.kind != PrimitiveKind::Text)
            continue;
        const QPointF at = t.points.at(0);
        ASSERT_GE(at.x(), -tol) << t.text.toStdString();
        ASSERT_GE(at.y(), -tol) << t.text.toStdString();
        ASSERT_LE(at.y() + t.size.height(), pageHeightIn + tol) << t.text.toStdString();
        if (t.text == "Exercises" || t.text == "Answer key") {
            titlePage[t.text == "Exercises" ? 0 : 1] = t.page;
            section.clear();
            continue;
        }
        if (t.text.startsWith(QStringLiteral("Exercise ")) && t.font.bold())
            section = (titlePage[1] < 0 ? QStringLiteral("class ") : QStringLiteral("key ")) + t.text;
        const int column = int((at.x() + pixelIn) / columnWidth);
        ASSERT_LT(at.x() + t.size.width(), (column + 1) * columnWidth + pixelIn) << t.text.toStdString();
        placeOf[section].insert({t.page, column});
        if (titlePage[1] < 0)
            lastClassPage = t.page;
        else
            keyTexts.insert(t.text);
    }
    EXPECT_EQ(titlePage[0], 0);
    EXPECT_GT(titlePage[1], lastClassPage) << "the key starts on a page of its own";
    EXPECT_EQ(placeOf.size(), 2 * blocks.size());
    for (const auto& [name, places] : placeOf)
        EXPECT_EQ(places.size(), 1U) << name.toStdString() << ": split across columns";
    // Every line of the key the text gives is on the key's pages.
    for (const exercises::ExerciseBlock& b : blocks)
        for (const auto* lines : {&b.key, &b.fix})
            for (const std::string& line : *lines)
                EXPECT_TRUE(keyTexts.count(QString::fromStdString(line))) << line;
}

} // namespace
