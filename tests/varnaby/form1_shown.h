// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plotting window shown and active, so that its shortcuts take keys as a user
// presses them; `press` sends a key to whatever has the focus.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include "form1_fixture.h"

namespace varnabytest {

struct ShownWindow : Window {
    explicit ShownWindow(const QString& commandLine = {})
        : Window(commandLine)
    {
        form->show();
        form->activateWindow();
    }
    bool active() { return QTest::qWaitForWindowActive(form.get()); }
    void focus(QWidget* w)
    {
        form->activateWindow();
        EXPECT_TRUE(active());
        w->setFocus();
        QApplication::processEvents();
    }
    // With no text box focused: the list has the focus, as after picking a line.
    void focusList() { focus(ui().plotList); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form.get(), key, mods);
    }
};

inline constexpr Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;

} // namespace varnabytest
