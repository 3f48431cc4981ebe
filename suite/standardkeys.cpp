// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/standardkeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace suite {

namespace {

// `first` and then the platform's own bindings of `standard`, each once: a theme without
// one (the offscreen platform has no Quit key) still gets the key every desktop knows.
QList<QKeySequence> keysWith(const QKeySequence& first, QKeySequence::StandardKey standard)
{
    QList<QKeySequence> keys{first};
    for (const QKeySequence& k : QKeySequence::keyBindings(standard))
        if (!keys.contains(k))
            keys << k;
    return keys;
}

QAction* addKeyAction(QWidget& window, const char* name, const QString& text, const QString& tip,
                      const QList<QKeySequence>& keys)
{
    auto* a = new QAction(text, &window);   // owned by the window
    a->setObjectName(QString::fromLatin1(name));
    a->setToolTip(tip);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    window.addAction(a);
    return a;
}

} // namespace

QList<QKeySequence> closeKeys() { return keysWith(QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence::Close); }

QList<QKeySequence> quitKeys() { return keysWith(QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence::Quit); }

QAction* windowAction(const QWidget& window, const char* objectName)
{
    for (QAction* a : window.actions())
        if (a->objectName() == QLatin1String(objectName))
            return a;
    return nullptr;
}

void closeOwnedWindows(QWidget& window)
{
    for (QWidget* owned : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (owned->isWindow())
            owned->close();
}

QAction* addCloseAction(QWidget& window, EscapeKey escape)
{
    QList<QKeySequence> keys = closeKeys();
    if (escape == EscapeKey::Closes)
        keys << QKeySequence(Qt::Key_Escape);
    QAction* a = addKeyAction(window, "actionClose", QCoreApplication::translate("suite::StandardKeys", "Close"),
                              QCoreApplication::translate("suite::StandardKeys", "Close this window"), keys);
    QObject::connect(a, &QAction::triggered, &window, &QWidget::close);
    return a;
}

QAction* addQuitAction(QWidget& window, std::function<void()> quit)
{
    QAction* a = addKeyAction(window, "actionQuit", QCoreApplication::translate("suite::StandardKeys", "Quit"),
                              QCoreApplication::translate("suite::StandardKeys", "End the program"), quitKeys());
    QObject::connect(a, &QAction::triggered, &window, std::move(quit));
    return a;
}

QAction* addQuitAction(QWidget& window)
{
    // Looked up when pressed: the owner may get its Quit after this window was made.
    return addQuitAction(window, [&window] {
        for (QWidget* owner = window.parentWidget(); owner; owner = owner->parentWidget())
            if (QAction* quit = windowAction(*owner, "actionQuit")) {
                quit->trigger();
                return;
            }
    });
}

} // namespace suite
