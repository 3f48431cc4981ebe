// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/plotfile.h"

#include <QCoreApplication>
#include <cmath>
#include "numbers/numbertext.h"
#include "numbers/rounding.h"

namespace varnaby {

namespace {

// Turns a plot's mid position and item lines into the lines of a plot file and back. Writing pads
// the head values into zones of this width; reading splits them on blanks again and checks both
// mid values through readMid. Reading stops at the first fault and gives its line number and
// reason, while item lines are passed on without being checked here. Mid values travel as text,
// and midValueTexts makes such text from a number.
constexpr int kZone = 14;

QString zoned(const QString& value)
{
    // The + 1 guarantees a blank after the value: 2 characters fill 14 columns, but 14 characters
    // take 28.
    const qsizetype width = (value.size() / kZone + 1) * kZone;
    return value.leftJustified(width, QLatin1Char(' '));
}

QString midLine(const QString& deg, const QString& min, const QString& nam)
{
    return zoned(deg) + zoned(min) + nam;
}

struct MidValue {
    QString deg, min, nam;
};

// nullopt with the reason filled in when the line is not a mid value.
std::optional<MidValue> readMid(const QString& line, double limit, const QString& letters, QString& reason)
{
    // Runs of padding vanish in the split, so only a leading blank tells an empty degrees zone
    // from a missing value: " 10 N" becomes 0, 10, N.
    QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() == 2 && line.startsWith(QLatin1Char(' ')))
        parts.prepend(QStringLiteral("0"));   // the degrees zone left blank
    const QString pair = QCoreApplication::translate("varnaby::PlotFile", "%1 or %2").arg(letters.left(1), letters.mid(1, 1));
    if (parts.size() != 3) {
        reason = QCoreApplication::translate("varnaby::PlotFile", "expected degrees, minutes and %1").arg(pair);
        return std::nullopt;
    }
    if (!numbers::isNumber(parts[0]) || !numbers::isNumber(parts[1])) {
        reason = QCoreApplication::translate("varnaby::PlotFile", "degrees and minutes must be numbers");
        return std::nullopt;
    }
    // The length is tested too, because contains alone would accept "NS" whole.
    if (parts[2].size() != 1 || !letters.contains(parts[2])) {
        reason = QCoreApplication::translate("varnaby::PlotFile", "the hemisphere must be %1").arg(pair);
        return std::nullopt;
    }
    const double deg = numbers::numberOfText(parts[0]);
    const double min = numbers::numberOfText(parts[1]);
    // Phrased as a negated range so that a NaN is refused as well.
    if (!(min >= 0 && min < 60)) {
        reason = QCoreApplication::translate("varnaby::PlotFile", "minutes must be 0 to under 60");
        return std::nullopt;
    }
    const double v = deg + min / 60;
    // Degrees are tested on their own, since -0.5 with 40 minutes would sum to a positive 0.17.
    // The limit applies to the sum: 60 0 passes for latitude, 60 1 does not.
    if (!(deg >= 0 && v <= limit)) {
        reason = QCoreApplication::translate("varnaby::PlotFile", "the value must be 0 to %1 degrees").arg(limit);
        return std::nullopt;
    }
    // The texts are returned as they were written, not reformatted from the numbers.
    return MidValue{parts[0], parts[1], parts[2]};
}

} // namespace

QStringList plotFileLines(const PlotFile& plot)
{
    QStringList lines;
    lines << QStringLiteral("Varnaby") << midLine(plot.latDeg, plot.latMin, plot.latNam)
          << midLine(plot.lonDeg, plot.lonMin, plot.lonNam);
    lines += plot.items;
    return lines;
}

MidTexts midValueTexts(double value)
{
    double degrees = numbers::intPart(value);
    // A thousandth of a minute is far coarser than a float's rounding of the value.
    double minutes = std::round((value - degrees) * 60 * 1000) / 1000;
    // Rounding can reach a full 60: 38.9999999 gives 59.999994 minutes, rounded to 60, which
    // carries to 39 and 0. Left as 60, readMid would refuse it.
    if (minutes >= 60) {
        degrees += 1;
        minutes = 0;
    }
    return {QString::number(degrees, 'f', 0), QString::number(minutes, 'g', 8)};
}

std::variant<PlotFile, PlotFileError> readPlotFile(const QStringList& lines)
{
    if (lines.isEmpty() || lines[0].trimmed() != QLatin1String("Varnaby"))
        return PlotFileError{1, QCoreApplication::translate("varnaby::PlotFile", "not a Varnaby plot")};
    // Each length test must come before the line it guards is indexed below.
    if (lines.size() < 2)
        return PlotFileError{2, QCoreApplication::translate("varnaby::PlotFile", "the mid latitude is missing")};
    if (lines.size() < 3)
        return PlotFileError{3, QCoreApplication::translate("varnaby::PlotFile", "the mid longitude is missing")};
    QString reason;
    const auto lat = readMid(lines[1], 60, QStringLiteral("NS"), reason);
    if (!lat)
        return PlotFileError{2, QCoreApplication::translate("varnaby::PlotFile", "mid latitude: %1").arg(reason)};
    const auto lon = readMid(lines[2], 180, QStringLiteral("WE"), reason);
    if (!lon)
        return PlotFileError{3, QCoreApplication::translate("varnaby::PlotFile", "mid longitude: %1").arg(reason)};
    PlotFile plot{lat->deg, lat->min, lat->nam, lon->deg, lon->min, lon->nam, {}};
    // Only truly empty lines are skipped; one made of blanks stays as an item.
    for (qsizetype i = 3; i < lines.size(); ++i)
        if (!lines[i].isEmpty())
            plot.items << lines[i];
    return plot;
}

} // namespace varnaby
