// SPDX-License-Identifier: GPL-3.0-or-later
// Each construct box drives the construction line its caption names: "Vert Circle
// Construct" (drawHrConstruct) the vertical circle's, "Hour Circle Construct"
// (drawVertConstruct) the hour circle's. The two names are crossed on purpose.
#include <gtest/gtest.h>
#include <vector>
#include "form1_fixture.h"

using namespace form1test;

namespace {

// Pixels that differ between two images.
std::vector<QPointF> changed(const QImage& a, const QImage& b)
{
    std::vector<QPointF> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                out.push_back({x + 0.5, y + 0.5});
    return out;
}

double toSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    const QPointF q = a + t * ab;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

TEST(Form1Construct, EachBoxDrivesTheLineItsCaptionNames)
{
    Window w;
    const auto& ui = w.ui();
    ASSERT_EQ(ui.drawHrConstruct->text(), QStringLiteral("Vert Circle Construct"));
    ASSERT_EQ(ui.drawVertConstruct->text(), QStringLiteral("Hour Circle Construct"));

    // Start-up: Zn 030 at 38N, t 060E (westward 300). The vertical circle's line drops
    // from the outline 30 degrees above N to the horizon; the hour circle's from the
    // outline point 300 degrees from Q towards Pn (8 degrees below S) to the equator,
    // half a radius from the centre towards Q (which stands at 128 from N).
    const QPointF vertA = w.fromNorth(30, 1.0), vertB = w.fromNorth(0, 0.866);
    const QPointF hourA = w.fromNorth(188, 1.0), hourB = w.fromNorth(128, 0.5);

    const struct {
        platform::CheckBox* box;
        QPointF a, b;        // the line this box must add
        QPointF otherMid;    // the middle of the line it must not add
        bool red;
    } rows[] = {
        {ui.drawHrConstruct, vertA, vertB, (hourA + hourB) / 2, true},
        {ui.drawVertConstruct, hourA, hourB, (vertA + vertB) / 2, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.box->objectName().toStdString());
        const QImage before = w.image();
        row.box->setValue(platform::CheckValue::Checked);
        const std::vector<QPointF> added = changed(before, w.image());
        ASSERT_GT(added.size(), 10u);
        for (const QPointF& p : added)
            ASSERT_LT(toSegment(p, row.a, row.b), 2.0) << "ink off the line at " << p.x() << "," << p.y();
        // The dotted line reaches both its ends and stays off the other line.
        const auto ink = row.red ? isRed : isBlack;
        EXPECT_TRUE(w.near(row.a + 0.1 * (row.b - row.a), 2.5, ink));
        EXPECT_TRUE(w.near(row.a + 0.9 * (row.b - row.a), 2.5, ink));
        for (const QPointF& p : added)
            ASSERT_GT(std::hypot(p.x() - row.otherMid.x(), p.y() - row.otherMid.y()), 3.0);
        row.box->setValue(platform::CheckValue::Unchecked);
        EXPECT_EQ(w.image(), before);
    }
}

} // namespace
