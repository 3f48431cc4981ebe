// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu that exists only to pop up at the pointer. Its items form a control array:
// item k is named name_k and click(k) runs when it is chosen, before popUp() returns.

#include <memory>
#include <QMenu>
#include <QObject>
#include <QStringList>

class QWidget;

namespace platform {

class PopupMenu : public QObject {
    Q_OBJECT
public:
    // The menu is owned by owner (Qt parent); menuName names the menu itself (as
    // `mnuSymbol` holds the items `mnuSym_k`), the item array name when empty.
    PopupMenu(QWidget* owner, const QString& name, const QStringList& captions,
              const QString& menuName = {});
    ~PopupMenu() override;

    // Shows the menu at the pointer and returns when it closes.
    void popUp();
    QMenu* menu() const { return m_menu; }
    int count() const;

signals:
    void click(int index);

private:
    std::unique_ptr<QMenu> m_ownMenu;   // only when there is no owner widget
    QMenu* m_menu;                      // owned by the owner widget, else by m_ownMenu
};

} // namespace platform
