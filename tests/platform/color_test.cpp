// SPDX-License-Identifier: GPL-3.0-or-later
// Colour numbers of the forms: red in the low byte, the sixteen palette colours, and
// system colours through the application palette.
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include "platform/surface/color.h"
#include "platform/surface/drawingsurface.h"

using namespace platform;

TEST(ColorNumbers, PaletteColoursAndTheirChannels)
{
    // The classic sixteen-colour palette, index to red, green, blue.
    struct Row {
        int index;
        int r, g, b;
    };
    // The last two rows, -1 and 16, lie just outside the sixteen indexes and must both give black,
    // so an index that is off by one does not read past the palette unnoticed.
    const Row rows[] = {
        {0, 0, 0, 0},       {1, 0, 0, 128},     {2, 0, 128, 0},     {3, 0, 128, 128},
        {4, 128, 0, 0},     {5, 128, 0, 128},   {6, 128, 128, 0},   {7, 192, 192, 192},
        {8, 128, 128, 128}, {9, 0, 0, 255},     {10, 0, 255, 0},    {11, 0, 255, 255},
        {12, 255, 0, 0},    {13, 255, 0, 255},  {14, 255, 255, 0},  {15, 255, 255, 255},
        {-1, 0, 0, 0},      {16, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const QColor got = toQColor(qbColor(row.index));
        EXPECT_EQ(got, QColor(row.r, row.g, row.b))
            << "qbColor(" << row.index << "): expected " << row.r << "," << row.g << "," << row.b
            << ", got " << got.red() << "," << got.green() << "," << got.blue();
    }
    // The table above compares colours only after the way back through toQColor, so red and blue
    // swapped in both functions would cancel out. The raw number settles it: index 12 is pure red,
    // 0x0000FF.
    EXPECT_EQ(qbColor(12), 0x0000FFu) << "red is the low byte";
    EXPECT_EQ(fromQColor(QColor(1, 2, 3)), rgb(1, 2, 3));
}

TEST(ColorNumbers, SystemColoursFollowThePalette)
{
    const QPalette pal = QGuiApplication::palette();
    EXPECT_TRUE(isSystemColor(systemColor(15)));
    // Plain white must not count as a system colour, although a palette may well show one as
    // white: the number decides, not the colour seen.
    EXPECT_FALSE(isSystemColor(rgb(255, 255, 255)));
    EXPECT_EQ(toQColor(systemColor(5)), pal.color(QPalette::Base)) << "window background";
    EXPECT_EQ(toQColor(systemColor(8)), pal.color(QPalette::Text)) << "window text";
    EXPECT_EQ(toQColor(systemColor(15)), pal.color(QPalette::Button)) << "button face";
}
