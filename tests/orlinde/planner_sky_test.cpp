// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's sky disc and its bodies' list are one choice: a click where a body is
// drawn (found from the figures the planner draws, recorded on a page of the picture's
// size) chooses its row, and a row chosen puts its body in a square on the disc.
#include <optional>
#include <gtest/gtest.h>
#include <QTest>
#include "planner_fixture.h"
#include "platform/picturebox.h"
#include "platform/surface/recordingpage.h"

namespace {

using plannertest::PlannerBench;
using platform::PagePrimitive;
using platform::PrimitiveKind;

constexpr double dpi = 96.0;   // one dot of the page a pixel of the picture

// The figures of the disc as the planner draws it, in the picture's pixels.
struct DrawnSky {
    explicit DrawnSky(const orlinde::PlannerWindow& w)
        : page(side(w) / dpi, side(w) / dpi, dpi, dpi)
    {
        page.setScaleMode(platform::ScaleMode::Pixels);
        w.drawSky(page);
    }
    static double side(const orlinde::PlannerWindow& w) { return w.controls().plannerSky->surface().scaleWidth(); }

    // The centre of the symbol drawn last before the body's name.
    std::optional<QPointF> placeOf(const QString& name) const
    {
        std::optional<QPointF> symbol;
        for (const PagePrimitive& p : page.primitives()) {
            if (p.kind == PrimitiveKind::Picture)
                symbol = p.points[0] * dpi + QPointF(p.picture.width() / 2.0, p.picture.height() / 2.0);
            if (p.kind == PrimitiveKind::Text && p.text == name)
                return symbol;
        }
        return std::nullopt;
    }
    // The centres of the squares drawn.
    std::vector<QPointF> squares() const
    {
        std::vector<QPointF> out;
        for (const PagePrimitive& p : page.primitives())
            if (p.kind == PrimitiveKind::Box)
                out.push_back((p.points[0] + p.points[1]) * dpi / 2.0);
        return out;
    }
    platform::RecordingPage page;
};

QString nameOfRow(const PlannerBench& b, int row) { return b.p().plannerBodies->list(row).section(QLatin1Char('\t'), 0, 0); }

bool near(const QPointF& a, const QPointF& b, double pixels) { return QLineF(a, b).length() <= pixels; }

TEST(PlannerSky, AClickWhereABodyIsDrawnChoosesItsRow)
{
    PlannerBench b("50N", "0E", "2027-03-20");
    const int count = b.p().plannerBodies->listCount();
    ASSERT_GT(count, 10);
    for (int row : {0, count / 2, count - 1}) {
        const QString name = nameOfRow(b, row);
        SCOPED_TRACE(name.toStdString());
        const std::optional<QPointF> at = DrawnSky(*b.planner).placeOf(name);
        ASSERT_TRUE(at.has_value());
        QTest::mouseClick(b.p().plannerSky, Qt::LeftButton, {}, b.p().plannerSky->unitsToPixels(at->x(), at->y()).toPoint());
        EXPECT_EQ(b.p().plannerBodies->listIndex(), row);
        EXPECT_EQ(b.planner->state().chosen, name);
        const std::vector<QPointF> squares = DrawnSky(*b.planner).squares();
        ASSERT_EQ(squares.size(), 1u);
        EXPECT_TRUE(near(squares[0], *at, 1.0));
    }
    // Beyond the rim, where no body stands, and with the right button: the choice stays.
    const QString chosen = b.planner->state().chosen;
    QTest::mouseClick(b.p().plannerSky, Qt::LeftButton, {}, QPoint(4, 4));
    const std::optional<QPointF> first = DrawnSky(*b.planner).placeOf(nameOfRow(b, 0));
    QTest::mouseClick(b.p().plannerSky, Qt::RightButton, {}, b.p().plannerSky->unitsToPixels(first->x(), first->y()).toPoint());
    EXPECT_EQ(b.planner->state().chosen, chosen);
}

TEST(PlannerSky, ARowChosenInTheListIsSquaredOnTheDisc)
{
    PlannerBench b("38N", "24.3926E", "2027-09-23");
    EXPECT_TRUE(DrawnSky(*b.planner).squares().empty());
    const QImage before = b.p().plannerSky->image().copy();
    for (int row : {2, 5}) {
        b.p().plannerBodies->setListIndex(row);
        const QString name = nameOfRow(b, row);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(b.planner->state().chosen, name);
        const DrawnSky drawn(*b.planner);
        const std::optional<QPointF> at = drawn.placeOf(name);
        ASSERT_TRUE(at.has_value());
        const std::vector<QPointF> squares = drawn.squares();
        ASSERT_EQ(squares.size(), 1u);
        EXPECT_TRUE(near(squares[0], *at, 1.0));
    }
    // On the screen: what the first choice changed of the picture is its square's outline.
    b.p().plannerBodies->setListIndex(-1);
    b.p().plannerBodies->setListIndex(2);
    const QImage after = b.p().plannerSky->image();
    const auto boxes = DrawnSky(*b.planner).page.primitivesOfKind(PrimitiveKind::Box);
    ASSERT_EQ(boxes.size(), 1u);
    const QRectF square = QRectF(boxes[0].points[0] * dpi, boxes[0].points[1] * dpi).normalized();
    int changed = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y))
                continue;
            ++changed;
            const double fromEdge = std::min({std::abs(x + 0.5 - square.left()), std::abs(x + 0.5 - square.right()),
                                              std::abs(y + 0.5 - square.top()), std::abs(y + 0.5 - square.bottom())});
            EXPECT_LE(fromEdge, 1.5) << x << "," << y;
        }
    EXPECT_GT(changed, int(square.width()) * 3);
    // A time at which the chosen body still stands keeps it chosen, on its new row.
    const QString chosen = b.planner->state().chosen;
    b.p().plannerTime->setText(QStringLiteral("17:30"));
    const int row = b.p().plannerBodies->listIndex();
    ASSERT_GE(row, 0);
    EXPECT_EQ(nameOfRow(b, row), chosen);
}

} // namespace
