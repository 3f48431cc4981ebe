// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/elementtable.h"

namespace tallowin {

// Holds the quiz's elements and checks a set of pressed buttons against an element's code. The
// table is built on the first call and shared by later ones, so references to its rows stay good.
// Its names are only marked for translation and must be translated where they are shown.
// pressedMatchCode uses up a copy of the code token by token, with pickToken giving the spelling
// that the codes in the table must keep.
const std::vector<HorizonElement>& elementTable()
{
    using L = HorizonLine;
    static const std::vector<HorizonElement> table = {
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Sensible Horizon"), "<1>", {L::sensibleHorizon}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Geoidal Horizon"), "<2>", {L::GeoidalHorizon}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Visible Horizon"), "<5>", {L::visibleHorizon}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Geometric Horizon"), "<4>", {L::GeometricHorizon}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Celestial Horizon"), "<3>", {L::celestialHorizon}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Height of Eye"), "<0>", {L::heightOfEye}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Hs"), "<6><12><5>", {L::lineOfSight, L::visibleHorizon}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Dip"), "<1><12><5>", {L::sensibleHorizon, L::visibleHorizon}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Ha"), "<6><12><1>", {L::sensibleHorizon, L::lineOfSight}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Ho"), "<3><13><11>", {L::celestialHorizon, L::centerToCenter}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Parallax"), "<12><11><13>", {L::eyeToCenter, L::centerToCenter}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Semi Diameter"), "<11><12><7>", {L::eyeToCenter, L::trueLineOfSight}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Astronomical Refraction"), "<6><12><7>", {L::lineOfSight, L::trueLineOfSight}},
        {QT_TRANSLATE_NOOP("tallowin::ElementTable", "Terrestrial Refraction"), "<5><12><4>", {L::visibleHorizon, L::GeometricHorizon}},
    };
    return table;
}

QString pickToken(int k)
{
    return QLatin1Char('<') + QString::number(k) + QLatin1Char('>');
}

bool pressedMatchCode(const std::array<bool, pickCount>& pressed, const QString& code)
{
    QString rest = code;
    for (int k = 0; k < pickCount; ++k) {
        if (!pressed[std::size_t(k)])
            continue;
        const QString token = pickToken(k);
        const qsizetype at = rest.indexOf(token);
        // A pressed button outside the code fails at once: for "<6><12><5>", button 1 finds no
        // token.
        if (at < 0)
            return false;
        rest.remove(at, token.size());
    }
    // With 5, 6 and 12 pressed, that code shrinks to "<6><12>", then "<12>", then nothing, and
    // matches. Without 12, "<12>" is left over and it fails.
    return rest.isEmpty();
}

} // namespace tallowin
