// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/windowactions.h"

#include <QCoreApplication>

namespace suite {

QAction* addWindowAction(QWidget& window, const char* name, const char* text, const char* keys, const char* tip)
{
    // The rows mark their texts with QT_TRANSLATE_NOOP("suite::WindowActions", ...).
    auto* a = new QAction(QCoreApplication::translate("suite::WindowActions", text), &window);   // owned by the window
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(tip && *tip ? QCoreApplication::translate("suite::WindowActions", tip) : QString());
    // No keys is no shortcut, not an empty one.
    QList<QKeySequence> shortcuts = QKeySequence::listFromString(QString::fromLatin1(keys), QKeySequence::PortableText);
    shortcuts.removeAll(QKeySequence());
    a->setShortcuts(shortcuts);
    a->setShortcutContext(Qt::WindowShortcut);
    window.addAction(a);
    return a;
}

} // namespace suite
