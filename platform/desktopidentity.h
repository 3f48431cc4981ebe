// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a program names itself to the desktop: its application id, which is the name of
// its desktop entry and of its icon, and the icon its windows carry.

#include <QString>

namespace platform {

// "<prefix>.<program>", the id the package installs the program's entry and icon under.
QString applicationId(const QString& program);

// With the QApplication up: names the program's desktop entry (so that Wayland desktops
// match its windows to it) and gives every window the program's icon, the one compiled
// into the program (":/icons/<program>-<size>.argb", rendered from its SVG at build time)
// or, without it, the installed theme icon.
void announceToDesktop(const QString& program);

} // namespace platform
