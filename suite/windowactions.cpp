// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/windowactions.h"

#include <QCoreApplication>

namespace suite {

QAction* addWindowAction(QWidget& window, const char* name, const char* text, const char* keys, const char* tip)
{
    // Translated in the window's own context ("orlinde::Form1"), as its other texts are.
    const char* context = window.metaObject()->className();
    auto* a = new QAction(QCoreApplication::translate(context, text), &window);   // owned by the window
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(*tip ? QCoreApplication::translate(context, tip) : QString());
    a->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(keys), QKeySequence::PortableText));
    a->setShortcutContext(Qt::WindowShortcut);
    window.addAction(a);
    return a;
}

} // namespace suite
