// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader would hear of a window's controls, read through Qt's
// accessibility interfaces as an assistive technology reads them.

#include <QStringList>

class QWidget;

namespace testsupport {

// objectNames of the window's named controls whose accessible name is empty, or the same
// as another control's of the window (each such control listed with the name it shares).
QStringList controlsWithoutOwnAccessibleName(QWidget* window);

// The accessible description of a control, as the interface gives it.
QString accessibleDescription(QWidget* control);

} // namespace testsupport
