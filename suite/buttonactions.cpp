// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/buttonactions.h"

#include <QAbstractButton>
#include <QAction>
#include <QWidget>
#include "suite/windowactions.h"

namespace suite {

std::vector<QAction*> addButtonActions(QWidget& window, std::span<const ButtonActionRow> rows)
{
    std::vector<QAction*> made;
    made.reserve(rows.size());
    for (const ButtonActionRow& row : rows) {
        QAction* action = addWindowAction(window, row.name, row.text, "", row.tip);
        action->setShortcuts(row.keys);
        QAbstractButton* button = row.button;
        // As a click would: not while the button is hidden or cannot be clicked.
        QObject::connect(action, &QAction::triggered, button, [button] {
            if (!button->isHidden() && button->isEnabled())
                button->click();
        });
        made.push_back(action);
    }
    return made;
}

} // namespace suite
