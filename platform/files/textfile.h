// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text files read or written whole, line by line. Written lines end with CR LF; reading
// takes lines ended by CR LF or LF (the last line needs no end). Text is UTF-8; a file
// that is not valid UTF-8 is read as Latin-1 (Windows text of the old files). Both ways
// go through the checked file path (platform/checkedfile.h).

#include <variant>
#include <QString>
#include <QStringList>
#include "platform/files/checkedfile.h"

namespace platform {

// How much of a file a reader takes.
struct TextReadLimits {
    qint64 maxBytes = 0;   // a larger file is refused, unread
    // The first lines are kept as they are; empty lines after them hold nothing and are
    // dropped, so that a file of blank lines takes no memory beyond its bytes. −1: every
    // line is kept.
    qsizetype headLines = -1;
};

// The lines of a regular file within the limits, or why there are none (a phrase to
// follow the file's name, as readFileBytes gives it).
std::variant<QStringList, QString> readTextLines(const QString& path, const TextReadLimits& limits);
// The lines of a file's bytes, as readTextLines reads them; empty lines are kept unless
// `headLines` is given, as in TextReadLimits.
QStringList textLines(QByteArray bytes, qsizetype headLines = -1);
// Replaces the file only when the whole text is written.
WriteResult writeTextLines(const QString& path, const QStringList& lines);

} // namespace platform
