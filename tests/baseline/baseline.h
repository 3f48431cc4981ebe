// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of the windows and printed pages kept as test data (tests/baseline/data/),
// compared pixel for pixel: a picture changes only in a commit that says it should.
//
// With SUITE_BASELINE_UPDATE=1 in the environment the comparison writes the picture as
// the new baseline instead; a mismatch writes the picture drawn and a diff picture
// (differing pixels red, the rest a faded copy of the baseline) to baseline-failures/
// in the build tree and names both.

#include <QImage>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace baseline {

// Whether `actual` is, pixel for pixel, the picture data/<name>.png (or, when updating,
// whether it was written there).
::testing::AssertionResult matchesBaseline(const QString& name, const QImage& actual);

// Where the kept pictures and the inputs they were drawn from lie.
QString dataFolder();
// Where a mismatch's pictures are written.
QString failureFolder();
bool updating();

// The window as it is painted once it has settled: shown and active, grabbed at one
// device pixel per pixel; null when it would not become active.
QImage grabWindow(QWidget& window);

} // namespace baseline
