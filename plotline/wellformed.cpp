// SPDX-License-Identifier: GPL-3.0-or-later
#include "plotline/wellformed.h"

#include <cmath>
#include <QList>
#include <QStringView>
#include "numbers/numbertext.h"
#include "plotline/plotitem.h"

namespace varnaby {

namespace {

// A number of 0 or more, written as the user or the pointer writes one.
bool nonNegativeNumber(QStringView s, double& v)
{
    const QString text = s.toString();
    // numberOfText takes the leading number of a text, so this test is what turns down trailing
    // characters, as in "38x".
    if (!numbers::isNumber(text))
        return false;
    v = numbers::numberOfText(text);
    return std::isfinite(v) && v >= 0;
}

// "<prefix> <degrees> <minutes> <letter>" with runs of blanks between, each letter
// one of the two given, degrees + minutes / 60 at most limit.
bool wellFormedCoordinate(QStringView field, QStringView prefix, QChar positive, QChar negative, double limit)
{
    if (!field.startsWith(prefix))
        return false;
    // The blank is required because "L" is also the start of "Lo": without this test a longitude
    // would pass the prefix check for a latitude.
    const QStringView body = field.mid(prefix.size());
    if (body.isEmpty() || body.front() != QLatin1Char(' '))
        return false;
    const QList<QStringView> parts = body.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return false;
    double degrees = 0, minutes = 0;
    if (!nonNegativeNumber(parts[0], degrees) || !nonNegativeNumber(parts[1], minutes) || minutes >= 60)
        return false;
    if (parts[2].size() != 1 || (parts[2].front() != positive && parts[2].front() != negative))
        return false;
    // The limit applies to the sum, so with a limit of 90, "90 0" passes and "90 1" does not.
    return degrees + minutes / 60 <= limit;
}

// Latitude and longitude fields as the item reader splits them out.
bool wellFormedPosition(const PlotItem& item)
{
    // parsePlotItem leaves the comma on the latitude and gives an empty field when there is none,
    // so this also turns down a line without that comma. It guarantees the one character that
    // chopped removes below.
    if (!item.latField.endsWith(QLatin1Char(',')))
        return false;
    const QStringView lat = QStringView(item.latField).chopped(1).trimmed();
    return wellFormedCoordinate(lat, u"L", QLatin1Char('N'), QLatin1Char('S'), 90)
        && wellFormedCoordinate(item.lonField, u"Lo", QLatin1Char('W'), QLatin1Char('E'), 180);
}

bool wellFormedSymbol(const QString& field)
{
    if (!numbers::isNumber(field))
        return false;
    const double s = numbers::numberOfText(field);
    // Stricter than itemSymbol, which rounds and falls back to the Cross: 2.5 or 9 is refused
    // here.
    return s >= 0 && s <= 5 && s == std::floor(s);
}

bool wellFormedLine(const PlotItem& item)
{
    const QString length = withoutFirst(item.lengthField).trimmed();
    // Unlike degrees and minutes, the length may be negative; it only has to be a finite number.
    if (!numbers::isNumber(length) || !std::isfinite(numbers::numberOfText(length)))
        return false;
    // Compared with the comma because dirField is the last two characters of the head, comma
    // included.
    if (item.dirField != QLatin1String("T,") && item.dirField != QLatin1String("A,"))
        return false;
    if (!item.azField.startsWith(QLatin1Char('z')))
        return false;
    const QString azText = withoutFirst(item.azField).trimmed();
    double az = 0;
    // Both ends are allowed, so 0 and 360 are each accepted for north.
    return nonNegativeNumber(azText, az) && az <= 360;
}

} // namespace

bool isWellFormedItem(const QString& line)
{
    if (line.isEmpty())
        return false;
    const QChar kind = line.front();
    // The letter has to be checked before parsing, since parsePlotItem reads a line with any
    // unknown first character as a vector.
    if (kind != itemKindLetter(ItemKind::Position) && kind != itemKindLetter(ItemKind::Intercept)
        && kind != itemKindLetter(ItemKind::Vector))
        return false;
    const PlotItem item = parsePlotItem(line);
    // Both forms carry the coordinates in the same two fields, so one check serves them all before
    // the kinds part.
    if (!wellFormedPosition(item))
        return false;
    if (item.kind == ItemKind::Position)
        return !item.noComma && wellFormedSymbol(item.symbolField);
    return wellFormedLine(item);
}

} // namespace varnaby
