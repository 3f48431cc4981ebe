// SPDX-License-Identifier: GPL-3.0-or-later
#include "plotline/plotitem.h"

#include <cmath>
#include "numbers/numberformat.h"
#include "numbers/numbertext.h"
#include "numbers/rounding.h"

namespace varnaby {

namespace {

// 1-based position of the first comma at or after 1-based position from; 0 when none.
qsizetype commaFrom(const QString& text, qsizetype from = 1)
{
    if (from < 1)
        from = 1;
    // A caller steps on with p + 1 after a comma at p, so the start may lie one past the end; that
    // case and an empty text both give 0.
    if (from > text.size())
        return 0;
    const qsizetype i = text.indexOf(QLatin1Char(','), from - 1);
    return i < 0 ? 0 : i + 1;
}

// Bounds-safe pieces by 1-based positions and counts.
QString leftOf(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.left(n); }
QString rightOf(const QString& s, qsizetype n) { return n <= 0 ? QString() : s.right(n); }
// After a failed comma search p is 0, so from(s, p + 1) gives the whole text back, not an empty
// one.
QString from(const QString& s, qsizetype pos1) { return pos1 > s.size() ? QString() : s.mid(std::max<qsizetype>(pos1, 1) - 1); }

bool isBlank(QChar c) { return c == QLatin1Char(' '); }

// Splits at the first run of blanks: before it, and after it.
bool splitAtBlanks(QStringView s, QStringView& before, QStringView& after)
{
    const qsizetype i = s.indexOf(QLatin1Char(' '));
    if (i < 0)
        return false;
    qsizetype j = i;
    while (j < s.size() && isBlank(s[j]))
        ++j;
    before = s.left(i);
    after = s.mid(j);
    return true;
}

// The number of a piece of a text, read in place (the text outlives the call).
double numberOf(QStringView piece)
{
    // fromRawData wraps the characters without copying them, so the temporary string must not
    // outlive the text behind piece.
    return numbers::numberOfText(QString::fromRawData(piece.data(), piece.size()));
}

} // namespace

// Cuts the line at its commas without checking the pieces. For "L 38 10 N, Lo 122 10 W ,  4" the
// commas are at 10 and 24, which gives latField "L 38 10 N,", lonField "Lo 122 10 W" and
// symbolField "  4".
PlotItem parsePlotItem(const QString& text)
{
    PlotItem item;
    if (text.startsWith(itemKindLetter(ItemKind::Position))) {
        item.kind = ItemKind::Position;
        qsizetype p = commaFrom(text);
        item.latField = leftOf(text, p);
        const qsizetype i = p + 1;
        p = commaFrom(text, i);
        if (p > 0 && p >= i) {
            item.lonField = text.mid(i - 1, p - i).trimmed();
        } else {
            // With p back at 0 the symbol field below becomes the whole text and lonField stays
            // empty; noComma lets the caller tell this case apart.
            item.noComma = true;
            p = 0;
        }
        item.symbolField = rightOf(text, text.size() - p);
        return item;
    }

    item.kind = text.startsWith(itemKindLetter(ItemKind::Intercept)) ? ItemKind::Intercept : ItemKind::Vector;
    qsizetype p = commaFrom(text);
    // The head keeps its comma, so its last two characters are the direction: "a 5 T," splits into
    // dirField "T," and lengthField "a 5 ". The direction must therefore be a single character
    // right before the comma.
    const QString head = leftOf(text, p);
    item.dirField = rightOf(head, 2);
    item.lengthField = leftOf(head, head.size() - 2);

    QString rest = from(text, p + 1).trimmed();
    p = commaFrom(rest);
    item.azField = leftOf(rest, p - 1);
    rest = from(rest, p + 1).trimmed();

    p = commaFrom(rest);
    // The latitude keeps its trailing comma, as in a position item, while the azimuth above loses
    // its own. Without a comma here latField is empty and lonField takes all that is left.
    item.latField = leftOf(rest, p);
    item.lonField = from(rest, p + 1).trimmed();
    return item;
}

double parseCoordinate(const QString& field)
{
    if (field.isEmpty())
        return 0;
    // Read in place: a paste or a load reads every item.
    QStringView f(field);
    // Drops the "Lo" or the one-letter prefix, then trims, so that the first blank found below is
    // the one after the degrees.
    f = (field.contains(QLatin1String("Lo")) ? f.mid(2) : f.mid(1)).trimmed();
    // These defaults stand when a split fails: a field with degrees alone has 0 minutes and no
    // hemisphere.
    QStringView degrees = f, rest = u"0", hemisphere;
    QStringView before, after;
    if (splitAtBlanks(f, before, after)) {
        degrees = before;
        rest = after;
    }
    if (splitAtBlanks(rest, before, after)) {
        hemisphere = after;
        rest = before;
    }
    // Tested with contains because a latitude's hemisphere still carries its comma, as in "N,". A
    // missing letter counts as south or east.
    const int sign = hemisphere.contains(QLatin1Char('N')) || hemisphere.contains(QLatin1Char('W')) ? 1 : -1;
    // The sign multiplies the whole sum, so 0 degrees 10 minutes south stays negative.
    return (numberOf(degrees) + numberOf(rest) / 60) * sign;
}

std::optional<PlotSymbol> plotSymbolOf(int number)
{
    // The range is checked before the cast, so no PlotSymbol without a name is made from a number
    // in a file.
    if (number < int(PlotSymbol::Cross) || number > int(PlotSymbol::Dot))
        return std::nullopt;
    return PlotSymbol(number);
}

PlotSymbol itemSymbol(const PlotItem& item)
{
    const auto s = numbers::toInt16(numbers::numberOfText(item.symbolField));
    return s ? plotSymbolOf(*s).value_or(PlotSymbol::Cross) : PlotSymbol::Cross;
}

bool hasComma(const QString& text) { return text.contains(QLatin1Char(',')); }

bool hasComma(const EntryFields& e)
{
    for (const QString* f : {&e.posLat0, &e.posLat1, &e.posLatNam, &e.posLon0, &e.posLon1, &e.posLonNam})
        if (hasComma(*f))
            return true;
    return false;
}

namespace {
QString coordinatesText(const EntryFields& e)
{
    return QStringLiteral("L ") + e.posLat0 + QLatin1Char(' ') + e.posLat1 + QLatin1Char(' ') + e.posLatNam
        + QStringLiteral(", Lo ") + e.posLon0 + QLatin1Char(' ') + e.posLon1 + QLatin1Char(' ') + e.posLonNam;
}
}

QString positionText(const EntryFields& e, PlotSymbol symbol)
{
    // The blank before the second comma is harmless on reading, since parsePlotItem trims the
    // longitude field.
    return coordinatesText(e) + QStringLiteral(" , ") + numbers::signedText(int(symbol));
}

QChar itemKindLetter(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Position:
        return QLatin1Char('L');
    case ItemKind::Intercept:
        return QLatin1Char('a');
    case ItemKind::Vector:
        break;
    }
    return QLatin1Char('V');
}

QString lineItemText(ItemKind kind, const QString& intercept, const QString& intDirection,
                     const QString& azimuth, const EntryFields& e)
{
    return itemKindLetter(kind) + QLatin1Char(' ') + intercept + QLatin1Char(' ') + intDirection + QStringLiteral(", z ")
        + azimuth + QStringLiteral(", ") + coordinatesText(e);
}

QString withoutFirst(const QString& field) { return field.mid(1); }

// Turns an azimuth, 0 at the top, into a screen angle, 0 to the right. Azimuth 45 with "T" gives
// -45, so 315; with "A" it is 225 first, so 135.
Course courseOf(const QString& lengthField, const QString& dirField, const QString& azField)
{
    Course c;
    c.length = numbers::numberOfText(withoutFirst(lengthField).trimmed());
    double az = numbers::numberOfText(withoutFirst(azField).trimmed());
    if (dirField.startsWith(QLatin1Char('A'))) {
        az += 180;
        // One wrap is enough for azimuths from 0 to 360. An azimuth of exactly 360 is left alone
        // and gives 270, the same angle as 0 does through the wrap below.
        if (az > 360)
            az -= 360;
    }
    c.a = az - 90;
    if (c.a < 0)
        c.a += 360;
    return c;
}

// Written as a negated <= so that a NaN length, which fails every comparison, counts as too long.
bool longerThanOnceRound(const Course& c) { return !(std::fabs(c.length) <= kOnceRoundMiles); }

ItemReading readPlotItem(const QString& text)
{
    const PlotItem item = parsePlotItem(text);
    ItemReading r;
    r.kind = item.kind;
    r.noComma = item.noComma;
    r.lat = parseCoordinate(item.latField);
    r.lon = parseCoordinate(item.lonField);
    // Only the part that belongs to the kind is filled in; the other keeps its default of symbol 0
    // or a zero course.
    if (item.kind == ItemKind::Position)
        r.symbol = int(itemSymbol(item));
    else
        r.course = courseOf(item.lengthField, item.dirField, item.azField);
    return r;
}

TypedItem typedItem(const QString& line) { return {line, readPlotItem(line)}; }

} // namespace varnaby
