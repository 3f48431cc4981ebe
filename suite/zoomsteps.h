// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom steps of a designed form, and the step a window of a given size shows.

#include <array>
#include <QFont>
#include <QSize>

namespace suite {

// Percent of the designed size, smallest first.
inline constexpr std::array<int, 7> zoomStepsPercent{100, 125, 150, 175, 200, 250, 300};

// The designed size at a step, each side rounded to the nearest pixel.
QSize zoomedSize(QSize designed, int percent);
// The largest step whose zoomed size fits in available (100 when none does).
int largestStepThatFits(QSize designed, QSize available);
// The step above and below percent (itself at either end); percent need not be a step.
int nextZoomStep(int percent);
int previousZoomStep(int percent);
bool isZoomStep(int percent);
// The font at a zoom: its point size (or pixel size, at least 1) times zoom.
QFont zoomedFont(QFont font, double zoom);
// The largest step not above percent (the smallest step below it).
int stepAtOrBelow(int percent);

} // namespace suite
