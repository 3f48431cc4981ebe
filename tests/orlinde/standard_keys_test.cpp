// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's keys in the diagram and Sight windows and their guides, pressed as a user
// presses them: Ctrl+Q ends the program as Quit does from each, Ctrl+W closes the window
// it is pressed in, Esc the Sight window and a guide; Shift+F10 and the Menu key open the
// context menu at the focused control; F1 opens the guide at the window's section; each
// menu holds every button's command.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include "recordingoutput.h"
#include "sight_fixture.h"
#include "platform/surface/recordingpage.h"
#include "suite/helpwindow.h"
#include "suite/standardkeys.h"
#include "support/menucheck.h"
#include "support/recordingtarget.h"

namespace {

struct Keys : sighttest::SightBench {
    Keys()
    {
        f().hooks().quit = [this] { ++quits; };
        form->show();
    }
    // The key as a user presses it: the window active, the focus on `on` (the window's
    // own focus when null).
    static void press(QWidget* window, QWidget* on, const QKeySequence& key)
    {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
        if (on)
            on->setFocus();
        QApplication::processEvents();
        QWidget* target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keySequence(target, key);
        QApplication::processEvents();
    }
    suite::HelpWindow* guideOf(QWidget& window)
    {
        press(&window, nullptr, QKeySequence(Qt::Key_F1));
        return suite::helpWindowOf(window);
    }
    int quits = 0;
};

const QKeySequence ctrlQ(Qt::CTRL | Qt::Key_Q);
const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
const QKeySequence escape(Qt::Key_Escape);

TEST(StandardKeys, CtrlQEndsTheProgramAsQuitDoesFromEveryWindow)
{
    Keys k;
    const auto guideOfForm = [&]() -> QWidget* { return k.guideOf(*k.form); };
    const auto guideOfSight = [&]() -> QWidget* { return k.guideOf(*k.sight); };
    const struct {
        const char* name;
        std::function<QWidget*()> window;
        QWidget* focus;
    } rows[] = {
        {"diagram window, in Lat", [&] { return k.form.get(); }, k.ui().Lat},
        {"diagram window, on a bar", [&] { return k.form.get(); }, k.ui().latScroll},
        {"Sight window, in Hs", [&] { return k.sight; }, k.s().sightHs},
        {"the diagram window's guide", guideOfForm, nullptr},
        {"the Sight window's guide", guideOfSight, nullptr},
    };
    int quits = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* window = row.window();
        ASSERT_NE(window, nullptr);
        Keys::press(window, row.focus, ctrlQ);
        EXPECT_EQ(k.quits, ++quits);
    }
}

TEST(StandardKeys, CtrlWClosesTheWindowItIsPressedInAndEscTheSightWindowAndTheGuide)
{
    Keys k;
    const struct {
        const char* name;
        bool sight;   // else the diagram window's guide
        bool guide;
        QKeySequence key;
        bool closes;
    } rows[] = {
        {"Esc in the Sight window", true, false, escape, true},
        {"Ctrl+W in the Sight window", true, false, ctrlW, true},
        {"Esc in the Sight window's guide", true, true, escape, true},
        {"Ctrl+W in the diagram window's guide", false, true, ctrlW, true},
        {"Esc in the diagram window", false, false, escape, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget* owner = row.sight ? static_cast<QWidget*>(k.sight) : k.form.get();
        QWidget* window = row.guide ? static_cast<QWidget*>(k.guideOf(*owner)) : owner;
        ASSERT_NE(window, nullptr);
        Keys::press(window, row.sight && !row.guide ? static_cast<QWidget*>(k.s().sightHs) : nullptr, row.key);
        EXPECT_EQ(window->isVisible(), !row.closes);
        EXPECT_TRUE(k.form->isVisible());
    }
    Keys::press(k.form.get(), k.ui().Ho, ctrlW);
    EXPECT_FALSE(k.form->isVisible());
    EXPECT_EQ(k.quits, 0);
}

// Closing the diagram window closes the windows it owns: none is left to keep the
// program running without it.
TEST(StandardKeys, TheSightWindowAndTheGuideCloseWithTheDiagramWindow)
{
    Keys k;
    k.sight->show();
    ASSERT_NE(k.guideOf(*k.form), nullptr);
    Keys::press(k.form.get(), k.ui().Lat, ctrlW);
    EXPECT_FALSE(k.form->isVisible());
    EXPECT_FALSE(k.sight->isVisible());
    EXPECT_FALSE(suite::helpWindowOf(*k.form)->isVisible());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// The popup open now, closed again; null when none is.
QMenu* takeOpenMenu()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu;
}

TEST(StandardKeys, ShiftF10AndTheMenuKeyOpenTheMenuAtTheFocusedControl)
{
    Keys k;
    const struct {
        const char* name;
        QWidget* window;
        QWidget* focus;
        const char* menu;   // the objectName of the menu that opens: the window's, or the box's own (Qt's)
    } rows[] = {
        {"on the latitude bar", k.form.get(), k.ui().latScroll, "actionMenu"},
        {"on the diagram", k.form.get(), k.ui().pic, "actionMenu"},
        {"in the body list's text", k.form.get(), k.ui().body, "qt_edit_menu"},
        {"on the display button", k.form.get(), k.ui().display, "actionMenu"},
        {"in Lat", k.form.get(), k.ui().Lat, "qt_edit_menu"},
        {"on Show on Diagram", k.sight, k.s().sightFill, "actionMenu"},
    };
    for (const QKeySequence& key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.name) + " " + key.toString().toStdString());
            Keys::press(row.window, row.focus, key);
            QMenu* menu = takeOpenMenu();
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName().toStdString(), row.menu);
            // At the control: the menu's corner within it.
            const QRect control(row.focus->mapToGlobal(QPoint(0, 0)), row.focus->size());
            EXPECT_TRUE(control.contains(menu->pos())) << menu->pos().x() << "," << menu->pos().y();
            if (menu->objectName() == QLatin1String("actionMenu"))
                EXPECT_FALSE(menu->actions().isEmpty());
            menu->close();
            QApplication::processEvents();
        }
    }
}

TEST(StandardKeys, TheGuidesMenuHoldsItsTextsEntriesItsZoomAndClose)
{
    Keys k;
    suite::HelpWindow* guide = k.guideOf(*k.form);
    ASSERT_NE(guide, nullptr);
    Keys::press(guide, guide->text(), QKeySequence(Qt::SHIFT | Qt::Key_F10));
    QMenu* menu = takeOpenMenu();
    ASSERT_NE(menu, nullptr);
    QStringList names;
    for (const QAction* a : menu->actions())
        names << a->objectName();
    for (const char* want : {"actionZoomIn", "actionZoomOut", "actionZoomReset", "actionClose", "actionQuit"})
        EXPECT_TRUE(names.contains(QLatin1String(want))) << want << ": " << names.join(' ').toStdString();
    // The text's own Copy and Select All come first.
    EXPECT_TRUE(names.contains(QStringLiteral("select-all"))) << names.join(' ').toStdString();
    menu->close();
}

// The section shown first: the text of the guide's top line.
QString topLine(suite::HelpWindow& guide)
{
    QApplication::processEvents();
    return guide.text()->cursorForPosition(QPoint(4, 4)).block().text();
}

TEST(StandardKeys, F1OpensTheGuideAtTheWindowsSection)
{
    Keys k;
    suite::HelpWindow* fromSight = k.guideOf(*k.sight);
    ASSERT_NE(fromSight, nullptr);
    EXPECT_EQ(topLine(*fromSight), QStringLiteral("The sight workbench"));
    suite::HelpWindow* fromDiagram = k.guideOf(*k.form);
    ASSERT_NE(fromDiagram, nullptr);
    EXPECT_EQ(fromDiagram->text()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(topLine(*fromDiagram), QStringLiteral("Orlinde: the navigational triangle"));
}

TEST(StandardKeys, EachMenuHoldsEveryButtonsCommand)
{
    Keys k;
    testsupport::expectEveryButtonInMenu(*k.form, {{"Command5", "actionQuit"},
                                                   {"Command6", "actionForm"},
                                                   {"Command4", "actionPrint"},
                                                   {"display", "actionDisplayMode"},
                                                   {"sightButton", "actionSight"}});
    testsupport::expectEveryButtonInMenu(
        *k.sight, {{"sightFill", "actionShowOnDiagram"},
                   {"sightCopyLop", "actionCopyLop"},
                   {"sightPrint", "actionPrint"},
                   {"sightAdd", "actionSightAdd"},
                   {"sightRemove", "actionSightRemove"},
                   {"sightCopyAll", "actionCopyAllLops"},
                   {"sightPrintLog", "actionPrintLog"}});
}

// The entries made for buttons run what the buttons run.
TEST(StandardKeys, TheButtonsEntriesRunTheButtonsRoutines)
{
    Keys k;
    platform::RecordingPage page{8.5, 11.0, 600, 600};
    auto target = std::make_unique<testsupport::RecordingTarget>(page, std::nullopt);
    k.f().setPrintTarget(std::move(target));
    suite::windowAction(*k.form, "actionForm")->trigger();
    EXPECT_EQ(page.documents().size(), 1u) << "the blank form, without a dialog";
    suite::windowAction(*k.form, "actionQuit")->trigger();
    EXPECT_EQ(k.quits, 1);

    k.ui().Dec->setText(QStringLiteral("0N"));
    suite::windowAction(*k.sight, "actionShowOnDiagram")->trigger();
    EXPECT_NE(k.ui().Dec->text(), QStringLiteral("0N")) << "the computed declination";
    suite::windowAction(*k.sight, "actionCopyLop")->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QLatin1Char('a'))) << "the intercept line";
    EXPECT_EQ(k.beeps, 0);
}

} // namespace
