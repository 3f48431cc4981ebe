// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a QString as its text in GoogleTest's failure messages.
#include <ostream>
#include <QString>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
