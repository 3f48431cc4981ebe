// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/elementtable.h"

namespace tallowin {

// Holds the quiz's elements and decides whether pressed buttons make one up. A row's place in the
// table matters: the quiz fills its lists in this order and later uses the list row to find the
// lines to colour. Tokens are built by pickToken, so the codes in the table must be written in
// just that form, without blanks.
const std::vector<HorizonElement>& elementTable()
{
    using L = HorizonLine;
    static const std::vector<HorizonElement> table = {
        {"Sensible Horizon", "<1>", {L::sensibleHorizon}},
        {"Geoidal Horizon", "<2>", {L::GeoidalHorizon}},
        {"Visible Horizon", "<5>", {L::visibleHorizon}},
        {"Geometric Horizon", "<4>", {L::GeometricHorizon}},
        {"Celestial Horizon", "<3>", {L::celestialHorizon}},
        {"Height of Eye", "<0>", {L::heightOfEye}},
        {"Hs", "<6><12><5>", {L::lineOfSight, L::visibleHorizon}},
        {"Dip", "<1><12><5>", {L::sensibleHorizon, L::visibleHorizon}},
        {"Ha", "<6><12><1>", {L::sensibleHorizon, L::lineOfSight}},
        {"Ho", "<3><13><11>", {L::celestialHorizon, L::centerToCenter}},
        {"Parallax", "<12><11><13>", {L::eyeToCenter, L::centerToCenter}},
        {"Semi Diameter", "<11><12><7>", {L::eyeToCenter, L::trueLineOfSight}},
        {"Astronomical Refraction", "<6><12><7>", {L::lineOfSight, L::trueLineOfSight}},
        {"Terrestrial Refraction", "<5><12><4>", {L::visibleHorizon, L::GeometricHorizon}},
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
        if (at < 0)
            return false;
        // For "<6><12><5>" with 5, 6 and 12 pressed, the rest shrinks to "<6><12>", then "<12>",
        // then nothing, a match; without 12 pressed, "<12>" is left over and the answer is wrong.
        rest.remove(at, token.size());
    }
    return rest.isEmpty();
}

} // namespace tallowin
