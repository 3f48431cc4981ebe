// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/actionmenu.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include "platform/picturebox.h"

namespace suite {

namespace {

// Answers a window's context-menu events with a popup of that window's own actions.
// installActionMenu hangs a filter on the window, which owns it. The filter asks opensActionMenu
// about the child under the pointer and, on a yes, calls openActionMenu and consumes the event;
// otherwise the event takes its usual course.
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
        // pass; that child decides.
        const QWidget* under = window_->childAt(e->pos());
        if (!opensActionMenu(under ? under : window_))
            return false;
        openActionMenu(window_, e->globalPos());
        return true;
    }

private:
    QWidget* window_;
};

} // namespace

bool opensActionMenu(const QWidget* w)
{
    // The parents are walked too, because the pointer can be over an inner child, such as the
    // viewport of a text edit, while the editor above it is what rules the menu out.
    for (; w; w = w->parentWidget()) {
        if (qobject_cast<const platform::PictureBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
            qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w))
            return false;
        if (w->isWindow())
            break;
    }
    return true;
}

void installActionMenu(QWidget* window)
{
    window->setContextMenuPolicy(Qt::DefaultContextMenu);
    window->installEventFilter(new ActionMenuFilter(window));
}

QMenu* openActionMenu(QWidget* window, const QPoint& globalPos)
{
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("actionMenu"));
    // Each opening builds a new menu; without this, closed ones would pile up until the window is
    // destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    for (QAction* a : window->actions()) {
        if (!a->text().isEmpty())
            menu->addAction(a);
    }
    menu->popup(globalPos);
    return menu;
}

} // namespace suite
