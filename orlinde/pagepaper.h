// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two papers the printed tables are laid out for when no printer says which: A4, or
// US Letter where the system's locale measures in US units.

#include <optional>
#include <QPageSize>
#include <QString>

namespace orlinde {

enum class Paper { A4, Letter };

inline constexpr Paper papers[] = {Paper::A4, Paper::Letter};

// Letter where QLocale::system() measures in US units, else A4.
Paper defaultPaper();
QPageSize pageSizeOf(Paper paper);
// "a4", "letter" (the command line's names, any letter case).
std::optional<Paper> paperNamed(const QString& name);
// "A4", "Letter" (the window's).
QString paperCaption(Paper paper);

} // namespace orlinde
