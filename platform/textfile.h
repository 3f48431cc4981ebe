#pragma once
// Text files read or written whole, line by line. Written lines end with CR LF; reading
// takes lines ended by CR LF or LF (the last line needs no end). Text is UTF-8; a file
// that is not valid UTF-8 is read as Latin-1 (Windows text of the old files). Writing
// goes through the checked file path (platform/checkedfile.h).

#include <optional>
#include <QString>
#include <QStringList>
#include "platform/checkedfile.h"

namespace platform {

// nullopt when the file cannot be opened or read.
std::optional<QStringList> readTextLines(const QString& path);
// The lines of a file's bytes, as readTextLines reads them.
QStringList textLines(QByteArray bytes);
// Replaces the file only when the whole text is written.
WriteResult writeTextLines(const QString& path, const QStringList& lines);

} // namespace platform
