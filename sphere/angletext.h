// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Angle texts of the diagram window and their scroll-bar values.
//
// An angle text is a number followed, where the quantity has a side, by a hemisphere
// letter: "38N", "20S", "122W", "060E"; azimuth ("030") and altitude ("20") carry none.
// The number is the text's leading decimal number (0 when there is none). The letter
// is the last character, upper-cased: "N" is north and "W" west; anything else, no
// letter included, counts as south, respectively east.
//
// Bars hold integers from 0 to their maximum; a text maps to a bar value rounded to
// nearest, halves to even. A text whose value falls outside the bar or outside 16-bit
// integers maps to no value, and the bar is left where it stands.

#include <optional>
#include <QChar>
#include <QString>

namespace sphere {

// The last character upper-cased; a null QChar for an empty text.
QChar hemisphereLetter(const QString& text);
bool isNorth(const QString& text);
bool isWest(const QString& text);

// The leading number of a text, 0 when it has none.
double angleNumber(const QString& text);
// The same as a 32-bit float; magnitudes beyond the float range become infinities.
float angleValue(const QString& text);

// Latitude or declination, degrees, north positive.
float signedLatitude(const QString& text);

// + the number when the upper-cased last character is `letter`, - the number otherwise.
float signedAngle(const QString& text, QChar letter);

// The westward hour angle of the `t` text, degrees. A text ending in W or E is a
// meridian angle (west: the number; east: 360 - the number). Any other text is a
// local hour angle, already westward, while `lhaMode` is set; otherwise it counts as
// an eastern meridian angle like every letter but W.
double westwardHourAngle(const QString& t, bool lhaMode);
// The meridian angle of the `t` text, west positive, as the time diagram and the
// printout take it: signedAngle(t, 'W'), except that a local hour angle (a text not
// ending in W or E while `lhaMode` is set) is westward already and counts as it stands.
float westMeridianAngle(const QString& t, bool lhaMode);

// Text to bar value, per pair. Latitude and declination share one rule.
std::optional<int> northSouthBarValue(const QString& text);       // 0..180: north 90 - n, else 90 + n
std::optional<int> longitudeBarValue(const QString& text);        // 0..360: west 180 - n, else 180 + n
std::optional<int> hourAngleBarValue(const QString& t, bool lhaMode); // 0..360: the westward hour angle
std::optional<int> azimuthBarValue(const QString& text);          // 0..360: n
std::optional<int> altitudeBarValue(const QString& text);         // 0..180: 90 - n

// Bar value to text, per pair.
QString northSouthText(int v);     // a = 90 - v: a > 0 "aN", else "-aS"
QString longitudeText(int v);      // a = 180 - v: a > 0 "aW", else "-aE"
QString meridianAngleText(int v);  // a = 360 - v: a >= 180 "(360-a)W", else "aE"
QString localHourAngleText(int v); // v, without a letter
QString azimuthText(int v);        // v
QString altitudeText(int v);       // 90 - v

// "Dist: " and (90 - h) x 60 nautical miles, h the number of the altitude text, " nm".
QString distanceCaption(const QString& hoText);

// The `t` text when the LHA box is ticked: the westward hour angle, without a letter
// ("060E" becomes "300").
QString toLocalHourAngleText(const QString& t);
// The `t` text when the box is cleared: a westward hour angle L of at most 180 becomes
// "LW", a larger one "(360-L)E" (300 becomes "60E", 100 "100W"). A text that already
// ends in W or E keeps its meaning.
QString toMeridianAngleText(const QString& t);

} // namespace sphere
