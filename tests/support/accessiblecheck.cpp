// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/accessiblecheck.h"

#include <QAccessible>
#include <QHash>
#include <QWidget>

namespace testsupport {

namespace {

// A widget for which Qt supplies no accessible interface gives an empty string, so callers see it
// just like a control without a name.
QString accessibleText(QWidget* w, QAccessible::Text kind)
{
    const QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(kind) : QString();
}

} // namespace

QStringList controlsWithoutOwnAccessibleName(QWidget* window)
{
    QStringList problems;
    // Maps each name to the objectName that used it first. Later users are reported against that
    // one: a, b and c all named "Open" give "b = a: Open" and "c = a: Open".
    QHash<QString, QString> firstWithName;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const QString own = w->objectName();
        // Qt's own inner widgets (viewports, list popups) are not controls of the form.
        if (own.isEmpty() || own.startsWith(QLatin1String("qt_")))
            continue;
        // Trimmed so that a name of nothing but blanks counts as empty.
        const QString name = accessibleText(w, QAccessible::Name).trimmed();
        if (name.isEmpty()) {
            problems << own;
            continue;
        }
        const auto first = firstWithName.constFind(name);
        if (first == firstWithName.constEnd())
            firstWithName.insert(name, own);
        else
            problems << own + QLatin1String(" = ") + *first + QLatin1String(": ") + name;
    }
    return problems;
}

QString accessibleDescription(QWidget* control)
{
    return accessibleText(control, QAccessible::Description);
}

} // namespace testsupport
