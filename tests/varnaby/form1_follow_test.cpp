// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet shows the plot after every change of it, wherever the focus is: in a mid
// box (whose own value waits until the box is left), a position box, the list or
// nowhere, and after a print preview or an export, which lay the sheet out for paper
// and back. "Shows" is the picture a fresh window draws for the same mid values and
// items.
#include <functional>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "form1_follow.h"
#include "form1_shown.h"
#include "platform/settings.h"
#include "suite/actionmenu.h"
#include "support/modalanswer.h"

using namespace varnabytest;

namespace {

// A plot to work on, plotted step by step so that Undo has steps: a position and two
// lines of position from the sheet centre crossing at 90 degrees.
void plotBase(ShownWindow& w)
{
    // The plot ends with three items: the position in row 0 and the two lines in rows 1 and 2.
    // Delete Item below picks row 0 and Advance row 1, so the order matters.
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.ui().plotPosition[0]->click();
    w.setEntry("38", "0", "N", "122", "0", "W");
    w.setCourse("5", "T", "0");
    w.ui().PlotIntercept->click();
    w.setCourse("10", "T", "90");
    w.ui().PlotIntercept->click();
}

void chooseFromMenu(ShownWindow& w, const char* objectName)
{
    QMenu* menu = suite::openActionMenu(w.form.get(), w.form->mapToGlobal(QPoint(10, 10)));
    QAction* chosen = nullptr;
    // Actions are found by object name, which does not depend on the text shown in the menu.
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(objectName))
            chosen = a;
    // The menu is closed before the action is triggered, so that it is not still open when the
    // action opens a dialog of its own.
    menu->close();
    ASSERT_NE(chosen, nullptr) << objectName;
    chosen->trigger();
    QApplication::processEvents();
}

// dir has to stay ahead of plot, because members are initialised in the order of their declaration
// and plot is built from dir.
struct Files {
    QTemporaryDir dir;
    QString plot = dir.filePath("plot.txt");
    Files()
    {
        // A failed open is not reported here; it shows up in loadBy, which then does not find its
        // two items.
        QFile f(plot);
        if (f.open(QIODevice::WriteOnly))
            f.write("Varnaby\r\n38 0 N\r\n122 0 W\r\nL 38 20 N, Lo 122 20 W ,  3\r\na 2 T, z 200, L 38 5 N, Lo 122 5 W\r\n");
    }
};

using Step = std::function<void(ShownWindow&, Files&)>;

// open is whichever way the load is started, and it runs while the answer is waiting. The file has
// two items where plotBase leaves three, so a load that did nothing is noticed.
void loadBy(ShownWindow& w, Files& files, const std::function<void()>& open)
{
    testsupport::ModalAnswer answer(testsupport::typeFileName(files.dir.path(), QStringLiteral("plot.txt")));
    open();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(w.f().items().size(), 2) << "loaded";
}

// The widget is looked up by a function because each combination builds a new window.
struct Focus {
    const char* name;
    std::function<QWidget*(ShownWindow&)> widget;   // null: nothing has the focus
};

} // namespace

TEST(Form1Follow, TheSheetShowsThePlotAfterEveryChangeWhereverTheFocusIs)
{
    // Windows start from empty settings, not from what an earlier test stored.
    platform::settingsStore().clear();
    const struct {
        const char* name;
        Step step;
    } actions[] = {
        {"Plot", [](ShownWindow& w, Files&) {
             w.setEntry("37", "50", "N", "121", "50", "W");
             w.ui().plotPosition[0]->click();
         }},
        {"Intercept", [](ShownWindow& w, Files&) {
             w.setCourse("4", "T", "300");
             w.ui().PlotIntercept->click();
         }},
        {"Vector", [](ShownWindow& w, Files&) {
             w.setCourse("8", "A", "200");
             w.ui().PlotVector->click();
         }},
        {"Move To", [](ShownWindow& w, Files&) {
             w.setCourse("10", "T", "90");
             w.ui().cMoveTo->click();
         }},
        {"Fix", [](ShownWindow& w, Files&) { w.f().fixClick(); }},
        {"Advance", [](ShownWindow& w, Files&) {
             w.ui().plotList->setListIndex(1);
             w.setCourse("10", "T", "90");
             w.f().advanceClick();
         }},
        {"Paste", [](ShownWindow& w, Files&) {
             QApplication::clipboard()->setText("a 5 T, z 45, L 38 10 N, Lo 122 10 W\nL 38 0 N, Lo 122 0 W ,  3\n");
             w.f().pasteClick();
         }},
        {"Delete Item", [](ShownWindow& w, Files&) {
             w.ui().plotList->setListIndex(0);
             w.ui().cDelete->click();
         }},
        {"Clear", [](ShownWindow& w, Files&) { w.ui().clearButton->click(); }},
        {"Undo", [](ShownWindow& w, Files&) { w.f().undoClick(); }},
        {"Redo", [](ShownWindow& w, Files&) {
             // Redo needs something undone first; the pair ends at the same plot it began with.
             w.f().undoClick();
             w.f().redoClick();
         }},
        {"Load by button", [](ShownWindow& w, Files& files) { loadBy(w, files, [&w] { w.ui().cLoad->click(); }); }},
        {"Load by key", [](ShownWindow& w, Files& files) { loadBy(w, files, [&w] { w.press(Qt::Key_O); }); }},
        {"Load by menu",
         [](ShownWindow& w, Files& files) { loadBy(w, files, [&w] { chooseFromMenu(w, "actionLoad"); }); }},
    };
    const Focus focuses[] = {
        {"Mid Lat", [](ShownWindow& w) -> QWidget* { return w.ui().Lat[0]; }},
        {"Mid Lon", [](ShownWindow& w) -> QWidget* { return w.ui().Lon[1]; }},
        {"a position box", [](ShownWindow& w) -> QWidget* { return w.ui().posLat[0]; }},
        {"the list", [](ShownWindow& w) -> QWidget* { return w.ui().plotList; }},
        {"none", [](ShownWindow&) -> QWidget* { return nullptr; }},
    };
    // The names start with a blank because they are added to the end of the trace text. An export
    // that succeeds returns an empty string.
    const struct {
        const char* name;
        Step step;
    } befores[] = {
        {"", [](ShownWindow&, Files&) {}},
        {" after a print preview", [](ShownWindow& w, Files&) {
             testsupport::ModalAnswer answer(testsupport::rejectDialog());
             w.f().printPreview();
             EXPECT_TRUE(answer.answered());
         }},
        {" after an export", [](ShownWindow& w, Files& files) {
             EXPECT_TRUE(w.f().exportSheet(files.dir.filePath("sheet.pdf")).isEmpty());
         }},
    };
    Files files;
    ASSERT_TRUE(files.dir.isValid());
    // 3 preparations, 5 places for the focus and 14 actions make 210 combinations, each with a
    // window of its own.
    for (const auto& before : befores) {
        for (const Focus& focus : focuses) {
            for (const auto& action : actions) {
                const std::string what = std::string(action.name) + " with the focus in " + focus.name + before.name;
                SCOPED_TRACE(what);
                ShownWindow w;
                // Only an active window can hold the keyboard focus, so without this the focus
                // rows would test nothing.
                ASSERT_TRUE(w.active());
                w.focusList();
                plotBase(w);
                const auto place = [&] {
                    if (QWidget* box = focus.widget(w)) {
                        w.focus(box);
                    } else {
                        // With no box to focus, the window is activated first and whatever then
                        // has the focus loses it.
                        w.form->activateWindow();
                        if (QWidget* had = QApplication::focusWidget())
                            had->clearFocus();
                        QApplication::processEvents();
                    }
                };
                place();
                before.step(w, files);
                // The preview opens a dialog, which can move the focus, so it is set again right
                // before the action.
                place();
                action.step(w, files);
                // freshSheet copies the mid values from the window's state, not from the text in
                // the boxes, and draws everything in one go. A change that reached the items but
                // not the picture fails here.
                EXPECT_TRUE(w.image() == freshSheet(w)) << "the sheet is unlike a fresh drawing of the plot";
            }
        }
    }
    // The clipboard belongs to the whole application, so the pasted lines would otherwise still be
    // there for later tests.
    QApplication::clipboard()->clear();
}
