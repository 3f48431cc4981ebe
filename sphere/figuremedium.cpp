// SPDX-License-Identifier: GPL-3.0-or-later
#include "sphere/meridianfigures.h"

namespace sphere {

const FigureMedium& screenMedium()
{
    // The screen uses the struct's defaults unchanged, so editing a default alters the screen
    // figures.
    static const FigureMedium screen{};
    return screen;
}

FigureMedium paperMedium()
{
    FigureMedium paper;
    paper.clearFirst = false;
    paper.honourHideHorizon = false;
    paper.discFilled = false;
    // Makes the circle figures use half-ellipses even when the options do not ask for them.
    paper.arcMethodAllowed = false;
    paper.redFigures = std::nullopt;
    paper.blueFigures = std::nullopt;
    paper.pn = {2.0f, true};
    paper.ps = {2.0f, true};
    paper.q = {2.0f, true};
    paper.qPrime = {2.0f, true};
    paper.tickLong = 0.2f;   // inches
    paper.tickShort = 0.1f;
    return paper;
}

} // namespace sphere
