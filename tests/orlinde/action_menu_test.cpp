// SPDX-License-Identifier: GPL-3.0-or-later
// The context menus of the diagram and Sight windows: every command with its key, each
// entry running its command. Print goes to a recording target that answers Cancel, and
// the dialogs are turned down, so nothing is printed or written.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "sight_fixture.h"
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
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->text() + QLatin1Char('\t') + a->shortcut().toString(QKeySequence::PortableText);
    return out;
}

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
    ASSERT_NE(a, nullptr) << objectName;
    menu->close();
    a->trigger();
}

QDialog* aboutBoxOf(QWidget* w) { return w->findChild<QDialog*>(QStringLiteral("aboutBox")); }

// Zoom In, Zoom Out and Zoom 100 % from the window's menu, each a step from 100 %.
void expectZoomEntriesRun(QWidget* window, const suite::FormZoom& zoom)
{
    const struct {
        const char* action;
        int percent;
    } steps[] = {{"actionZoomIn", 125}, {"actionZoomIn", 150}, {"actionZoomOut", 125}, {"actionZoomReset", 100}};
    for (const auto& s : steps) {
        choose(suite::openActionMenu(window, QPoint(10, 10)), s.action);
        EXPECT_EQ(zoom.zoomPercent(), s.percent) << s.action;
    }
}

struct MenuWindow : Window {
    MenuWindow()
    {
        auto target = std::make_unique<testsupport::RecordingTarget>(page, std::nullopt);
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
    for (const char* want : {"Export\u2026\tCtrl+E", "Print\u2026\tCtrl+P", "Print Preview\tCtrl+Shift+P", "Guide\tF1",
                             "About\t", "Next Display Mode\tCtrl+D", "Sight\u2026\tCtrl+R", "Exercises\u2026\tCtrl+Shift+X",
                             "Zoom In\tCtrl++", "Zoom Out\tCtrl+-", "Zoom 100 %\tCtrl+0"})
        EXPECT_TRUE(got.contains(QString::fromUtf8(want))) << want << "\n" << got.join(" | ").toStdString();
    EXPECT_EQ(got.size(), 11);
}

TEST(Form1ActionMenu, EachEntryRunsItsCommand)
{
    MenuWindow w;
    choose(w.menu(), "actionPrint");
    EXPECT_EQ(w.output->asked, 1);
    EXPECT_TRUE(w.page.documents().empty());

    for (const auto& [name, dialog] : {std::pair{"actionExport", "QFileDialog"},
                                       std::pair{"actionPrintPreview", "QPrintPreviewDialog"}}) {
        testsupport::ModalAnswer answer(testsupport::rejectDialog());
        choose(w.menu(), name);
        EXPECT_TRUE(answer.answered()) << name;
        EXPECT_EQ(answer.className(), QString::fromLatin1(dialog));
    }

    choose(w.menu(), "actionDisplayMode");
    EXPECT_EQ(w.ui().display->caption(), QStringLiteral("Time"));
    EXPECT_EQ(w.form->windowTitle(), QStringLiteral("Time Diagram"));

    choose(w.menu(), "actionGuide");
    ASSERT_NE(suite::helpWindowOf(*w.form), nullptr);
    EXPECT_TRUE(suite::helpWindowOf(*w.form)->isVisible());

    choose(w.menu(), "actionAbout");
    ASSERT_NE(aboutBoxOf(w.form.get()), nullptr);
    EXPECT_TRUE(aboutBoxOf(w.form.get())->isVisible());

    choose(w.menu(), "actionSight");
    ASSERT_NE(w.f().sightWindow(), nullptr);
    EXPECT_TRUE(w.f().sightWindow()->isVisible());

    expectZoomEntriesRun(w.form.get(), *w.f().zoom());
}

TEST(Form1ActionMenu, ARightClickOnALabelOpensItAndOnThePictureNot)
{
    MenuWindow w;
    w.form->show();
    const auto menuAfterClickOn = [&](QWidget* target) {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(target, &e);
        QMenu* menu = w.form->findChild<QMenu*>(QStringLiteral("actionMenu"));
        const bool opened = menu && menu->isVisible();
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
    testsupport::RecordingTarget* output = target.get();
    b.sight->setPrintTarget(std::move(target));
    const auto menu = [&] { return suite::openActionMenu(b.sight, QPoint(10, 10)); };

    EXPECT_EQ(entries(menu()), (QStringList{QStringLiteral("Print\u2026\tCtrl+P"),
                                            QStringLiteral("Print Preview\tCtrl+Shift+P"), QStringLiteral("Guide\tF1"),
                                            QStringLiteral("Zoom In\tCtrl++"), QStringLiteral("Zoom Out\tCtrl+-"),
                                            QStringLiteral("Zoom 100 %\tCtrl+0"), QStringLiteral("About\t")}));

    choose(menu(), "actionPrint");
    EXPECT_EQ(output->asked, 1);
    {
        testsupport::ModalAnswer answer(testsupport::rejectDialog());
        choose(menu(), "actionPrintPreview");
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(answer.className(), QStringLiteral("QPrintPreviewDialog"));
    }
    choose(menu(), "actionGuide");
    ASSERT_NE(suite::helpWindowOf(*b.sight), nullptr);
    EXPECT_TRUE(suite::helpWindowOf(*b.sight)->isVisible());
    choose(menu(), "actionAbout");
    ASSERT_NE(aboutBoxOf(b.sight), nullptr);
    EXPECT_TRUE(aboutBoxOf(b.sight)->isVisible());
    expectZoomEntriesRun(b.sight, *b.sight->zoom());
    EXPECT_EQ(b.beeps, 0);
}

} // namespace
