// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/zoomcheck.h"

#include <gtest/gtest.h>
#include <QWidget>

namespace testsupport {

// Compares a control's geometry with its design, edge by edge and without stopping at the first
// miss. The second overload adds the font to the same check.
void expectPlacedAtZoom(const QWidget& control, const QRectF& twips, double zoom, const std::string& what)
{
    const QRect g = control.geometry();
    // A left edge of 1500 twips at zoom 1.5 is 1500 / 15 * 1.5 = 150 pixels, so 149 to 151 pass.
    EXPECT_NEAR(g.left(), twips.left() / 15 * zoom, 1.0) << what << ": left";
    EXPECT_NEAR(g.top(), twips.top() / 15 * zoom, 1.0) << what << ": top";
    EXPECT_NEAR(g.width(), twips.width() / 15 * zoom, 1.0) << what << ": width";
    EXPECT_NEAR(g.height(), twips.height() / 15 * zoom, 1.0) << what << ": height";
}

void expectPlacedAtZoom(const QWidget& control, const QRectF& twips, double points, double zoom,
                        const std::string& what)
{
    expectPlacedAtZoom(control, twips, zoom, what);
    // Fonts get no pixel of tolerance: 9 points at zoom 1.5 must be 13.5.
    EXPECT_DOUBLE_EQ(control.font().pointSizeF(), points * zoom) << what << ": font";
}

} // namespace testsupport
