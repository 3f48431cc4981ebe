// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's commands: opened by Ctrl+L, a key no platform's standard keys take; its
// context menu with every command and key; Esc and the platform's close key; F1 at the
// planner's section of the guide.
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include "planner_fixture.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/button.h"
#include "suite/actionmenu.h"
#include "suite/helpwindow.h"
#include "support/guidecheck.h"
#include "support/modalanswer.h"
#include "support/recordingtarget.h"
#include "platform/surface/recordingpage.h"

namespace {

using plannertest::PlannerBench;

QAction* actionOf(QWidget* window, const char* name)
{
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

TEST(PlannerActions, CtrlLOpensThePlannerAndNoStandardKeyIsCtrlL)
{
    form1test::Window w;
    QAction* open = actionOf(w.form.get(), "actionPlanner");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    // On this platform's key scheme none of Qt's standard keys is Ctrl+L.
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int k = 0; k < keys.keyCount(); ++k)
        EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(keys.value(k))).contains(open->shortcut()))
            << keys.key(k);
    w.form->show();
    w.form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.form.get()));
    QTest::keyClick(w.form.get(), Qt::Key_L, Qt::ControlModifier);
    ASSERT_NE(w.f().plannerWindow(), nullptr);
    EXPECT_TRUE(w.f().plannerWindow()->isVisible());
    // Once made, the same window is raised again.
    orlinde::PlannerWindow* first = w.f().plannerWindow();
    open->trigger();
    EXPECT_EQ(w.f().plannerWindow(), first);
}

TEST(PlannerActions, TheMenuListsEveryCommandWithItsKey)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    QMenu* menu = suite::openActionMenu(b.planner, QPoint(10, 10));
    QStringList got;
    for (const QAction* a : menu->actions())
        got << a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::PortableText);
    menu->close();
    const QStringList expected{
        "Print\u2026\tCtrl+P", "Print Preview\tCtrl+Shift+P", "Export\u2026\tCtrl+E", "Evening Star Time\t",
        "Morning Star Time\t", "To Sight\tCtrl+R",          "Best Three to Sight\tCtrl+Shift+R",
        "Close\tEsc",          "Quit\tCtrl+Q",             "Guide\tF1",
        "About\t",
    };
    EXPECT_EQ(got, expected);
    // Each star time from the menu, as its button.
    actionOf(b.planner, "actionPlannerMorning")->trigger();
    EXPECT_EQ(b.p().plannerTime->text().left(2), QStringLiteral("05"));
    actionOf(b.planner, "actionPlannerEvening")->trigger();
    EXPECT_EQ(b.p().plannerTime->text().left(2), QStringLiteral("19"));
}

// Best Three to Sight's key: none of Qt's standard keys, nor Ctrl+Q or Ctrl+W, nor a key
// of any other command of orlinde's windows.
TEST(PlannerActions, BestThreeToSightHasAKeyOfItsOwn)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    b.f().openSightWindow();
    const QAction* best = actionOf(b.planner, "actionPlannerBestToSight");
    ASSERT_NE(best, nullptr);
    const QKeySequence key = best->shortcut();
    EXPECT_EQ(key, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R));
    EXPECT_NE(key, QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_NE(key, QKeySequence(Qt::CTRL | Qt::Key_W));
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int k = 0; k < keys.keyCount(); ++k)
        EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(keys.value(k))).contains(key)) << keys.key(k);
    const std::vector<QWidget*> windows{b.form.get(), b.planner, b.f().sightWindow()};
    for (QWidget* window : windows) {
        for (const QAction* a : window->findChildren<QAction*>())
            if (a != best)
                EXPECT_FALSE(a->shortcuts().contains(key)) << a->objectName().toStdString();
    }
    // Its button beside To Sight carries its tip and key.
    EXPECT_TRUE(b.p().plannerBestToSight->toolTip().contains(QStringLiteral("Ctrl+Shift+R")))
        << b.p().plannerBestToSight->toolTip().toStdString();
}

TEST(PlannerActions, EscAndTheCloseKeyCloseIt)
{
    // Ctrl+W everywhere, and whatever else the platform closes a window with (Ctrl+F4
    // on Windows, the scheme of the offscreen platform).
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                                    QKeySequence(QKeySequence::Close)}) {
        SCOPED_TRACE(key.toString().toStdString());
        ASSERT_FALSE(key.isEmpty());
        PlannerBench b("50N", "0E", "2027-03-20");
        b.planner->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(b.planner));
        b.p().plannerLat->setFocus();
        QTest::keySequence(b.p().plannerLat, key);
        EXPECT_FALSE(b.planner->isVisible());
        // What was typed stays for the next opening.
        b.f().openPlanner();
        EXPECT_EQ(b.p().plannerDate->text(), QStringLiteral("2027-03-20"));
    }
}

TEST(PlannerActions, F1OpensTheGuideAtThePlannersSection)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    suite::HelpWindow* help = testsupport::pressHelpKey(*b.planner, b.p().plannerTime);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    QApplication::processEvents();
    const QTextBlock top = help->text()->cursorForPosition(QPoint(8, 8)).block();
    EXPECT_TRUE(top.text().startsWith(QStringLiteral("The planner"))) << top.text().toStdString();
    EXPECT_GT(help->text()->verticalScrollBar()->value(), 0);
}

} // namespace
