// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/entrychecks.h"

#include "numbers/numbertext.h"

namespace varnaby {

// Turns the text of a degrees or minutes box into the text to put back, paired with a flag that
// asks for a beep. The entry checks first swap a text that is not a number for "0", which then
// passes the range test silently.
CheckedText checkDegrees(const QString& text, int limit)
{
    const double v = numbers::numberOfText(text);
    if (v < 0)
        return {QStringLiteral("0"), true};
    if (v > limit)
        return {QString::number(limit), true};
    return {text, false};
}

namespace {
CheckedText checkMinutesRange(const QString& text)
{
    const double v = numbers::numberOfText(text);
    if (v < 0 || v >= 60)
        return {QStringLiteral("0"), true};
    return {text, false};
}
}

CheckedText checkMidMinutes(const QString& text)
{
    CheckedText c = checkMinutesRange(text);
    // A lone digit beeps too: for "5", mid(1) is empty rather than "0".
    if (numbers::numberOfText(c.text) > 0 && c.text.mid(1) != QLatin1String("0"))
        c.beep = true;
    c.text = c.text.left(1) + QLatin1Char('0');
    // "7" passes the range test above but has just become "70".
    if (numbers::numberOfText(c.text) >= 60) {
        c.text = QStringLiteral("0");
        c.beep = true;
    }
    return c;
}

CheckedText checkEntryDegrees(const QString& text, int limit)
{
    return checkDegrees(numbers::isNumber(text) ? text : QStringLiteral("0"), limit);
}

CheckedText checkEntryMinutes(const QString& text)
{
    return checkMinutesRange(numbers::isNumber(text) ? text : QStringLiteral("0"));
}

} // namespace varnaby
