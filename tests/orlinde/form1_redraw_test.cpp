// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's redraws on screen: nothing is painted while a redraw draws, what it
// changed is asked for once when the event loop comes back, and an SVG export leaves
// the screen alone.
#include <functional>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include "form1_fixture.h"

using namespace form1test;

namespace {

// The spy counts the paint events reaching the diagram's box, and ShownWindow collects the
// rectangles passed to the update watcher. Each test reads both right after a redraw, export or
// edit, then again once settle() has let the event loop run.
struct PaintSpy : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so the box still paints itself.
        return false;
    }
    int paints = 0;
};

// The window shown and settled, with both construction lines drawn.
struct ShownWindow : Window {
    ShownWindow()
    {
        form->show();
        // A window not yet exposed gets no paint events, and a count of zero would then prove
        // nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ui().drawHrConstruct->setValue(platform::CheckValue::Checked);
        ui().drawVertConstruct->setValue(platform::CheckValue::Checked);
        settle();
        // Watched only after settling, so the updates from showing the window and checking the
        // boxes are not recorded.
        ui().pic->setUpdateWatcher([this](const QRect& r) { asked.push_back(r); });
        ui().pic->installEventFilter(&spy);
    }
    void settle()
    {
        // At least 100 ms in 20 passes: an update must first be delivered before the paint it asks
        // for can follow.
        for (int k = 0; k < 20; ++k)
            QTest::qWait(5);
    }
    PaintSpy spy;
    std::vector<QRect> asked;
};

} // namespace

TEST(Form1Redraw, NothingIsPaintedWhileARedrawDrawsAndItsChangeIsAskedForOnce)
{
    ShownWindow w;
    for (const auto ellipse : {platform::CheckValue::Unchecked, platform::CheckValue::Checked}) {
        w.ui().drawEllipse->setValue(ellipse);
        // The check box's own change has to be through before the counters are cleared, or it
        // would be counted with the redraw.
        w.settle();
        w.spy.paints = 0;
        w.asked.clear();
        w.f().redrawDiagram();
        EXPECT_EQ(w.spy.paints, 0) << "no repaint of the box in the middle of a redraw";
        EXPECT_TRUE(w.asked.empty());
        w.settle();
        // Fatal, because asked[0] below needs an element.
        ASSERT_EQ(w.asked.size(), 1u) << "one update for the figures of the whole redraw";
        // With 293 image pixels a side inside a 2-pixel border, this is pixels 2 to 294 each way.
        EXPECT_TRUE(w.asked[0].contains(QRect(QPoint(2, 2), w.image().size())))
            << "the frame clears the whole box first";
        EXPECT_GE(w.spy.paints, 1);
    }
}

TEST(Form1Redraw, AnSvgExportLeavesTheScreenAlone)
{
    QTemporaryDir dir;
    ShownWindow w;
    const QImage before = w.image().copy();
    w.spy.paints = 0;
    EXPECT_FALSE(w.f().exportDiagram(dir.filePath(QStringLiteral("diagram.svg"))));
    EXPECT_EQ(w.spy.paints, 0) << "the export repaints nothing on screen";
    w.settle();
    EXPECT_TRUE(w.asked.empty()) << "nothing was drawn on the screen's surface";
    EXPECT_EQ(w.image(), before);
}

TEST(Form1Redraw, EachEditIsDrawnThroughOnePostedUpdate)
{
    const struct {
        const char* name;
        std::function<void(Window&)> edit;
    } rows[] = {
        {"typed latitude", [](Window& w) { w.ui().Lat->setText(QStringLiteral("39N")); }},
        {"latitude bar", [](Window& w) { w.ui().latScroll->setValue(60); }},
        {"altitude bar", [](Window& w) { w.ui().HScroll->setValue(60); }},
        {"check box", [](Window& w) { w.ui().hideHorizon->setValue(platform::CheckValue::Checked); }},
        {"body list", [](Window& w) { w.ui().body->setListIndex(3); }},
        {"display button", [](Window& w) { w.ui().display->press(); }},
        {"mouse with Shift", [](Window& w) {
             const auto& st = w.f().state();
             w.f().picMouseMove(Qt::NoButton, Qt::ShiftModifier, st.diagCenterX - 500, st.diagCenterY - 500);
         }},
        {"the inputs set elsewhere", [](Window& w) {
             w.f().inputs().setText(orlinde::InputText::Dec, QStringLiteral("30N"));
         }},
    };
    for (const auto& row : rows) {
        // A new window for each row, so each edit departs from the start values: the latitude bar
        // goes from 52 to 60, for instance.
        ShownWindow w;
        w.spy.paints = 0;
        w.asked.clear();
        const int before = w.f().redrawCount();
        row.edit(w);
        // One edit may redraw more than once; only the update it asks for must be single.
        EXPECT_GT(w.f().redrawCount(), before) << row.name;
        EXPECT_EQ(w.spy.paints, 0) << row.name << ": the box is not repainted within the edit";
        EXPECT_TRUE(w.asked.empty()) << row.name;
        w.settle();
        EXPECT_EQ(w.asked.size(), 1u) << row.name << ": one update asked for the whole edit";
        EXPECT_GE(w.spy.paints, 1) << row.name;
    }
}
