// SPDX-License-Identifier: GPL-3.0-or-later
// The plot document without a window: its rows as a list model shows them, each kind of
// edit and the same edit applied back and forth, the round trips through the plot
// file's text and the clipboard, and the one limit of a plot.
#include <functional>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "varnaby/pastelines.h"
#include "varnaby/plotdocument.h"
#include "varnaby/plotfile.h"
#include "qstringprint.h"

using namespace varnaby;

namespace {

const QStringList kLines = {"L 38 10 N, Lo 122 10 W ,  4", "a 5 T, z 45, L 38 10 N, Lo 122 10 W",
                            "V 12 A, z 300, L 37 40 N, Lo 122 20 W", "L Deg Min N, Lo Deg Min W ,  0",
                            "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E"};

QStringList shown(const PlotDocument& d)
{
    QStringList out;
    for (int row = 0; row < d.rowCount(); ++row)
        out << d.data(d.index(row), Qt::DisplayRole).toString();
    return out;
}

} // namespace

TEST(PlotDocument, TheDisplayRoleIsEachItemsLine)
{
    PlotDocument d;
    d.append(itemRows(kLines));
    EXPECT_EQ(d.rowCount(), 5);
    EXPECT_EQ(shown(d), kLines);
    EXPECT_EQ(d.lines(), kLines);
    EXPECT_FALSE(d.data(d.index(5), Qt::DisplayRole).isValid());
    EXPECT_EQ(d.rowCount(d.index(0)), 0) << "a list: no children";
    // The typed items, read once as they came in.
    EXPECT_EQ(d.at(0).reading.kind, ItemKind::Position);
    EXPECT_EQ(d.at(0).reading.symbol, 4);
    EXPECT_NEAR(d.at(0).reading.lat, 38 + 10 / 60.0, 1e-9);
    EXPECT_EQ(d.at(1).reading.kind, ItemKind::Intercept);
    EXPECT_EQ(d.at(2).reading.kind, ItemKind::Vector);
    EXPECT_NEAR(d.at(4).reading.lon, -(24 + 23.6 / 60), 1e-9) << "east is negative";
}

// Each edit changes the rows as it says, tells the views, and applied again puts the
// rows back; applied once more it does the edit again.
TEST(PlotDocument, EachEditUndoesAndRedoesItself)
{
    using Edit = std::function<ListEdit(PlotDocument&)>;
    const auto rows = [](std::initializer_list<const char*> lines) {
        QStringList l;
        for (const char* s : lines)
            l << QString::fromLatin1(s);
        return itemRows(l);
    };
    const struct {
        const char* name;
        Edit edit;
        QStringList after;
        const char* signal;   // what the views are told
    } cases[] = {
        {"append", [&](PlotDocument& d) { return d.append(rows({"L 1 0 N, Lo 1 0 W ,  1"})); },
         kLines + QStringList{"L 1 0 N, Lo 1 0 W ,  1"}, "rowsInserted"},
        {"insert in front", [&](PlotDocument& d) { return d.insert(0, rows({"x", "y"})); },
         QStringList{"x", "y"} + kLines, "rowsInserted"},
        {"remove in the middle", [](PlotDocument& d) { return d.remove(1, 2); },
         {kLines[0], kLines[3], kLines[4]}, "rowsRemoved"},
        {"move down", [](PlotDocument& d) { return d.move(0, 3); },
         {kLines[1], kLines[2], kLines[3], kLines[0], kLines[4]}, "rowsInserted"},
        {"move up", [](PlotDocument& d) { return d.move(4, 1); },
         {kLines[0], kLines[4], kLines[1], kLines[2], kLines[3]}, "rowsInserted"},
        {"replace every row", [&](PlotDocument& d) { return d.replaceAll(rows({"z"})); }, {"z"}, "modelReset"},
        {"clear", [](PlotDocument& d) { return d.replaceAll({}); }, {}, "modelReset"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotDocument d;
        d.append(itemRows(kLines));
        const std::int64_t bytesBefore = d.itemBytes();
        QSignalSpy told(&d, QByteArray("2") + c.signal + (QByteArray(c.signal) == "modelReset" ? "()" : "(QModelIndex,int,int)"));
        ListEdit e = c.edit(d);
        EXPECT_FALSE(e.isEmpty());
        EXPECT_EQ(d.lines(), c.after);
        EXPECT_EQ(shown(d), c.after);
        EXPECT_GE(told.count(), 1);
        EXPECT_EQ(d.itemBytes(), itemRows(c.after).bytes);
        d.apply(e);
        EXPECT_EQ(d.lines(), kLines) << "undone";
        EXPECT_EQ(d.itemBytes(), bytesBefore);
        d.apply(e);
        EXPECT_EQ(d.lines(), c.after) << "redone";
    }
}

TEST(PlotDocument, EditsWithNothingToDoChangeNothing)
{
    PlotDocument d;
    d.append(itemRows(kLines));
    QSignalSpy reset(&d, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&d, &QAbstractItemModel::rowsRemoved);
    for (ListEdit e : {d.remove(5), d.remove(-1), d.remove(0, 0), d.move(2, 2), d.move(0, 9), d.insert(9, itemRows({"x"})),
                       d.append(ItemRows{})}) {
        EXPECT_TRUE(e.isEmpty());
        d.apply(e);
    }
    EXPECT_EQ(d.lines(), kLines);
    EXPECT_EQ(reset.count() + removed.count(), 0);
}

TEST(PlotDocument, TheInterceptRowsFollowTheEdits)
{
    PlotDocument d;
    d.append(itemRows(kLines));
    EXPECT_EQ(d.interceptRows(), (std::vector<int>{1, 4}));
    d.append(itemRows({"a 1 T, z 0, L 38 0 N, Lo 122 0 W"}));
    EXPECT_EQ(d.interceptRows(), (std::vector<int>{1, 4, 5}));
    ListEdit e = d.remove(0);
    EXPECT_EQ(d.interceptRows(), (std::vector<int>{0, 3, 4}));
    d.apply(e);
    EXPECT_EQ(d.interceptRows(), (std::vector<int>{1, 4, 5}));
    d.remove(4, 2);
    EXPECT_EQ(d.interceptRows(), (std::vector<int>{1}));
}

// Save's lines read back by Load, and Copy's text read back by Paste, give the same
// items: the same lines and the same readings.
TEST(PlotDocument, RoundTripsThroughTheFileAndTheClipboard)
{
    PlotDocument d;
    d.append(itemRows(kLines));
    const auto sameItems = [&](const PlotDocument& back) {
        ASSERT_EQ(back.size(), d.size());
        for (int row = 0; row < d.size(); ++row) {
            EXPECT_EQ(back.at(row).text, d.at(row).text);
            EXPECT_EQ(back.at(row).reading.kind, d.at(row).reading.kind);
            EXPECT_EQ(back.at(row).reading.lat, d.at(row).reading.lat);
            EXPECT_EQ(back.at(row).reading.lon, d.at(row).reading.lon);
            EXPECT_EQ(back.at(row).reading.symbol, d.at(row).reading.symbol);
            EXPECT_EQ(back.at(row).reading.course.length, d.at(row).reading.course.length);
            EXPECT_EQ(back.at(row).reading.course.a, d.at(row).reading.course.a);
        }
    };
    const PlotFile file{"38", "0", "N", "122", "0", "W", d.lines()};
    const auto read = readPlotFile(plotFileLines(file));
    ASSERT_TRUE(std::holds_alternative<PlotFile>(read));
    PlotDocument loaded;
    loaded.replaceAll(itemRows(std::get<PlotFile>(read).items));
    sameItems(loaded);

    // "L Deg Min N, ..." is no well-formed item: Paste takes the others, in order.
    PasteReading pasted = readPastedText(copyText(d.lines(), -1));
    EXPECT_EQ(pasted.refused, QList<int>{4});
    PlotDocument copied;
    copied.append(std::move(pasted.rows));
    d.remove(3);
    sameItems(copied);
}

// A plot is at most what a plot file may hold: an edit beyond is refused whole, and the
// bytes are those of the file's lines (UTF-8 and CR LF).
TEST(PlotDocument, OneLimitForAPlot)
{
    EXPECT_EQ(fileLineBytes(QStringLiteral("L 1 0 N")), 9);
    EXPECT_EQ(fileLineBytes(QStringLiteral("\u00e9\u20ac\U0001F600")), 2 + 3 + 4 + 2);
    EXPECT_EQ(kMaxPlotItemBytes + kMaxPlotHeadBytes, 64 * 1024 * 1024);

    PlotDocument d;
    d.append(itemRows(kLines));
    ItemRows tooMany = itemRows({"L 1 0 N, Lo 1 0 W ,  1"});
    tooMany.bytes = kMaxPlotItemBytes - d.itemBytes() + 1;   // as a paste of that many bytes would count
    EXPECT_FALSE(d.fits(tooMany.bytes));
    EXPECT_TRUE(d.fits(tooMany.bytes - 1));
    EXPECT_TRUE(d.fits(tooMany.bytes, d.at(0).text.size() + 2)) << "a row going out makes room";
    EXPECT_TRUE(d.append(tooMany).isEmpty());
    EXPECT_TRUE(d.insert(0, tooMany).isEmpty());
    tooMany.bytes = kMaxPlotItemBytes + 1;
    EXPECT_TRUE(d.replaceAll(tooMany).isEmpty());
    EXPECT_EQ(d.lines(), kLines) << "nothing changed";
}
