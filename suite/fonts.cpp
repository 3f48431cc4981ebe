// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/fonts.h"

#include <QApplication>

namespace suite {

namespace {

struct Substitution {
    const char* designed;
    const char* installed;
};

// Liberation Sans and Serif share the advance widths of Arial and Times New Roman, the
// closest scalable kin of the two bitmap fonts. "Modern" was a plain stroke font of
// even strokes; DejaVu Sans, shipped everywhere the suite runs, is plain and open
// enough for a plotting sheet's small figures.
const Substitution substitutions[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
    {"Modern", "DejaVu Sans"},
};

} // namespace

QString substituteFamily(const QString& family)
{
    for (const auto& s : substitutions) {
        if (family.compare(QLatin1String(s.designed), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.installed);
    }
    return family;
}

QFont designFont(const QString& family, double points, bool bold)
{
    QFont f(substituteFamily(family));
    f.setFamilies({substituteFamily(family)});
    if (points > 0 && points < 1000)
        f.setPointSizeF(points);
    f.setBold(bold);
    f.setStyleHint(QFont::AnyStyle, QFont::PreferMatch);
    // Unhinted advances: the same widths whatever a machine's hinting settings.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

void installDesignFonts()
{
    for (const auto& s : substitutions)
        QFont::insertSubstitution(QString::fromLatin1(s.designed), QString::fromLatin1(s.installed));
    QApplication::setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, false));
}

} // namespace suite
