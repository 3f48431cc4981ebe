// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/tooltipcheck.h"

#include <QWidget>
#include "platform/controls/formscale.h"

namespace testsupport {

// Walks all descendants of the window and lists the placed ones whose tooltip is blank after
// trimming, so a tooltip of spaces counts as none. An empty list means nothing is lacking.
QStringList controlsWithoutToolTip(const QWidget* window)
{
    QStringList missing;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!platform::designedTwips(w) || w->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        if (w->toolTip().trimmed().isEmpty())
            missing << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    }
    return missing;
}

} // namespace testsupport
