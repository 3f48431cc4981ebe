// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own keys with a text box focused, as at start-up (the focus is in Body):
// export, preview and the guide open; the editing keys still edit the box.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QTest>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "support/modalanswer.h"
#include "orlinde/sightwindow.h"
#include "suite/helpwindow.h"

using namespace form1test;

namespace {

// Keyboard focus and key delivery depend on an active window. The constructor only asks for
// activation, so each test asserts active() before it sends a key.
struct ShownWindow : Window {
    ShownWindow()
    {
        form->show();
        form->activateWindow();
    }
    // Waits for the window system to grant the activation and gives false if the wait times out.
    bool active() { return QTest::qWaitForWindowActive(form.get()); }
    // A closed dialog may leave no window active: the form is made active again first.
    void focus(QWidget* box)
    {
        form->activateWindow();
        EXPECT_TRUE(active());
        box->setFocus();
        // Delivers the pending focus events, so that the box really holds the focus before a key
        // is sent.
        QApplication::processEvents();
    }
};

TEST(Form1Keys, WindowCommandsReachTheWindowFromAFocusedBox)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char* opens;   // the class of the modal dialog the key opens
    } rows[] = {
        {Qt::Key_E, Qt::ControlModifier, "QFileDialog"},
        {Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier, "QPrintPreviewDialog"},
    };
    ShownWindow w;
    ASSERT_TRUE(w.active());
    // The casts give the list one element type, QWidget*, which the loop over it needs.
    for (QWidget* box : {static_cast<QWidget*>(w.ui().body), static_cast<QWidget*>(w.ui().Lat),
                         static_cast<QWidget*>(w.ui().Ho)}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(box->objectName().toStdString() + " " + row.opens);
            w.focus(box);
            ASSERT_EQ(QApplication::focusWidget(), box);
            // The answer has to be in place before the key: a modal dialog runs inside keyClick,
            // which returns only once the dialog is closed.
            testsupport::ModalAnswer answer(testsupport::rejectDialog());
            QTest::keyClick(box, row.key, row.mods);
            EXPECT_TRUE(answer.answered());
            EXPECT_EQ(answer.className(), QString::fromLatin1(row.opens));
        }
        // Unlike the dialogs, the guide stays open after the key, so it is looked up from the form
        // and closed before the next box takes its turn.
        w.focus(box);
        QTest::keyClick(box, Qt::Key_F1);
        suite::HelpWindow* help = suite::helpWindowOf(*w.form);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        help->close();
    }
    // The start-up texts are intact, so none of the command keys also typed into its box.
    EXPECT_EQ(w.ui().Lat->text(), QStringLiteral("38N"));
    EXPECT_EQ(w.ui().Ho->text(), QStringLiteral("20"));
}

TEST(Form1Keys, DisplayModeAndSightKeysReachTheWindowFromTheBodyBox)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    w.focus(w.ui().body);
    QTest::keyClick(w.ui().body, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(w.ui().display->caption(), QStringLiteral("Time"));
    w.focus(w.ui().body);
    QTest::keyClick(w.ui().body, Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(w.f().sightWindow(), nullptr);
    EXPECT_TRUE(w.f().sightWindow()->isVisible());
}

TEST(Form1Keys, EditingKeysStillEditTheFocusedBox)
{
    ShownWindow w;
    ASSERT_TRUE(w.active());
    platform::TextBox* lat = w.ui().Lat;
    w.focus(lat);
    QTest::keyClick(lat, Qt::Key_Home);
    EXPECT_EQ(lat->cursorPosition(), 0);
    QTest::keyClick(lat, Qt::Key_End);
    // The end of "38N", which has three characters.
    EXPECT_EQ(lat->cursorPosition(), 3);
    QTest::keyClick(lat, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(lat->selectedText(), QStringLiteral("38N"));
    QTest::keyClick(lat, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("38N"));
    // Differs from both the copied text and the box's text, so only a real paste can produce it.
    QApplication::clipboard()->setText(QStringLiteral("45S"));
    QTest::keyClick(lat, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(lat, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(lat->text(), QStringLiteral("45S"));
    // 45S puts the bar 45 past 90, at 135.
    EXPECT_EQ(w.ui().latScroll->value(), 135) << "the pasted latitude is the window's";
}

} // namespace
