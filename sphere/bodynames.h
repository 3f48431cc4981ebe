// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names offered in the body list: the bodies of the body table that the Body box
// lists (the Sun, the Moon, the four navigational planets and the 57 navigational
// stars), in the table's order. No coordinates go with them.

#include <QString>
#include <QStringList>

namespace sphere {

const QStringList& bodyNames();

// True unless the name is exactly (case included) one of the Sun, Moon and planets;
// an empty or typed name counts as a star.
bool isStar(const QString& name);

} // namespace sphere
