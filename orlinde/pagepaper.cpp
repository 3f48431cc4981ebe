// SPDX-License-Identifier: GPL-3.0-or-later
#include "orlinde/pagepaper.h"

#include <QCoreApplication>
#include <QLocale>

namespace orlinde {

// Turns a paper into its Qt page size and caption, reads one from a name, and picks the default.
// Only the US imperial system gives Letter, so metric and UK locales both get A4.
Paper defaultPaper()
{
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QPageSize pageSizeOf(Paper paper)
{
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

// The whole name must match and is not trimmed: "LETTER" is found, " a4" is not.
std::optional<Paper> paperNamed(const QString& name)
{
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return Paper::A4;
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return Paper::Letter;
    return std::nullopt;
}

QString paperCaption(Paper paper)
{
    return paper == Paper::Letter ? QCoreApplication::translate("orlinde::Paper", "Letter")
                                  : QCoreApplication::translate("orlinde::Paper", "A4");
}

} // namespace orlinde
