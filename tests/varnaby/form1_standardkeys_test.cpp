// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's keys in the plotting window and its guide, pressed as a user presses
// them: Ctrl+Q quits as Quit does and Ctrl+W closes as the title bar does, each asking
// first to save a plot not saved; in the guide Esc and Ctrl+W close it and Ctrl+Q asks
// the window's question. The menu holds every button's command, and those entries run
// what the buttons run.
#include <QAction>
#include <QMessageBox>
#include <gtest/gtest.h>
#include "form1_shown.h"
#include "platform/settings.h"
#include "suite/helpwindow.h"
#include "suite/standardkeys.h"
#include "support/menucheck.h"
#include "support/modalanswer.h"

using namespace varnabytest;

namespace {

const QString item = QStringLiteral("L 38 10 N, Lo 122 10 W ,  0");

// The key pressed in `window` with its focus where it is; the save question, when asked,
// answered with `answer`. Whether it was asked.
bool pressAnswering(ShownWindow& w, QWidget* window, const QKeySequence& key, QMessageBox::StandardButton answer)
{
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    testsupport::ModalAnswer question([&](QWidget* d) {
        auto* box = qobject_cast<QMessageBox*>(d);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), QStringLiteral("Save the plot before quitting?"));
        testsupport::pressMessageButton(answer)(d);
    });
    QApplication::processEvents();
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QTest::keySequence(target, key);
    QApplication::processEvents();
    (void)w;
    return question.answered();
}

TEST(Form1StandardKeys, CtrlQAndCtrlWAskToSaveAPlotNotSavedThenEndAsQuitAndTheCloseBoxDo)
{
    const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q), ctrlW(Qt::CTRL | Qt::Key_W);
    for (const QKeySequence& key : {ctrlQ, ctrlW}) {
        SCOPED_TRACE(key.toString().toStdString());
        ShownWindow w;
        ASSERT_TRUE(w.active());
        w.f().addPlotItem(item);
        w.f().plotPositionEntry();
        w.focus(w.ui().posLat[0]);
        EXPECT_TRUE(pressAnswering(w, w.form.get(), key, QMessageBox::Cancel));
        EXPECT_TRUE(w.form->isVisible());
        EXPECT_EQ(w.quits, 0);
        EXPECT_TRUE(pressAnswering(w, w.form.get(), key, QMessageBox::Discard));
        if (key == ctrlQ)
            EXPECT_EQ(w.quits, 1);
        else
            EXPECT_FALSE(w.form->isVisible());
    }
}

TEST(Form1StandardKeys, InTheGuideEscAndCtrlWCloseItAndCtrlQIsTheWindowsQuit)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    w.f().plotPositionEntry();
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(key.toString().toStdString());
        w.focusList();
        w.press(Qt::Key_F1, Qt::NoModifier);
        suite::HelpWindow* guide = suite::helpWindowOf(*w.form);
        ASSERT_NE(guide, nullptr);
        ASSERT_TRUE(guide->isVisible());
        EXPECT_FALSE(pressAnswering(w, guide, key, QMessageBox::Cancel));
        EXPECT_FALSE(guide->isVisible());
        EXPECT_TRUE(w.form->isVisible());
    }
    w.focusList();
    w.press(Qt::Key_F1, Qt::NoModifier);
    suite::HelpWindow* guide = suite::helpWindowOf(*w.form);
    EXPECT_TRUE(pressAnswering(w, guide, QKeySequence(Qt::CTRL | Qt::Key_Q), QMessageBox::Discard));
    EXPECT_EQ(w.quits, 1);
}

TEST(Form1StandardKeys, TheGuideClosesWithTheWindow)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    w.focusList();
    w.press(Qt::Key_F1, Qt::NoModifier);
    ASSERT_NE(suite::helpWindowOf(*w.form), nullptr);
    EXPECT_FALSE(pressAnswering(w, w.form.get(), QKeySequence(Qt::CTRL | Qt::Key_W), QMessageBox::Cancel));
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_FALSE(suite::helpWindowOf(*w.form)->isVisible());
}

TEST(Form1StandardKeys, TheMenuHoldsEveryButtonsCommand)
{
    // The hemisphere buttons are letters of their fields, not commands.
    const std::map<QString, const char*> commands = {
        {"Command1", "actionClear"},
        {"cDelete", "actionDeleteItem"},
        {"cRef", "actionRef"},
        {"symPick", "actionSymbol"},
        {"plotPosition_0", "actionPlot"},
        {"PlotIntercept", "actionIntercept"},
        {"PlotVector", "actionVector"},
        {"cMoveTo", "actionMoveTo"},
        {"cSave", "actionSave"},
        {"cLoad", "actionLoad"},
        {"printThePlot", "actionPrint"},
        {"Command2", "actionQuit"},
        {"latNam", nullptr},
        {"lonNam", nullptr},
        {"posLatNam", nullptr},
        {"posLonNam", nullptr},
        {"intDirection", nullptr},
    };
    Window plain;
    testsupport::expectEveryButtonInMenu(*plain.form, commands);
    // The self-test's button, and its entry, only with TEST on the command line.
    Window test(QStringLiteral("TEST"));
    std::map<QString, const char*> withTest = commands;
    withTest.emplace(QStringLiteral("cTest"), "actionSelfTest");
    testsupport::expectEveryButtonInMenu(*test.form, withTest);
}

TEST(Form1StandardKeys, TheButtonsEntriesRunWhatTheButtonsRun)
{
    platform::settingsStore().clear();
    Window w;
    const auto run = [&](const char* name) { suite::windowAction(*w.form, name)->trigger(); };
    w.setEntry("38", "10", "N", "122", "10", "W");
    run("actionPlot");
    ASSERT_EQ(w.f().items().size(), 1);
    EXPECT_TRUE(w.f().items()[0].startsWith(QStringLiteral("L 38 10 N, Lo 122 10 W"))) << w.f().items()[0].toStdString();
    w.setCourse("5", "T", "90");
    run("actionIntercept");
    run("actionVector");
    EXPECT_EQ(w.f().items().size(), 3);
    run("actionMoveTo");
    EXPECT_NE(w.entryTexts()[4], QStringLiteral("10")) << "the entry ran on east";
    w.ui().plotList->setListIndex(0);
    const QString centre = w.st().refText;
    run("actionRef");
    EXPECT_NE(w.st().refText, centre) << "the first position is the reference point";
    run("actionDeleteItem");
    EXPECT_EQ(w.f().items().size(), 2);
    run("actionClear");
    EXPECT_TRUE(w.f().items().isEmpty());
    EXPECT_EQ(w.beeps, 0);
    EXPECT_TRUE(w.messages.isEmpty());
}

} // namespace
