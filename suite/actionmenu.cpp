// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/actionmenu.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QWidget>
#include "platform/picturebox.h"

namespace suite {

namespace {

class ActionMenuFilter : public QObject {
public:
    explicit ActionMenuFilter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window_ || event->type() != QEvent::ContextMenu)
            return false;
        auto* e = static_cast<QContextMenuEvent*>(event);
        // The event reaches the window from the child under the pointer that let it
        // pass; that child decides. From the keyboard the focused control had its say
        // already: a text box opened its own menu, a picture box has none.
        const QWidget* under = window_->childAt(e->pos());
        if (e->reason() != QContextMenuEvent::Keyboard && !opensActionMenu(under ? under : window_))
            return false;
        openActionMenu(window_, e->globalPos());
        return true;
    }

private:
    QWidget* window_;
};

} // namespace

namespace {

// Whether w is a text box, or lies in one.
bool inTextBox(const QWidget* w, bool orPicture)
{
    for (; w; w = w->parentWidget()) {
        if ((orPicture && qobject_cast<const platform::PictureBox*>(w)) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w))
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

bool keepsOwnMenu(const QWidget* w) { return inTextBox(w, false); }

} // namespace

bool opensActionMenu(const QWidget* w) { return !inTextBox(w, true); }

void installActionMenu(QWidget* window)
{
    window->setContextMenuPolicy(Qt::DefaultContextMenu);
    window->installEventFilter(new ActionMenuFilter(window));
    // Shortcuts, not actions: the menu does not list the keys that open it.
    for (const QKeySequence& key : {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)}) {
        auto* shortcut = new QShortcut(key, window);   // owned by the window
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [window] { openMenuFromKeyboard(window); });
    }
}

void openMenuFromKeyboard(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    QWidget* at = focus && focus->window() == window ? focus : window;
    // An editable list's text is a text box: the list holds the focus for it.
    if (auto* list = qobject_cast<QComboBox*>(at); list && list->lineEdit())
        at = list->lineEdit();
    const QPoint centre = at->rect().center();
    // A text box opens its own editing menu, as the window system's Menu key would
    // have it; every other control (a scroll bar has a menu of its own) the window's.
    if (at != window && keepsOwnMenu(at)) {
        QContextMenuEvent e(QContextMenuEvent::Keyboard, centre, at->mapToGlobal(centre));
        QApplication::sendEvent(at, &e);
        return;
    }
    openActionMenu(window, at->mapToGlobal(centre));
}

QMenu* openActionMenu(QWidget* window, const QPoint& globalPos)
{
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("actionMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    for (QAction* a : window->actions()) {
        if (!a->text().isEmpty() && a->isVisible())
            menu->addAction(a);
    }
    menu->popup(globalPos);
    return menu;
}

} // namespace suite
