// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/accessiblenames.h"

#include <QCoreApplication>
#include <QWidget>

namespace suite {

// Names a window's controls for screen readers from a table of rows, then offers each named
// control's tooltip as its description; a row that matches no widget is passed over silently.
void describeByToolTip(QWidget* control)
{
    const QString tip = control->toolTip();
    // A description of its own (a picture's, of what it shows) says more than the tip.
    if (!tip.isEmpty() && tip != control->accessibleName() && control->accessibleDescription().isEmpty())
        control->setAccessibleDescription(tip);
}

void setAccessibleNames(QWidget* window, const char* context, std::span<const AccessibleNameRow> rows)
{
    for (const AccessibleNameRow& row : rows) {
        const QString control = QString::fromLatin1(row.control);
        const QString name = QCoreApplication::translate(context, row.name);
        if (!control.endsWith(QLatin1Char('_'))) {
            if (auto* w = window->findChild<QWidget*>(control)) {
                // The name goes in first, because describeByToolTip compares the tooltip with it
                // and drops a tip that merely repeats it.
                w->setAccessibleName(name);
                describeByToolTip(w);
            }
            continue;
        }
        for (QWidget* w : window->findChildren<QWidget*>()) {
            const QString own = w->objectName();
            bool isIndex = false;
            // For "symbol_", a widget called "symbol_3" gives index 3, while "symbol_" and
            // "symbol_box" fail toInt, leave isIndex false and are skipped.
            const int index = own.startsWith(control) ? own.mid(control.size()).toInt(&isIndex) : 0;
            if (!isIndex)
                continue;
            w->setAccessibleName(name.arg(index + 1));
            describeByToolTip(w);
        }
    }
}

} // namespace suite
