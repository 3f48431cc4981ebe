// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/zoomsteps.h"

#include <algorithm>
#include <cmath>

namespace suite {

// Works out sizes, fonts and neighbouring steps from the one table zoomStepsPercent. The searches
// rely on its rising order, and a value beyond the table gets its first or last step.
QSize zoomedSize(QSize designed, int percent)
{
    auto side = [percent](int px) { return int(std::lround(double(px) * percent / 100.0)); };
    return {side(designed.width()), side(designed.height())};
}

int largestStepThatFits(QSize designed, QSize available)
{
    // Later fits replace earlier ones. For 400 x 300 in 850 x 500, step 150 gives 600 x 450 and
    // fits, 175 gives 700 x 525 and is too high, so 150 is returned.
    int best = zoomStepsPercent.front();
    for (const int step : zoomStepsPercent) {
        const QSize z = zoomedSize(designed, step);
        if (z.width() <= available.width() && z.height() <= available.height())
            best = step;
    }
    return best;
}

int nextZoomStep(int percent)
{
    for (const int step : zoomStepsPercent) {
        if (step > percent)
            return step;
    }
    return zoomStepsPercent.back();
}

int previousZoomStep(int percent)
{
    for (auto it = zoomStepsPercent.rbegin(); it != zoomStepsPercent.rend(); ++it) {
        if (*it < percent)
            return *it;
    }
    return zoomStepsPercent.front();
}

int stepAtOrBelow(int percent)
{
    int step = zoomStepsPercent.front();
    for (const int s : zoomStepsPercent) {
        if (s <= percent)
            step = s;
    }
    return step;
}

QFont zoomedFont(QFont font, double zoom)
{
    // Qt reports -1 for the unit a font was not set in, so a font sized in pixels takes the second
    // branch.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom);
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * zoom))));
    return font;
}

bool isZoomStep(int percent)
{
    return std::find(zoomStepsPercent.begin(), zoomStepsPercent.end(), percent) != zoomStepsPercent.end();
}

} // namespace suite
