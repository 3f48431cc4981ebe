// SPDX-License-Identifier: GPL-3.0-or-later
// The context menus of the diagram and Sight windows (and the Almanac Pages window's, in its own test): every command with its key, each
// entry running its command. Print goes to a recording target that answers Cancel, and
// the dialogs are turned down, so nothing is printed or written.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include "platform/controls/listview.h"
#include "form1_fixture.h"
#include "sight_fixture.h"
#include "orlinde/almanacpages.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"
#include "platform/surface/recordingpage.h"
#include "suite/actionmenu.h"
#include "suite/helpwindow.h"
#include "support/modalanswer.h"
#include "support/recordingtarget.h"

using namespace form1test;

namespace {

// The menu's entries as "text\tkey", in its order.
QStringList entries(QMenu* menu)
{
    // An entry without a key still gets its tab, as in "About\t", so a key that appears or goes
    // missing changes the line. The portable form spells the keys the same on every platform.
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::PortableText);
    return out;
}

// Looks by object name, which does not change with the caption. The answer is null when no entry
// has the name, and the caller has to check for that.
QAction* entry(QMenu* menu, const char* objectName)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(objectName))
            return a;
    return nullptr;
}

// Runs the entry as a click on it would, after the menu has closed.
void choose(QMenu* menu, const char* objectName)
{
    QAction* a = entry(menu, objectName);
    // A fatal assertion in a helper leaves only the helper. The test goes on after a missing
    // entry, with the failure recorded.
    ASSERT_NE(a, nullptr) << objectName;
    menu->close();
    a->trigger();
}

// Null as long as the window has no such box, so the tests assert on it before they ask whether it
// is visible.
QDialog* aboutBoxOf(QWidget* w) { return w->findChild<QDialog*>(QStringLiteral("aboutBox")); }

// Zoom In, Zoom Out and Zoom 100 % from the window's menu, each a step from 100 %.
void expectZoomEntriesRun(QWidget* window, const suite::FormZoom& zoom)
{
    // The figures run on from each other: 100 to 125 to 150, back to 125, then reset to 100. The
    // window must therefore be at 100 % on entry, and it is left there.
    const struct {
        const char* action;
        int percent;
    } steps[] = {{"actionZoomIn", 125}, {"actionZoomIn", 150}, {"actionZoomOut", 125}, {"actionZoomReset", 100}};
    for (const auto& s : steps) {
        // choose() closes the menu it is given, so each step opens one afresh.
        choose(suite::openActionMenu(window, QPoint(10, 10)), s.action);
        EXPECT_EQ(zoom.zoomPercent(), s.percent) << s.action;
    }
}

// A diagram window whose printing goes to a recording target. The target answers the request for
// copies with nullopt, which stands for Cancel, so a test can count the requests while no document
// comes of them.
struct MenuWindow : Window {
    MenuWindow()
    {
        auto target = std::make_unique<testsupport::RecordingTarget>(page, std::nullopt);
        // The plain pointer is taken before the move, which leaves the local unique_ptr empty.
        output = target.get();
        form->setPrintTarget(std::move(target));
    }
    QMenu* menu() { return suite::openActionMenu(form.get(), QPoint(10, 10)); }
    platform::RecordingPage page{8.5, 11.0, 600, 600};
    testsupport::RecordingTarget* output;   // owned by the form
};

TEST(Form1ActionMenu, ListsEveryCommandWithItsKey)
{
    MenuWindow w;
    const QStringList got = entries(w.menu());
    // Each wanted line is looked for anywhere in the menu, so the order is left open here. The
    // texts are read as UTF-8 for the sake of the ellipsis.
    for (const char* want : {"Export\u2026\tCtrl+E", "Print\u2026\tCtrl+P", "Print Blank Form\t",
                             "Print Preview\tCtrl+Shift+P", "Guide\tF1", "About\t", "Next Display Mode\tCtrl+D",
                             "Sight\u2026\tCtrl+R", "Planner\u2026\tCtrl+L", "Almanac Pages\u2026\tCtrl+Shift+T",
                             "Exercises\u2026\tCtrl+Shift+X", "Close\tCtrl+W", "Quit\tCtrl+Q", "Zoom In\tCtrl++",
                             "Zoom Out\tCtrl+-", "Zoom 100 %\tCtrl+0"})
        EXPECT_TRUE(got.contains(QString::fromUtf8(want))) << want << "\n" << got.join(" | ").toStdString();
    // Sixteen lines are wanted above and all differ, so this count rules out an entry that the
    // list does not know of.
    EXPECT_EQ(got.size(), 16);
}

TEST(Form1ActionMenu, EachEntryRunsItsCommand)
{
    MenuWindow w;
    choose(w.menu(), "actionPrint");
    // The target was asked once and answered Cancel, hence no document on the page.
    EXPECT_EQ(w.output->asked, 1);
    EXPECT_TRUE(w.page.documents().empty());

    for (const auto& [name, dialog] : {std::pair{"actionExport", "QFileDialog"},
                                       std::pair{"actionPrintPreview", "QPrintPreviewDialog"}}) {
        // Has to be in place before the entry is chosen: the dialog is modal, and choose() does
        // not return until something closes it. A new one is made for each of the two dialogs.
        testsupport::ModalAnswer answer(testsupport::rejectDialog());
        choose(w.menu(), name);
        EXPECT_TRUE(answer.answered()) << name;
        EXPECT_EQ(answer.className(), QString::fromLatin1(dialog));
    }

    // A new window starts in another mode, and one step brings it to Time. The button's caption
    // and the window title both have to follow.
    choose(w.menu(), "actionDisplayMode");
    EXPECT_EQ(w.ui().display->caption(), QStringLiteral("Time"));
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Time Diagram"));

    choose(w.menu(), "actionGuide");
    ASSERT_NE(suite::helpWindowOf(*w.form), nullptr);
    EXPECT_TRUE(suite::helpWindowOf(*w.form)->isVisible());

    // No dialog answer is set up here, as the box does not block: choose() returns while it is
    // still on the screen.
    choose(w.menu(), "actionAbout");
    ASSERT_NE(aboutBoxOf(w.form.get()), nullptr);
    EXPECT_TRUE(aboutBoxOf(w.form.get())->isVisible());

    choose(w.menu(), "actionSight");
    ASSERT_NE(w.f().sightWindow(), nullptr);
    EXPECT_TRUE(w.f().sightWindow()->isVisible());

    choose(w.menu(), "actionAlmanacPages");
    ASSERT_NE(w.f().almanacPages(), nullptr);
    EXPECT_TRUE(w.f().almanacPages()->isVisible());
    choose(w.menu(), "actionPlanner");
    ASSERT_NE(w.f().plannerWindow(), nullptr);
    EXPECT_TRUE(w.f().plannerWindow()->isVisible());

    expectZoomEntriesRun(w.form.get(), *w.f().zoom());
}

// Qt passes a context menu event that a widget ignores on to its parent. A click on a label can
// thus reach the window and open its menu, while one on the picture must not get that far.
TEST(Form1ActionMenu, ARightClickOnALabelOpensItAndOnThePictureNot)
{
    MenuWindow w;
    w.form->show();
    const auto menuAfterClickOn = [&](QWidget* target) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &e);
        QMenu* menu = w.form->findChild<QMenu*>(QStringLiteral("actionMenu"));
        // sendEvent() returns only after the event has been handled, so the menu can be looked for
        // at once.
        const bool opened = menu && menu->isVisible();
        // Deleted, not just closed: otherwise the search after the next click could find the menu
        // of this one.
        if (menu)
            delete menu;
        return opened;
    };
    EXPECT_TRUE(menuAfterClickOn(w.ui().znLabel));
    EXPECT_FALSE(menuAfterClickOn(w.ui().pic));
}

TEST(SightActionMenu, ListsItsCommandsAndEachEntryRunsIt)
{
    sighttest::SightBench b;
    platform::RecordingPage page{8.5, 11.0, 600, 600};
    auto target = std::make_unique<testsupport::RecordingTarget>(page, std::nullopt);
    // Kept as a plain pointer for counting the requests, since the window takes over the target.
    testsupport::RecordingTarget* output = target.get();
    b.sight->setPrintTarget(std::move(target));
    const auto menu = [&] { return suite::openActionMenu(b.sight, QPoint(10, 10)); };

    // The whole list is compared, order included, so an entry that is added, moved or renamed has
    // to be changed here too.
    EXPECT_EQ(entries(menu()), (QStringList{QStringLiteral("Show on Diagram\t"), QStringLiteral("Copy LOP\t"),
                                            QStringLiteral("Print\u2026\tCtrl+P"),
                                            QStringLiteral("Print Preview\tCtrl+Shift+P"),
                                            QStringLiteral("Add Sight to Log\tCtrl+Return"),
                                            QStringLiteral("Remove Sight from Log\tCtrl+Shift+Del"),
                                            QStringLiteral("New Sight\tCtrl+Shift+N"),
                                            QStringLiteral("Copy All LOPs\tCtrl+Shift+C"),
                                            QStringLiteral("Print Log\u2026\tCtrl+Shift+L"),
                                            QStringLiteral("Print Log Preview\tCtrl+Shift+K"), QStringLiteral("Close\tCtrl+W"),
                                            QStringLiteral("Quit\tCtrl+Q"), QStringLiteral("Guide\tF1"),
                                            QStringLiteral("Zoom In\tCtrl++"), QStringLiteral("Zoom Out\tCtrl+-"),
                                            QStringLiteral("Zoom 100 %\tCtrl+0"), QStringLiteral("About\t")}));

    choose(menu(), "actionPrint");
    EXPECT_EQ(output->asked, 1);
    {
        // The inner block ends the life of this answer before the next entry is chosen, so it
        // serves the one preview only.
        testsupport::ModalAnswer answer(testsupport::rejectDialog());
        choose(menu(), "actionPrintPreview");
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(answer.className(), QStringLiteral("QPrintPreviewDialog"));
    }
    // The log's entries: a row added, the copy of its line, its form, a new sight, its removal.
    choose(menu(), "actionSightAdd");
    // The commands from here on need this row: the copy, the log's print and its preview work on
    // it, and the removal at the end takes it out.
    EXPECT_EQ(b.sight->log().size(), 1);
    choose(menu(), "actionCopyAllLops");
    // One line for each sight in the log, each closed by a newline, so a single sight gives a
    // single line.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E\n"));
    choose(menu(), "actionPrintLog");
    // The count runs on from the first Print: one request for the sight and one for the log.
    EXPECT_EQ(output->asked, 2);
    {
        testsupport::ModalAnswer answer(testsupport::rejectDialog());
        choose(menu(), "actionPrintLogPreview");
        EXPECT_TRUE(answer.answered());
    }
    // A row is selected first so that New Sight has a selection to clear, which shows as index -1.
    // It is selected again afterwards because Remove works on the selected row.
    b.s().sightLog->setListIndex(0);
    choose(menu(), "actionSightNew");
    EXPECT_EQ(b.s().sightLog->listIndex(), -1);
    b.s().sightLog->setListIndex(0);
    choose(menu(), "actionSightRemove");
    EXPECT_EQ(b.sight->log().size(), 0);
    choose(menu(), "actionGuide");
    ASSERT_NE(suite::helpWindowOf(*b.sight), nullptr);
    EXPECT_TRUE(suite::helpWindowOf(*b.sight)->isVisible());
    choose(menu(), "actionAbout");
    ASSERT_NE(aboutBoxOf(b.sight), nullptr);
    EXPECT_TRUE(aboutBoxOf(b.sight)->isVisible());
    expectZoomEntriesRun(b.sight, *b.sight->zoom());
    // Checked last so that it covers all the commands above: none of them was turned down with a
    // beep.
    EXPECT_EQ(b.beeps, 0);
}

} // namespace
