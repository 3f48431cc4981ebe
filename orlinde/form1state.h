// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The diagram window's own state: the geometry of its circles and the guards of its
// pairs. What the figures are drawn from is in its inputs (orlinde/diagraminputs.h).

#include <cstdint>

namespace orlinde {

struct Form1State {
    float diagCenterX = 0.0f;       // centre of the diagram circle in `pic`, twips
    float diagCenterY = 0.0f;
    std::int16_t diagRadius = 0;    // twips
    float prnCenterX = 0.0f;        // the printed circle, inches
    float prnCenterY = 0.0f;
    float prnRadius = 0.0f;
    std::int16_t printCopies = 0;
    // Guards of the text / scroll-bar pairs: true while the text's handler is setting
    // the bar, so that the bar's handler leaves the typed text alone.
    bool zFromText = false;
    bool hoFromText = false;
    bool tFromText = false;
    bool decFromText = false;
    bool latFromText = false;
    bool lonFromText = false;
};

} // namespace orlinde
