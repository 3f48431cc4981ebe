// SPDX-License-Identifier: GPL-3.0-or-later
// The guide window's zoom: its text laid out larger at each step, the three zoom
// actions, and the step kept for the next guide.

#include <gtest/gtest.h>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextBrowser>
#include "suite/helpwindow.h"

namespace {

// The height the guide's first line is laid out in, in pixels of the view.
double firstLineHeight(const suite::HelpWindow& help)
{
    QTextDocument* doc = help.text()->document();
    doc->setTextWidth(100000);   // laid out now, on one line, as a shown view would
    doc->documentLayout()->blockBoundingRect(doc->begin());
    const QTextLayout* layout = doc->begin().layout();
    return layout && layout->lineCount() > 0 ? layout->lineAt(0).height() : 0.0;
}

TEST(HelpWindowZoom, TheTextGrowsWithEachStepAndTheStepIsKept)
{
    const suite::HelpPage page{QStringLiteral("Guide"), QStringLiteral("<p>Press F1 for the guide.</p>"), {}};
    QWidget owner;
    double designed = 0;
    {
        suite::HelpWindow help(&owner);
        help.showPage(page);
        designed = firstLineHeight(help);
        ASSERT_GT(designed, 0);
        auto* in = help.findChild<QAction*>(QStringLiteral("actionZoomIn"));
        auto* out = help.findChild<QAction*>(QStringLiteral("actionZoomOut"));
        auto* reset = help.findChild<QAction*>(QStringLiteral("actionZoomReset"));
        ASSERT_TRUE(in && out && reset);
        EXPECT_EQ(in->shortcuts().size(), 2);
        const struct {
            QAction* action;
            int step;
        } presses[] = {{in, 125}, {in, 150}, {in, 175}, {in, 200}, {out, 175}, {reset, 100}, {out, 100}, {in, 125}};
        for (const auto& p : presses) {
            p.action->trigger();
            EXPECT_EQ(help.zoomPercent(), p.step);
            EXPECT_NEAR(firstLineHeight(help) / designed, p.step / 100.0, 0.12) << p.step;
        }
        help.setZoomPercent(200);
    }
    // The next guide opens at the step the last one was left at.
    suite::HelpWindow next(&owner);
    next.showPage(page);
    EXPECT_EQ(next.zoomPercent(), 200);
    EXPECT_NEAR(firstLineHeight(next) / designed, 2.0, 0.12);
    next.setZoomPercent(100);
}

} // namespace
