// SPDX-License-Identifier: GPL-3.0-or-later
// The texts the time diagram reads, and the symbol pictures it draws.
#include <gtest/gtest.h>
#include "sphere/bodysymbols.h"
#include "sphere/timetext.h"

namespace {

// Checks how the time diagram's input texts are read and which symbol picture belongs to a body's
// name. utHours returns an empty optional for text that is not a time, whereas eastLongitude falls
// back to 0 for text without a number. The picture test goes from name to index to image, then
// counts the image's colours.
TEST(TimeText, UniversalTimeAsHours)
{
    const struct {
        const char* text;
        double hours;   // negative: not a time
    } rows[] = {
        {"18:00:00", 18.0}, {"6:30", 6.5}, {"00:00", 0.0}, {" 23:59:59 ", 23.0 + 59 / 60.0 + 59 / 3600.0},
        {"12:00:30", 12.0 + 30 / 3600.0},
        {"hh:mm:ss", -1}, {"24:00", -1}, {"12:60", -1}, {"12:00:60", -1}, {"12:5", -1},
        {"", -1}, {"-1:00", -1}, {"12", -1}, {"12:00:00:00", -1}, {"1 2:00", -1}, {"123:00", -1},
    };
    for (const auto& row : rows) {
        const std::optional<double> h = sphere::utHours(QString::fromLatin1(row.text));
        // Zero is a valid time, so the mark for a refused text has to be below it: "00:00" takes
        // the other branch.
        if (row.hours < 0) {
            EXPECT_FALSE(h) << '"' << row.text << "\" is not a time";
        } else {
            // Stops the test before the empty optional would be dereferenced on the next line.
            ASSERT_TRUE(h) << '"' << row.text << '"';
            EXPECT_NEAR(*h, row.hours, 1e-9) << row.text;
        }
    }
}

TEST(TimeText, LongitudeWithoutALetterIsEast)
{
    // A W in either case makes the number negative and other endings leave it east, so "45.5N"
    // reads 45.5.
    const struct {
        const char* text;
        float east;
    } rows[] = {{"122W", -122}, {"122w", -122}, {"122E", 122}, {"122e", 122}, {"122", 122},
                {"", 0}, {"abcW", 0}, {"45.5N", 45.5f}};
    for (const auto& row : rows)
        EXPECT_EQ(sphere::eastLongitude(QString::fromLatin1(row.text)), row.east) << row.text;
}

TEST(BodySymbols, PicturesByNameAtTheirSizes)
{
    // Names match by exact letter case. Anything else, such as "saturn", "SUN" or the empty name,
    // gets index 3.
    const struct {
        const char* name;
        int index, width, height;
    } rows[] = {
        {"Sun", 0, 16, 16},     {"Moon", 1, 16, 16},   {"Aries", 2, 14, 14}, {"Vega", 3, 16, 16},
        {"Jupiter", 4, 11, 15}, {"Mars", 5, 15, 15},   {"Venus", 6, 16, 16}, {"Saturn", 7, 16, 16},
        {"saturn", 3, 16, 16},  {"", 3, 16, 16},       {"SUN", 3, 16, 16},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(sphere::bodySymbolIndex(QString::fromLatin1(row.name)), row.index);
        const QImage pic = sphere::bodySymbolPicture(row.index);
        EXPECT_EQ(pic.width(), row.width);
        EXPECT_EQ(pic.height(), row.height);
        // Black glyphs on the diagram's light cyan, and something of both.
        int black = 0, ground = 0;
        for (int y = 0; y < pic.height(); ++y)
            for (int x = 0; x < pic.width(); ++x) {
                // The mask drops the alpha byte, so the comparisons see the colour alone.
                const QRgb p = pic.pixel(x, y) & 0xFFFFFF;
                black += p == 0x000000;
                ground += p == 0xC0FFFF;
            }
        // The two counts add up to the whole area just when no third colour, such as a blended
        // edge, is present.
        EXPECT_EQ(black + ground, row.width * row.height);
        EXPECT_GT(black, 10);
        EXPECT_GT(ground, 10);
    }
    // Valid indexes run from 0 to 7; one past either end gives a null image.
    EXPECT_TRUE(sphere::bodySymbolPicture(8).isNull());
    EXPECT_TRUE(sphere::bodySymbolPicture(-1).isNull());
}

} // namespace
