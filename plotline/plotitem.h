// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plot items of varnaby as text lines, the one place their format is read and
// written (varnaby's list, plot file and clipboard, and orlinde's Copy LOP). The names
// are varnaby's, whose format this is. Three kinds, told by the first character:
//   position   "L 38 10 N, Lo 122 10 W ,  4"           ("L")
//   intercept  "a 5 T, z 45, L 38 10 N, Lo 122 10 W"    ("a")
//   vector     "V 5 T, z 45, L 38 10 N, Lo 122 10 W"    (anything else)
// Coordinates come back as signed degrees, north and west positive; lengths are
// nautical miles, azimuths degrees true, "T" toward the azimuth and "A" away from it.
// Every substring is taken bounds-safely: a malformed line gives empty fields, never
// a fault. A line is read once, where it comes in (TypedItem); what is drawn, fixed
// and undone works on the numbers.

#include <optional>
#include <QString>

namespace varnaby {

enum class ItemKind { Position = 0, Vector = 1, Intercept = 2 };

// The symbols of the symbol menu, as the position items carry them (the numbers are
// the file's).
enum class PlotSymbol { Cross = 0, Fix = 1, DeadReckoning = 2, Estimated = 3, Known = 4, Dot = 5 };
// A menu index or item number as its symbol; none outside 0..5.
std::optional<PlotSymbol> plotSymbolOf(int number);

// The first character of an item of this kind: "L", "V" or "a".
QChar itemKindLetter(ItemKind kind);

struct PlotItem {
    ItemKind kind = ItemKind::Vector;
    QString latField;
    QString lonField;
    QString symbolField;
    QString lengthField;
    QString dirField;
    QString azField;
    bool noComma = false;   // a position without its second comma: "No comma: " + text
};

// Every call starts from empty fields.
PlotItem parsePlotItem(const QString& text);

// "L 38 10 N," -> 38.1667; "Lo 122 10 W" -> 122.1667; "L 0 10 S," -> -0.1667.
// Degrees, minutes and hemisphere are split on runs of blanks; an empty field is 0.
double parseCoordinate(const QString& field);

// The symbol of a position item: its field rounded to a whole number, the Cross outside 0..5.
PlotSymbol itemSymbol(const PlotItem& item);

// The entry fields as they stand.
struct EntryFields {
    QString posLat0, posLat1, posLatNam;
    QString posLon0, posLon1, posLonNam;
};
// A comma in any field would break the split of the item it builds.
bool hasComma(const EntryFields& e);
bool hasComma(const QString& text);

QString positionText(const EntryFields& e, PlotSymbol symbol);
// An intercept or vector line, led by its kind's letter.
QString lineItemText(ItemKind kind, const QString& intercept, const QString& intDirection,
                     const QString& azimuth, const EntryFields& e);

// Length and screen angle of an intercept, vector or move. a is degrees, 0 to the
// right and growing clockwise (y grows downwards).
struct Course {
    double length = 0;
    double a = 0;
};
Course courseOf(const QString& lengthField, const QString& dirField, const QString& azField);

// Once round the earth, in nautical miles: a Move To or an intercept longer than this
// (either way, or not a number) is refused.
constexpr double kOnceRoundMiles = 21600;
bool longerThanOnceRound(const Course& c);

// A field without its first character, as the take-back shows it ("a 5 " -> " 5 ").
QString withoutFirst(const QString& field);

// What drawing, the fix and the history take from one item line.
struct ItemReading {
    ItemKind kind = ItemKind::Vector;
    bool noComma = false;
    double lat = 0;     // signed degrees, north and west positive
    double lon = 0;
    int symbol = 0;     // positions: the symbol's number, 0 (the cross) outside 0..5
    Course course;      // intercepts and vectors
};
ItemReading readPlotItem(const QString& text);

// One item of a plot: its line as written where it came in (built from the entry
// fields, read from a file or the clipboard), which the list shows and Save writes,
// and its reading. The line keeps what the user typed ("Deg", "045", blanks), which
// the numbers alone could not give back.
struct TypedItem {
    QString text;
    ItemReading reading;
};
TypedItem typedItem(const QString& line);

} // namespace varnaby
