// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/menucheck.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>
#include "platform/controls/button.h"
#include "suite/actionmenu.h"

namespace testsupport {

// Opens the window's action menu, notes the objectNames of its actions, then compares the window's
// buttons with the table both ways: from button to row and menu entry, then from row back to
// button. Failures are recorded without stopping, so one run reports them together.
void expectEveryButtonInMenu(QWidget& window, const std::map<QString, const char*>& commands)
{
    QMenu* menu = suite::openActionMenu(&window, window.mapToGlobal(QPoint(4, 4)));
    QStringList entries;
    for (const QAction* a : menu->actions())
        entries << a->objectName();
    menu->close();
    QStringList buttons;
    for (const platform::Button* b : window.findChildren<platform::Button*>()) {
        // findChildren() also descends into child windows, hence the window() test. isHidden()
        // speaks of the button itself, so one inside a hidden container still counts.
        if (b->window() != &window || b->isHidden())
            continue;
        buttons << b->objectName();
        const auto row = commands.find(b->objectName());
        if (row == commands.end()) {
            ADD_FAILURE() << window.objectName().toStdString() << ": the button " << b->objectName().toStdString()
                          << " (\"" << b->text().toStdString() << "\") has no entry in the table";
            continue;
        }
        if (row->second) {
            EXPECT_TRUE(entries.contains(QLatin1String(row->second)))
                << window.objectName().toStdString() << ": the menu lacks " << row->second << " for the button "
                << b->objectName().toStdString() << "; it has " << entries.join(QLatin1Char(' ')).toStdString();
        }
    }
    // Finds stale rows, those with a null entry included. A row for a hidden button fails too, as
    // the loop above skipped that button.
    for (const auto& [name, entry] : commands)
        EXPECT_TRUE(buttons.contains(name)) << window.objectName().toStdString() << ": no button " << name.toStdString();
}

} // namespace testsupport
