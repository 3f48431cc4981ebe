// SPDX-License-Identifier: GPL-3.0-or-later
// The window's context menu lists its actions with their shortcuts and runs each; it
// opens on the form, frames and labels, not on picture boxes or text boxes. About and
// the tooltips with their shortcuts.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include "platform/controls/button.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/picturebox.h"
#include "platform/settings.h"
#include "suite/aboutbox.h"
#include "suite/actionmenu.h"
#include "suite/commandline.h"
#include "suite/formbuild.h"
#include "suite/formzoom.h"
#include "suite/tooltips.h"
#include "support/tooltipcheck.h"

using namespace platform;

namespace {

// A form with one control of each kind the tests click, plus the zoom, About and the context menu.
// The constructor must run its steps in order; a test then sends clicks with rightClick(), looks
// at the result with openMenu() and clears up with closeMenus(). The lambda on the action counts
// into exports through this, so the counter belongs to this one form.
struct MenuForm {
    QWidget form;
    Label* label;
    Frame* frame;
    Label* inFrame;
    TextBox* text;
    PictureBox* pic;
    Button* button;
    suite::FormZoom* zoom;
    QAction* exportAction;
    int exports = 0;

    MenuForm()
    {
        // A zoom kept from an earlier test would otherwise come back when FormZoom is attached.
        platform::settingsStore().clear();
        // The zoom is kept under the form's object name, so the name has to be set before FormZoom
        // is made.
        form.setObjectName(QStringLiteral("MenuTestForm"));
        // Twips, 15 to the pixel: 4800 x 3600 is 320 x 240 pixels.
        suite::placeWindow(&form, 0, 0, 4800, 3600, true);
        label = suite::makeControl<Label>(&form, 600, 300, 1200, 360, QStringLiteral("lblTitle"),
                                          QStringLiteral("Title"));
        frame = suite::makeControl<Frame>(&form, 240, 960, 1800, 1200, QStringLiteral("Frame1"),
                                          QStringLiteral("Frame"));
        // Placed relative to the frame: 120, 480 twips inside a frame at 240, 960 is 360, 1440 on
        // the form, or pixel 24, 96.
        inFrame = suite::makeControl<Label>(frame, 120, 480, 900, 300, QStringLiteral("lblInFrame"),
                                            QStringLiteral("In"));
        text = suite::makeControl<TextBox>(&form, 2400, 960, 1200, 300, QStringLiteral("txtValue"));
        pic = suite::makeControl<PictureBox>(&form, 2400, 1800, 1560, 1260, QStringLiteral("pic"));
        button = suite::makeControl<Button>(&form, 2400, 300, 1200, 360, QStringLiteral("cmdExport"),
                                            QStringLiteral("Export"));
        exportAction = new QAction(QStringLiteral("Export..."), &form);
        exportAction->setObjectName(QStringLiteral("actionExport"));
        exportAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+E")));
        exportAction->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(exportAction, &QAction::triggered, &form, [this] { ++exports; });
        // Being a child of the form is not enough: only addAction() puts the action in the form's
        // actions() and lets its shortcut work there. Export is added before the zoom and About,
        // the order the listing test expects.
        form.addAction(exportAction);
        zoom = new suite::FormZoom(&form);
        suite::addAboutAction(&form);
        suite::installActionMenu(&form);
        form.show();
    }

    // The body runs before the members go, so the form still exists while its popups and message
    // boxes are closed, and none stays open into the next test.
    ~MenuForm()
    {
        closeMenus();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->close();
    }

    // A right click on w at its centre, as the window system sends it.
    void rightClick(QWidget* w)
    {
        const QPoint at = w->rect().center();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        // sendEvent() returns after the event has been handled, so openMenu() can be asked
        // straight away. Qt passes a context menu event that a widget ignores on to its parent.
        QApplication::sendEvent(w, &e);
    }

    // Null both when there is no menu by that name and when there is one that is hidden; a test
    // asserts the result before using it.
    QMenu* openMenu() const
    {
        QMenu* m = form.findChild<QMenu*>(QStringLiteral("actionMenu"));
        return m && m->isVisible() ? m : nullptr;
    }

    static void closeMenus()
    {
        // Closing one popup can make the one beneath it active, so this goes on until none is
        // left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // Deferred deletions wait for an event loop, which these tests do not run. A closed menu
        // still waiting for deletion would keep its name, and findChild() could return it in place
        // of the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace

TEST(ActionMenu, ListsTheWindowsActionsWithTheirShortcuts)
{
    MenuForm t;
    t.rightClick(&t.form);
    QMenu* menu = t.openMenu();
    ASSERT_TRUE(menu);
    QStringList names;
    // An action without a shortcut leaves the space at the end, as in "actionAbout ". shortcut()
    // gives only the first of several, so zoom in shows Ctrl++ alone.
    for (const QAction* a : menu->actions())
        names << a->objectName() + QLatin1Char(' ') + a->shortcut().toString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("actionExport Ctrl+E"), QStringLiteral("actionZoomIn Ctrl++"),
                                  QStringLiteral("actionZoomOut Ctrl+-"), QStringLiteral("actionZoomReset Ctrl+0"),
                                  QStringLiteral("actionAbout ")}));
}

// The button opens the menu as well; the picture box and the text box are the two that must not.
TEST(ActionMenu, OpensOnTheFormFramesAndLabelsOnly)
{
    MenuForm t;
    struct Row {
        const char* name;
        QWidget* target;
        bool opens;
    };
    const Row rows[] = {
        {"form", &t.form, true},      {"label", t.label, true},  {"frame", t.frame, true},
        {"label in frame", t.inFrame, true}, {"button", t.button, true},
        {"picture box", t.pic, false}, {"text box", t.text, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        t.rightClick(row.target);
        EXPECT_EQ(t.openMenu() != nullptr, row.opens);
        // A menu left open by one row would count as opened by the next, and the picture box row
        // would fail.
        MenuForm::closeMenus();
    }
}

// Each entry, clicked in the menu, runs its own action.
TEST(ActionMenu, EachEntryRunsItsAction)
{
    MenuForm t;
    t.rightClick(t.label);
    ASSERT_TRUE(t.openMenu());
    // These pointers are used after this menu has closed, so the entries must be actions that
    // outlive it.
    const QList<QAction*> entries = t.openMenu()->actions();
    MenuForm::closeMenus();
    for (QAction* entry : entries) {
        SCOPED_TRACE(entry->objectName().toStdString());
        // A step in the middle leaves room both ways: in gives 175, out 125, reset 100. Setting it
        // again each round undoes the entry before.
        t.zoom->setZoomPercent(150);
        QSignalSpy ran(entry, &QAction::triggered);
        t.rightClick(t.label);
        QMenu* menu = t.openMenu();
        ASSERT_TRUE(menu);
        // The click goes through the menu's own mouse handling at the entry's place, where calling
        // trigger() would pass even if the menu did not react.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        EXPECT_EQ(ran.count(), 1);
        MenuForm::closeMenus();
    }
    EXPECT_EQ(t.exports, 1);
    // About is the last entry and leaves the zoom at the 150 set at the start of its round.
    EXPECT_EQ(t.zoom->zoomPercent(), 150);
}

TEST(AboutBox, ShowsTheVersionLicenceAndDataSources)
{
    MenuForm t;
    // The box has to open without blocking; a nested exec() would keep trigger() from returning to
    // the checks below.
    t.form.findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    auto* box = t.form.findChild<QMessageBox*>(QStringLiteral("aboutBox"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isVisible());
    const QString text = box->text();
    // The licence is found where the package puts it: no LICENSE file is installed.
    EXPECT_FALSE(text.contains(QStringLiteral("LICENSE")));
    // /usr/bin/varnaby finds it in /usr/share/doc/<package>/.
    EXPECT_EQ(suite::copyrightFile(),
              QDir::cleanPath(QCoreApplication::applicationDirPath() +
                              QStringLiteral("/../share/doc/celestial-navigation-suite/copyright")));
    // Each part is looked for by itself, so the wording and order of the text may change without
    // breaking the test.
    for (const QString& part : {suite::suiteVersion(), QStringLiteral("GPL-3.0-or-later"), suite::copyrightFile(),
                                QStringLiteral("q.txt"), QStringLiteral("q2.txt"), QStringLiteral("sounds"),
                                QStringLiteral("Hipparcos"), QStringLiteral("stars.py"), QStringLiteral("LGPL-3")})
        EXPECT_TRUE(text.contains(part)) << part.toStdString();
}

TEST(ToolTips, CarryTheShortcutAndEveryControlIsChecked)
{
    MenuForm t;
    EXPECT_EQ(suite::tipWithShortcut(QStringLiteral("Export the diagram"), QKeySequence(QStringLiteral("Ctrl+E"))),
              QStringLiteral("Export the diagram (Ctrl+E)"));
    // With an empty key sequence the tip stays as it is, without empty brackets.
    EXPECT_EQ(suite::tipWithShortcut(QStringLiteral("A point of the drawing"), {}),
              QStringLiteral("A point of the drawing"));
    EXPECT_EQ(testsupport::controlsWithoutToolTip(&t.form),
              (QStringList{QStringLiteral("lblTitle"), QStringLiteral("Frame1"), QStringLiteral("lblInFrame"),
                           QStringLiteral("txtValue"), QStringLiteral("pic"), QStringLiteral("cmdExport")}));
    t.exportAction->setToolTip(QStringLiteral("Export the diagram"));
    // Given an action, the tip is built from the action's own tip and its shortcut, so the
    // action's tip must be set first.
    suite::setToolTip(t.button, t.exportAction);
    EXPECT_EQ(t.button->toolTip(), QStringLiteral("Export the diagram (Ctrl+E)"));
    // The casts give the braced list one element type, which the different control pointers would
    // not. With the button done above, these five make up the six names listed before.
    for (QWidget* w : {static_cast<QWidget*>(t.label), static_cast<QWidget*>(t.frame),
                       static_cast<QWidget*>(t.inFrame), static_cast<QWidget*>(t.text), static_cast<QWidget*>(t.pic)})
        suite::setToolTip(w, QStringLiteral("what it is"));
    EXPECT_TRUE(testsupport::controlsWithoutToolTip(&t.form).isEmpty());
}
