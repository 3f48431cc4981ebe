// SPDX-License-Identifier: GPL-3.0-or-later
// Tab-separated rows painted in columns: each field from its column's left edge, a field
// too long for its column cut before the next, the row's text kept with its tabs.
#include <QApplication>
#include <QImage>
#include <QStringListModel>
#include <QWidget>
#include <gtest/gtest.h>
#include "platform/controls/listview.h"
#include "platform/controls/tabcolumns.h"

namespace {

// The columns of the first row's pixels that hold ink (darker than mid grey).
std::vector<bool> inkedColumns(platform::ListView& list)
{
    const QImage image = list.viewport()->grab().toImage();
    const QRect row = list.visualRect(list.model()->index(0, 0));
    std::vector<bool> inked(std::size_t(image.width()), false);
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                inked[std::size_t(x)] = true;
    return inked;
}

bool anyInk(const std::vector<bool>& inked, int from, int to)
{
    for (int x = std::max(from, 0); x < std::min(to, int(inked.size())); ++x)
        if (inked[std::size_t(x)])
            return true;
    return false;
}

TEST(TabColumns, EachFieldStartsAtItsColumn)
{
    QWidget form;
    form.resize(300, 100);
    platform::ListView list(&form, QStringLiteral("List1"));
    list.setGeometry(0, 0, 300, 100);
    list.setItemDelegate(new platform::TabColumns({100, 160}, &list));
    QStringListModel rows({QStringLiteral("Ab\tCd\tEf")});
    list.setModel(&rows);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(list.list(0), QStringLiteral("Ab\tCd\tEf"));
    const std::vector<bool> inked = inkedColumns(list);
    const int left = list.visualRect(rows.index(0, 0)).left();
    EXPECT_TRUE(anyInk(inked, left, left + 20)) << "the first field";
    EXPECT_FALSE(anyInk(inked, left + 30, left + 99)) << "nothing between the first field and the second column";
    EXPECT_TRUE(anyInk(inked, left + 100, left + 120)) << "the second field at its column";
    EXPECT_FALSE(anyInk(inked, left + 130, left + 159));
    EXPECT_TRUE(anyInk(inked, left + 160, left + 180)) << "the third field at its column";

    // A first field too long for its column stops short of the second.
    rows.setStringList({QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW\tCd\tEf")});
    QApplication::processEvents();
    const std::vector<bool> cut = inkedColumns(list);
    EXPECT_TRUE(anyInk(cut, left + 60, left + 95));
    EXPECT_FALSE(anyInk(cut, left + 97, left + 100));
}

} // namespace
