// SPDX-License-Identifier: GPL-3.0-or-later
// The window's context menu: every command with its key, in order; each entry running
// its command (the dialogs turned down, so nothing is loaded, written or printed); where
// a right click opens it; the window keys from a focused text box; and a tooltip on
// every control.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QMenu>
#include <QSettings>
#include <gtest/gtest.h>
#include "form1_shown.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "platform/settings.h"
#include "suite/actionmenu.h"
#include "suite/formzoom.h"
#include "suite/helpwindow.h"
#include "support/modalanswer.h"
#include "support/tooltipcheck.h"

using namespace varnabytest;

namespace {

// Each test starts, and leaves, with no zoom kept.
class Form1Menu : public ::testing::Test {
protected:
    void SetUp() override { platform::settingsStore().clear(); }
    void TearDown() override { platform::settingsStore().clear(); }
};

// The menu's entries as "objectName text\tkey", in its order.
QStringList entries(QMenu* menu)
{
    QStringList out;
    for (const QAction* a : menu->actions())
        out << a->objectName() + QLatin1Char(' ') + a->text() + QLatin1Char('\t')
                   + a->shortcut().toString(QKeySequence::PortableText);
    return out;
}

QMenu* openMenu(Window& w) { return suite::openActionMenu(w.form.get(), w.form->mapToGlobal(QPoint(10, 10))); }

// Runs the entry as a click on it does, after the menu has closed.
void choose(Window& w, const char* objectName)
{
    QMenu* menu = openMenu(w);
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(objectName))
            chosen = a;
    menu->close();
    ASSERT_NE(chosen, nullptr) << objectName;
    chosen->trigger();
    QApplication::processEvents();
}

TEST_F(Form1Menu, ListsEveryCommandWithItsKeyInOrder)
{
    Window w;
    const QStringList want = {
        QStringLiteral("actionLoad Load\u2026\tCtrl+O"),
        QStringLiteral("actionSave Save\u2026\tCtrl+S"),
        QStringLiteral("actionExport Export\u2026\tCtrl+E"),
        QStringLiteral("actionPrint Print\u2026\tCtrl+P"),
        QStringLiteral("actionPrintPreview Print Preview\tCtrl+Shift+P"),
        QStringLiteral("actionFix Fix\tCtrl+Shift+F"),
        QStringLiteral("actionAdvance Advance Line\tCtrl+Shift+A"),
        QStringLiteral("actionCopy Copy\tCtrl+C"),
        QStringLiteral("actionPaste Paste\tCtrl+V"),
        QStringLiteral("actionUndo Undo\tCtrl+Z"),
        QStringLiteral("actionRedo Redo\tCtrl+Shift+Z"),
        QStringLiteral("actionPlot Plot\t"),
        QStringLiteral("actionSymbol Symbol\u2026\t"),
        QStringLiteral("actionIntercept Intercept\t"),
        QStringLiteral("actionVector Vector\t"),
        QStringLiteral("actionMoveTo Move To\t"),
        QStringLiteral("actionClear Clear\t"),
        QStringLiteral("actionDeleteItem Delete Item\t"),
        QStringLiteral("actionRef REF\t"),
        QStringLiteral("actionClose Close\tCtrl+W"),
        QStringLiteral("actionQuit Quit\tCtrl+Q"),
        QStringLiteral("actionGuide Guide\tF1"),
        QStringLiteral("actionZoomIn Zoom In\tCtrl++"),
        QStringLiteral("actionZoomOut Zoom Out\tCtrl+-"),
        QStringLiteral("actionZoomReset Zoom 100 %\tCtrl+0"),
        QStringLiteral("actionAbout About\t"),
    };
    QMenu* menu = openMenu(w);
    EXPECT_EQ(entries(menu), want) << entries(menu).join(" | ").toStdString();
    for (const QAction* a : menu->actions())
        EXPECT_FALSE(a->toolTip().isEmpty()) << a->objectName().toStdString();
    menu->close();
}

// The entries that open a file, printer or preview dialog: each is turned down.
TEST_F(Form1Menu, TheEntriesWithADialogOpenIt)
{
    Window w;
    w.f().addPlotItem(QStringLiteral("L 38 10 N, Lo 122 10 W ,  0"));
    const struct {
        const char* action;
        const char* dialog;
    } rows[] = {
        {"actionLoad", "QFileDialog"},
        {"actionSave", "QFileDialog"},
        {"actionExport", "QFileDialog"},
        {"actionPrint", "QPrintDialog"},
        {"actionPrintPreview", "QPrintPreviewDialog"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        testsupport::ModalAnswer answer(testsupport::rejectDialog());
        choose(w, row.action);
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(answer.className(), QString::fromLatin1(row.dialog));
    }
    EXPECT_EQ(w.f().items(), QStringList{QStringLiteral("L 38 10 N, Lo 122 10 W ,  0")}) << "nothing loaded";
    EXPECT_TRUE(w.messages.isEmpty());
}

TEST_F(Form1Menu, ThePlotEntriesActOnThePlot)
{
    Window w;
    choose(w, "actionFix");
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains(QStringLiteral("no line of position"))) << w.messages[0].toStdString();
    choose(w, "actionAdvance");
    EXPECT_EQ(w.beeps, 1) << "no line selected";

    const QString item = QStringLiteral("L 38 10 N, Lo 122 10 W ,  0");
    QGuiApplication::clipboard()->setText(item);
    choose(w, "actionPaste");
    EXPECT_EQ(w.f().items(), QStringList{item});
    QGuiApplication::clipboard()->clear();
    choose(w, "actionCopy");
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), item);
    choose(w, "actionUndo");
    EXPECT_TRUE(w.f().items().isEmpty());
    choose(w, "actionRedo");
    EXPECT_EQ(w.f().items(), QStringList{item});
}

TEST_F(Form1Menu, TheGuideZoomAndAboutEntries)
{
    Window w;
    choose(w, "actionGuide");
    ASSERT_NE(suite::helpWindowOf(*w.form), nullptr);
    EXPECT_TRUE(suite::helpWindowOf(*w.form)->isVisible());
    suite::helpWindowOf(*w.form)->close();

    choose(w, "actionZoomIn");
    EXPECT_EQ(w.f().zoom()->zoomPercent(), 125);
    choose(w, "actionZoomIn");
    EXPECT_EQ(w.f().zoom()->zoomPercent(), 150);
    choose(w, "actionZoomOut");
    EXPECT_EQ(w.f().zoom()->zoomPercent(), 125);
    choose(w, "actionZoomReset");
    EXPECT_EQ(w.f().zoom()->zoomPercent(), 100);

    choose(w, "actionAbout");
    auto* about = w.form->findChild<QDialog*>(QStringLiteral("aboutBox"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    about->close();
}

// Whether a right click on target opened the window's menu (closed again here).
bool menuAfterRightClickOn(Window& w, QWidget* target, QPoint at)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &e);
    bool opened = false;
    for (QMenu* menu : w.form->findChildren<QMenu*>()) {
        opened = opened || (menu->objectName() == QLatin1String("actionMenu") && menu->isVisible());
        // A text box's own editing menu is closed too.
        if (menu->isVisible())
            menu->close();
    }
    QApplication::processEvents();
    return opened;
}

TEST_F(Form1Menu, ARightClickOnTheFormFramesAndLabelsOpensItNotOnTheSheetOrTheTextBoxes)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    const struct {
        QWidget* target;
        bool opens;
        QPoint at = {6, 6};
    } rows[] = {
        // The sheet and the panel cover the form: this point of it, 6 pixels into the
        // panel (5835 twips) and above Mid Lat, is the panel's own.
        {w.form.get(), true, {395, 4}},
        {w.ui().posLatLabel, true},
        {w.ui().readout, true},
        {w.ui().cursorFrame, true},
        {w.ui().controlPanel, true},
        {w.ui().cSave, true},
        {w.ui().pic, false},
        {w.ui().lblRefPoint, false},   // on the sheet
        {w.ui().Lat[0], false},
        {w.ui().posLon[1], false},
        {w.ui().intercept, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(menuAfterRightClickOn(w, row.target, row.at), row.opens) << row.target->objectName().toStdString();
}

// The window keys act from a focused text box, which keeps only its editing keys.
TEST_F(Form1Menu, TheKeysActFromAFocusedTextBox)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* dialog;
    } rows[] = {
        {Qt::Key_O, Qt::ControlModifier, "QFileDialog"},
        {Qt::Key_S, Qt::ControlModifier, "QFileDialog"},
        {Qt::Key_E, Qt::ControlModifier, "QFileDialog"},
        {Qt::Key_P, Qt::ControlModifier, "QPrintDialog"},
        {Qt::Key_P, ctrlShift, "QPrintPreviewDialog"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dialog);
        w.focus(w.ui().posLat[0]);
        testsupport::ModalAnswer answer(testsupport::rejectDialog());
        w.press(row.key, row.mods);
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(answer.className(), QString::fromLatin1(row.dialog));
    }
    w.focus(w.ui().posLat[0]);
    w.press(Qt::Key_Equal);
    EXPECT_EQ(w.f().zoom()->zoomPercent(), 125);
    w.focus(w.ui().posLat[0]);
    w.press(Qt::Key_0);
    EXPECT_EQ(w.f().zoom()->zoomPercent(), 100);
    EXPECT_EQ(w.ui().posLat[0]->text(), QStringLiteral("Deg")) << "the box's text is left alone";
}

TEST_F(Form1Menu, EveryControlHasATipAndTheButtonsWithAKeyNameIt)
{
    Window w(QStringLiteral("TEST"));
    EXPECT_EQ(testsupport::controlsWithoutToolTip(w.form.get()), QStringList());
    const struct {
        const QWidget* button;
        const char* key;
    } rows[] = {
        {w.ui().cLoad, "(Ctrl+O)"},
        {w.ui().cSave, "(Ctrl+S)"},
        {w.ui().printThePlot, "(Ctrl+P)"},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(row.button->toolTip().endsWith(QLatin1String(row.key)))
            << row.button->objectName().toStdString() << ": " << row.button->toolTip().toStdString();
    // A button without a key says only what it does.
    EXPECT_FALSE(w.ui().quitButton->toolTip().contains(QLatin1Char('(')));
    EXPECT_FALSE(w.ui().quitButton->toolTip().isEmpty());
    // The mid minutes go in steps of ten, and their tips say so.
    for (const QWidget* minutes : {w.ui().Lat[1], w.ui().Lon[1]})
        EXPECT_TRUE(minutes->toolTip().contains(QLatin1String("in steps of 10")))
            << minutes->objectName().toStdString() << ": " << minutes->toolTip().toStdString();
}

} // namespace
