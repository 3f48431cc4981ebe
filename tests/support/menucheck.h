// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a window's context menu: every command button of the window has its entry.

#include <map>
#include <QString>

class QWidget;

namespace testsupport {

// Every command button of `window` (its own, not shown only on request, not those of
// its other windows) has its entry in the window's context menu. `commands` pairs each
// button's objectName with the entry's, or with null for a button that is part of a
// field (a hemisphere letter) rather than a command. A button the table leaves out, an
// entry it names that the menu lacks, and an entry named for a button the window does
// not have all fail.
void expectEveryButtonInMenu(QWidget& window, const std::map<QString, const char*>& commands);

} // namespace testsupport
