// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The horizons and altitudes quiz's built-in elements. An element's code is a run of
// tokens "<k>", k the index of a pick button in decimal; the element is made of
// exactly those buttons (the closing ">" keeps "<1>" from matching inside "<11>").

#include <array>
#include <vector>
#include <QString>

namespace tallowin {

// The drawing's lines, by their designed names.
enum class HorizonLine {
    sensibleHorizon,
    GeoidalHorizon,
    celestialHorizon,
    GeometricHorizon,
    visibleHorizon,
    heightOfEye,
    lineOfSight,
    trueLineOfSight,
    eyeToCenter,
    centerToCenter,
};

struct HorizonElement {
    const char* name;                  // as `component` lists it
    const char* code;                  // as `parts` holds it
    std::vector<HorizonLine> lines;    // coloured on a right answer
};

constexpr int pickCount = 14;

const std::vector<HorizonElement>& elementTable();

// The token of pick button k.
QString pickToken(int k);
// Whether the pressed buttons are exactly the buttons of the code: each pressed button,
// k from 0 up, takes the first occurrence of its token out of the code, and none may
// miss nor be left over.
bool pressedMatchCode(const std::array<bool, pickCount>& pressed, const QString& code);

} // namespace tallowin
