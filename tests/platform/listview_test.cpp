// SPDX-License-Identifier: GPL-3.0-or-later
// The list box on a model: its rows are the model's, and it picks rows as the list box
// does (click on a new pick, none on a change of the rows, none picked when the picked
// row goes).
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include "platform/controls/listview.h"

using platform::ListView;

TEST(ListView, ShowsTheModelAndPicksAsTheListBox)
{
    QWidget form;
    form.resize(200, 120);
    ListView l(&form, "List1");
    l.setGeometry(0, 0, 200, 100);
    EXPECT_EQ(l.objectName(), "List1");
    EXPECT_TRUE(l.uniformItemSizes());
    EXPECT_EQ(l.listIndex(), -1);
    QStringListModel rows({"a", "b", "c", "d"});
    l.setModel(&rows);
    EXPECT_EQ(l.listCount(), 4);
    EXPECT_EQ(l.list(2), "c");
    EXPECT_EQ(l.list(4), "");
    EXPECT_EQ(l.list(-1), "");

    QSignalSpy clicks(&l, &ListView::click);
    l.setListIndex(2);
    EXPECT_EQ(l.listIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    l.setListIndex(2);
    l.setListIndex(7);
    EXPECT_EQ(clicks.count(), 1) << "the same row, or none there";

    rows.removeRows(0, 1);   // a row above the pick
    EXPECT_EQ(l.listIndex(), 1);
    EXPECT_EQ(l.list(1), "c");
    rows.insertRows(0, 1);
    EXPECT_EQ(l.listIndex(), 2);
    rows.removeRows(2, 1);   // the picked row
    EXPECT_EQ(l.listIndex(), -1);
    rows.setStringList({"x", "y"});
    EXPECT_EQ(l.listIndex(), -1);
    EXPECT_EQ(clicks.count(), 1) << "changes of the rows raise nothing";

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    l.setFocus();
    l.setListIndex(0);
    const int before = int(clicks.count());
    QTest::keyClick(&l, Qt::Key_Down);
    EXPECT_EQ(l.listIndex(), 1);
    EXPECT_EQ(clicks.count(), before + 1) << "a pick by key";
    QSignalSpy doubles(&l, &ListView::dblClick);
    const QPoint at = l.visualRect(rows.index(0)).center();
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(l.viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(l.listIndex(), 0);
}
