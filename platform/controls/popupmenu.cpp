// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/popupmenu.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include "platform/controls/controlarray.h"

namespace platform {

// Builds a QMenu from the captions and turns each action's triggered signal into click() with the
// caption's index. popUp() blocks in the menu's own event loop, and closing the menu without a
// choice emits nothing.
PopupMenu::PopupMenu(QWidget* owner, const QString& name, const QStringList& captions,
                     const QString& menuName)
    : QObject(owner)
{
    if (owner) {
        m_menu = new QMenu(owner);
    } else {
        m_ownMenu = std::make_unique<QMenu>();
        m_menu = m_ownMenu.get();
    }
    setObjectName(menuName.isEmpty() ? name : menuName);
    m_menu->setObjectName(objectName());
    for (int k = 0; k < captions.size(); ++k) {
        QAction* item = m_menu->addAction(captions[k]);
        item->setObjectName(arrayElementName(name, k));
        // k is captured by value, so each item keeps its own index after the loop ends.
        connect(item, &QAction::triggered, this, [this, k] { emit click(k); });
    }
}

PopupMenu::~PopupMenu() = default;

void PopupMenu::popUp()
{
    m_menu->exec(QCursor::pos());
}

int PopupMenu::count() const
{
    // Counts the menu's present actions, including those added through menu().
    return int(m_menu->actions().size());
}

} // namespace platform
