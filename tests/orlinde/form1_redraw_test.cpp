// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's redraws on screen: nothing is painted while a redraw draws, what it
// changed is asked for once when the event loop comes back, and an SVG export leaves
// the screen alone.
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include "form1_fixture.h"

using namespace form1test;

namespace {

struct PaintSpy : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    int paints = 0;
};

// The window shown and settled, with both construction lines drawn.
struct ShownWindow : Window {
    ShownWindow()
    {
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ui().drawHrConstruct->setValue(platform::CheckValue::Checked);
        ui().drawVertConstruct->setValue(platform::CheckValue::Checked);
        settle();
        ui().pic->setUpdateWatcher([this](const QRect& r) { asked.push_back(r); });
        ui().pic->installEventFilter(&spy);
    }
    void settle()
    {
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
        w.settle();
        w.spy.paints = 0;
        w.asked.clear();
        w.f().redrawDiagram();
        EXPECT_EQ(w.spy.paints, 0) << "no repaint of the box in the middle of a redraw";
        EXPECT_TRUE(w.asked.empty());
        w.settle();
        ASSERT_EQ(w.asked.size(), 1u) << "one update for the figures of the whole redraw";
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
