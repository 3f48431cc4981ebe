// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/angletext.h"

#include <QCoreApplication>
#include "sphere/geometry.h"
#include "numbers/numberformat.h"
#include "numbers/numbertext.h"
#include "numbers/rounding.h"

namespace sphere {

namespace {

std::optional<int> barValue(double v, int max)
{
    const std::optional<std::int16_t> rounded = numbers::toInt16(v);
    // The range is tested after rounding, so a value just outside still lands on the end of the
    // bar: -0.4 gives 0, and 360.5 gives 360 because halves go to even.
    if (!rounded || *rounded < 0 || *rounded > max)
        return std::nullopt;
    return int(*rounded);
}

QString withLetter(double v, char letter)
{
    // The value passes through float, so the text shows single precision and not the digits of a
    // double.
    return numbers::plainText(toFloatAngle(v)) + QLatin1Char(letter);
}

bool isMeridianAngle(const QString& t)
{
    const QChar c = hemisphereLetter(t);
    return c == u'W' || c == u'E';
}

} // namespace

QChar hemisphereLetter(const QString& text)
{
    // back() must not be called on an empty string, hence the null character, which matches no
    // hemisphere letter.
    return text.isEmpty() ? QChar() : text.back().toUpper();
}

bool isNorth(const QString& text)
{
    return hemisphereLetter(text) == u'N';
}

bool isWest(const QString& text)
{
    return hemisphereLetter(text) == u'W';
}

double angleNumber(const QString& text)
{
    return numbers::numberOfText(text);
}

float angleValue(const QString& text)
{
    return toFloatAngle(angleNumber(text));
}

float signedLatitude(const QString& text)
{
    return signedAngle(text, u'N');
}

float signedAngle(const QString& text, QChar letter)
{
    const double n = angleNumber(text);
    return toFloatAngle(hemisphereLetter(text) == letter ? n : -n);
}

double westwardHourAngle(const QString& t, bool lhaMode)
{
    const double n = angleNumber(t);
    if (lhaMode && !isMeridianAngle(t))
        return n;
    // The result is not reduced to below 360: "0E" gives 360, the top end of the hour angle bar,
    // while "0W" gives 0.
    return isWest(t) ? n : 360.0 - n;
}

float westMeridianAngle(const QString& t, bool lhaMode)
{
    // A local hour angle is passed on unreduced, so "300" stays 300 while "060E" gives -60,
    // although both name the same direction.
    if (lhaMode && !isMeridianAngle(t))
        return angleValue(t);
    return signedAngle(t, u'W');
}

std::optional<int> northSouthBarValue(const QString& text)
{
    const double n = angleNumber(text);
    // North lies at the low end of the bar: "38N" gives 52 and "20S" gives 110.
    return barValue(isNorth(text) ? 90.0 - n : 90.0 + n, 180);
}

std::optional<int> longitudeBarValue(const QString& text)
{
    const double n = angleNumber(text);
    // West lies at the low end: "122W" gives 58 and "060E" gives 240.
    return barValue(isWest(text) ? 180.0 - n : 180.0 + n, 360);
}

std::optional<int> hourAngleBarValue(const QString& t, bool lhaMode)
{
    return barValue(westwardHourAngle(t, lhaMode), 360);
}

std::optional<int> azimuthBarValue(const QString& text)
{
    return barValue(angleNumber(text), 360);
}

std::optional<int> altitudeBarValue(const QString& text)
{
    return barValue(90.0 - angleNumber(text), 180);
}

QString northSouthText(int v)
{
    const int a = 90 - v;
    // Undoes northSouthBarValue: 52 gives "38N" and 110 gives "20S". The middle, 90, has no side
    // of its own and comes out as "0S".
    return a > 0 ? withLetter(a, 'N') : withLetter(-a, 'S');
}

QString longitudeText(int v)
{
    const int a = 180 - v;
    return a > 0 ? withLetter(a, 'W') : withLetter(-a, 'E');
}

QString meridianAngleText(int v)
{
    const int a = 360 - v;
    // The bar runs westward: 60 gives "60W" and 300 gives "60E". The halfway value 180 goes to the
    // west side, as in toMeridianAngleText.
    return a >= 180 ? withLetter(360 - a, 'W') : withLetter(a, 'E');
}

QString localHourAngleText(int v)
{
    return QString::number(v);
}

QString azimuthText(int v)
{
    return QString::number(v);
}

QString altitudeText(int v)
{
    // Bar values above 90 give a negative altitude: 120 becomes "-30".
    return QString::number(90 - v);
}

QString distanceCaption(const QString& hoText)
{
    // One degree of arc is 60 nautical miles, so an altitude of "20" gives 70 x 60 = 4200.
    const double d = (90.0 - angleNumber(hoText)) * 60.0;
    return QCoreApplication::translate("sphere::AngleText", "Dist: %1 nm").arg(numbers::plainText(toFloatAngle(d)));
}

QString toLocalHourAngleText(const QString& t)
{
    // The mode is passed as false because the text was still a meridian angle: a bare "60" counts
    // as east and becomes "300".
    return numbers::plainText(toFloatAngle(westwardHourAngle(t, false)));
}

QString toMeridianAngleText(const QString& t)
{
    // Here the mode is true, so a bare number is taken as a local hour angle.
    const double l = westwardHourAngle(t, true);
    return l <= 180.0 ? withLetter(l, 'W') : withLetter(360.0 - l, 'E');
}

} // namespace sphere
