// SPDX-License-Identifier: GPL-3.0-or-later
// The body table against the designed Body box and the star file, both ways, and the
// spellings it accepts.
#include "almanac/body.h"
#include "bodies/bodytable.h"
#include "sphere/bodynames.h"
#include "sphere/bodysymbols.h"

#include <gtest/gtest.h>
#include "almanac/test_catalogue.h"

#include <set>
#include <string>

namespace {

using namespace almanac;

using almanactest::catalogue;

// The designed Body box, in its order.
const char* const designedBox[] = {
    "Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn",
    "Acamar", "Achernar", "Acrux", "Adhara", "Aldebaran", "Alioth", "Alkaid", "Al Na'ir",
    "Alnilam", "Alphard", "Alphecca", "Alpheratz", "Altair", "Ankoa", "Antares", "Arcturus",
    "Atria", "Avior", "Bellatrix", "Betelgeuse", "Canopus", "Capella", "Deneb", "Denebola",
    "Diphda", "Dubhe", "Elnath", "Eltanin", "Enif", "Fomalhaut", "Gacrux", "Gienah",
    "Hadar", "Hamal", "Kaus Aust.", "Kochab", "Markab", "Menkar", "Menkent", "Miaplacidus",
    "Mifak", "Nunki", "Peacock", "Pollux", "Procyon", "Rasalhague", "Regulus", "Rigel",
    "Rigel Kent", "Sabik", "Schedar", "Shaula", "Sirius", "Spica", "Suhail", "Vega",
    "Zuben'ubi",
};

TEST(BodyTable, TheBodyBoxAndTheTableBothWays)
{
    const QStringList& box = sphere::bodyNames();
    // Must stop the test on a mismatch, because the loop below indexes designedBox by the box's
    // own size.
    ASSERT_EQ(box.size(), qsizetype(std::size(designedBox)));
    for (qsizetype i = 0; i < box.size(); ++i)
        EXPECT_EQ(box[i].toStdString(), designedBox[i]) << "place " << i;
    // Every name of the box has its listed row...
    for (const char* name : designedBox) {
        const bodies::BodyRow* row = bodies::bodyRowNamed(name);
        // Stops before a null row is dereferenced on the next line.
        ASSERT_NE(row, nullptr) << name;
        EXPECT_EQ(row->box, bodies::BoxListing::Listed) << name;
    }
    // ...and every listed row is in the box; the rows the box leaves out are the ones meant.
    const std::set<std::string> boxed(std::begin(designedBox), std::end(designedBox));
    // Gathers the rows not marked Listed, to be compared as a whole set further down. A new row
    // left out of the box therefore fails the test until its name is added there.
    std::set<std::string> unlisted;
    for (const bodies::BodyRow& row : bodies::bodyTable()) {
        const std::string name(row.boxName);
        if (row.box == bodies::BoxListing::Listed)
            EXPECT_TRUE(boxed.count(name)) << name << " is listed by the table, not by the box";
        else
            unlisted.insert(name);
    }
    EXPECT_EQ(unlisted, (std::set<std::string>{"Aries", "Polaris"}));
}

TEST(BodyTable, TheStarFileAndTheTableBothWays)
{
    // Filled by the first loop and used by the second, so the loops cannot change places. Rows are
    // picked by kind and not by box listing, so a star that the box leaves out needs its line in
    // the star file too.
    std::set<std::string> tableStars;
    for (const bodies::BodyRow& row : bodies::bodyTable()) {
        if (row.kind != bodies::BodyKind::Star)
            continue;
        tableStars.insert(std::string(row.boxName));
        // The catalogue gives an index, and 0 is a valid one, hence the comparison with 0 rather
        // than a plain truth test.
        EXPECT_GE(catalogue().find(std::string(row.boxName)), 0) << row.boxName << " has no line in the star file";
    }
    // The opposite direction: a star added to the file without a row in the table fails here.
    for (const CatalogueStar& s : catalogue().stars)
        EXPECT_TRUE(tableStars.count(s.name)) << s.name << " of the star file has no row in the table";
}

TEST(BodyTable, EverySpellingFindsItsBody)
{
    // Each row goes from typed text to a body and back to its name, so an alias must return the
    // box's own spelling: "Ankaa" comes back as "Ankoa". Case and surrounding spaces or tabs make
    // no difference, but the first word of a longer name, such as "Kaus", is not enough.
    struct Row {
        const char* typed;
        const char* found; // "" when refused
    };
    const Row rows[] = {
        {"Ankaa", "Ankoa"},
        {"ankoa", "Ankoa"},
        {"Mirfak", "Mifak"},
        {"  MIRFAK\t", "Mifak"},
        {"Rigil Kentaurus", "Rigel Kent"},
        {"Rigil Kent.", "Rigel Kent"},
        {"rigel kent", "Rigel Kent"},
        {"Kaus Australis", "Kaus Aust."},
        {"Kaus Aust", "Kaus Aust."},
        {"kaus aust.", "Kaus Aust."},
        {" saturn ", "Saturn"},
        {"POLARIS", "Polaris"},
        {"Zuben'ubi", "Zuben'ubi"},
        {"Kaus", ""},
        {"Rigil", ""},
        {"", ""},
        {"Aries", ""}, // refused for a sight
    };
    for (const Row& r : rows) {
        const auto body = findBody(r.typed, catalogue(), AriesUse::Refused);
        // A refused row ends here, since there is no body to dereference or name below.
        if (*r.found == '\0') {
            EXPECT_FALSE(body) << "\"" << r.typed << "\"";
            continue;
        }
        ASSERT_TRUE(body) << "\"" << r.typed << "\": " << body.error;
        EXPECT_EQ(bodyName(*body, catalogue()), r.found) << "\"" << r.typed << "\"";
    }
    // The same name that is refused above is found once the caller allows it, so the refusal comes
    // from the argument and not from a missing row.
    EXPECT_TRUE(findBody("aries", catalogue(), AriesUse::Allowed));
}

// Aries and Polaris are looked up here as well: bodyRowNamed finds rows that the box leaves out,
// and takes no argument that could refuse Aries.
TEST(BodyTable, WhatEachKindOfBodyBrings)
{
    struct Row {
        const char* name;
        // Whether the kind has a semi-diameter and a horizontal parallax. The Sun has only the
        // first, Venus and Mars only the second, the Moon both.
        bool sd, hp;
        bodies::MagnitudeSource magnitude;
        // Index of the drawn symbol; both stars here share 3, while each of the other bodies has
        // its own.
        int symbol;
    };
    using M = bodies::MagnitudeSource;
    const Row rows[] = {
        {"Sun", true, false, M::None, 0},      {"Moon", true, true, M::None, 1},
        {"Venus", false, true, M::PlanetModel, 6}, {"Mars", false, true, M::PlanetModel, 5},
        {"Jupiter", false, false, M::PlanetModel, 4}, {"Saturn", false, false, M::PlanetModel, 7},
        {"Vega", false, false, M::StarCatalogue, 3}, {"Polaris", false, false, M::StarCatalogue, 3},
        {"Aries", false, false, M::None, 2},
    };
    for (const Row& r : rows) {
        const bodies::BodyRow* row = bodies::bodyRowNamed(r.name);
        ASSERT_NE(row, nullptr) << r.name;
        EXPECT_EQ(hasSemiDiameter(row->kind), r.sd) << r.name;
        EXPECT_EQ(hasHorizontalParallax(row->kind), r.hp) << r.name;
        EXPECT_EQ(row->magnitude, r.magnitude) << r.name;
        // Looked up by name and not through the row, so this also checks that the symbol lookup
        // knows the table's spelling.
        EXPECT_EQ(sphere::bodySymbolIndex(QString::fromLatin1(r.name)), r.symbol) << r.name;
    }
}

} // namespace
