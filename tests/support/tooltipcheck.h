// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls of a window that have no tooltip: every widget placed on its form (with
// platform::place()) other than the line and shape drawings, which the mouse passes.

#include <QStringList>

class QWidget;

namespace testsupport {

// objectNames (or class names of unnamed ones) of the controls without a tooltip.
QStringList controlsWithoutToolTip(const QWidget* window);

} // namespace testsupport
