// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/diagramanswer.h"

namespace tallowin {

// Cuts, edits and compares answer texts, which are points separated by commas. Reading goes
// through split and trim, so blanks around a point do not count. The quiz edits its field with
// withPointAdded and withPointRemoved, cuts the stored answer with answerPoints and hands both to
// answerMatches.
QString commaField(const QString& text, int n)
{
    if (n < 1)
        return QString();
    const QStringList pieces = text.split(QLatin1Char(','));
    if (n > pieces.size())
        return QString();
    return pieces[n - 1].trimmed();
}

QStringList answerPoints(const QString& text)
{
    QStringList points;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString p = piece.trimmed();
        if (p.isEmpty())
            break;
        points.append(p);
    }
    return points;
}

QString withPointAdded(const QString& text, const QString& tag)
{
    return text.isEmpty() ? tag : text + QStringLiteral(", ") + tag;
}

QString withPointRemoved(const QString& text, const QString& tag)
{
    const QString t = tag.trimmed();
    QStringList kept;
    for (const QString& p : answerPoints(text)) {
        if (p != t)
            kept.append(p);
    }
    return kept.join(QStringLiteral(", "));
}

bool answerMatches(const QStringList& a, const QString& user)
{
    const int m = int(a.size());
    // The field behind the last expected one must be empty: against two points, "A, B, C" gives
    // "C" as field 3 and fails. Too few points fail below, as a missing field comes back empty and
    // equals no point.
    if (!commaField(user, m + 1).isEmpty())
        return false;
    const auto u = [&](int n) { return commaField(user, n); };
    switch (m) {
    case 0:
        return true;
    case 1:
        return u(1) == a[0];
    case 2:
        return (u(1) == a[0] && u(2) == a[1]) || (u(1) == a[1] && u(2) == a[0]);
    case 3:
        return u(2) == a[1] && ((u(1) == a[0] && u(3) == a[2]) || (u(1) == a[2] && u(3) == a[0]));
    default:
        for (int k = 0; k < m; ++k) {
            if (u(k + 1) != a[k])
                return false;
        }
        return true;
    }
}

} // namespace tallowin
