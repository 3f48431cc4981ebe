// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet and its items as drawn, checked on the figures a page records (inches).
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include "qstringprint.h"
#include "varnaby/sheetfigures.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/recordingpage.h"

using namespace varnaby;
using platform::PagePrimitive;
using platform::PrimitiveKind;

namespace {

// Draws the sheet or single items on a recording page, then reads back the lines, arcs, circles,
// dots and texts and compares them with positions worked out here from the layout. One layout g
// and one mid m go both into the drawing call and into the expected figures, so the two must stay
// in step. The y axis runs down the page, so north is a smaller y. The last test compares whole
// images instead, for items read once against lines parsed at each drawing.
constexpr double kPi = 3.14159265358979323846;

// A page wide enough for the screen sheet, with unequal resolutions.
struct Page {
    // The scale is set to inches before anything is drawn, so that recorded points can be compared
    // with the fields of SheetGeometry without conversion.
    Page() : page(8, 10.5, 300, 200) { page.setScaleMode(platform::ScaleMode::Inches); }
    std::vector<PagePrimitive> all() const { return page.primitives(); }
    std::vector<PagePrimitive> of(PrimitiveKind k) const { return page.primitivesOfKind(k); }
    platform::RecordingPage page;
};

// The label texts right of the sheet, top to bottom.
QStringList latitudeLabels(const std::vector<PagePrimitive>& texts, const SheetGeometry& g)
{
    // Labels are kept with their y because the order in which they were drawn need not be their
    // order down the page.
    std::vector<std::pair<double, QString>> found;
    for (const PagePrimitive& t : texts)
        if (std::fabs(t.points[0].x() - g.sheetRight) < 1e-3)
            found.emplace_back(t.points[0].y(), t.text);
    // Only y is compared: the smallest y, the northernmost label, comes first.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList labels;
    for (const auto& f : found)
        labels << f.second;
    return labels;
}

// True when the points lie less than tol inches apart in a straight line. A NaN coordinate makes
// the comparison false, so such a point fails the check.
bool near(QPointF a, QPointF b, double tol = 2e-3) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < tol; }

} // namespace

TEST(SheetFigure, LatitudeLabelRows)
{
    const SheetGeometry g = layoutSheet(2.3f);
    struct Case {
        const char* name;
        SheetMid m;
        QStringList labels;
    };
    // The fourth row is the mid latitude, with three labels above it and five below, 10 minutes
    // apart. For 38 N they run from 38° 30' down to 37° 10'; for 32° 20' N from 32° 50' to 31°
    // 30', so the whole degree falls in the sixth row. South of the equator the minutes grow
    // downward, and a sheet on the equator counts up again below 0.
    const Case cases[] = {
        {"38 N", {38, "N", 122, "W"},
         {"  30'", "  20'", "  10'", " 38N", "  50'", "  40'", "  30'", "  20'", "  10'"}},
        {"32 20 N (no 60' from float rounding)", {32 + 20 / 60.0f, "N", 122, "W"},
         {"  50'", "  40'", "  30'", "  20'", "  10'", " 32N", "  50'", "  40'", "  30'"}},
        {"60 N (no clamping of the labels)", {60, "N", 0, "W"},
         {"  30'", "  20'", "  10'", " 60N", "  50'", "  40'", "  30'", "  20'", "  10'"}},
        {"38 S, south at the bottom", {38, "S", 122, "E"},
         {"  30'", "  40'", "  50'", " 38S", "  10'", "  20'", "  30'", "  40'", "  50'"}},
        {"equator", {0, "N", 0, "W"},
         {"  30'", "  20'", "  10'", " 0N", "  10'", "  20'", "  30'", "  40'", "  50'"}},
    };
    for (const Case& c : cases) {
        // A new page for each case, since the labels of an earlier case would otherwise be
        // collected with these.
        Page p;
        drawSheetFigure(p.page, g, c.m, SheetMedium::screen(), "Version: 15 July 2014");
        EXPECT_EQ(latitudeLabels(p.of(PrimitiveKind::Text), g), c.labels) << c.name;
    }
}

TEST(SheetFigure, OutlinesMeridiansAndTheLongitudeConstruction)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const SheetMid m{38, "N", 122, "W"};
    Page p;
    drawSheetFigure(p.page, g, m, SheetMedium::screen(), "Version: 15 July 2014");

    const auto boxes = p.of(PrimitiveKind::Box);
    // The count stops the test before the boxes are indexed. The first is the upper square, as
    // high as the sheet is wide; the second reaches the sheet's bottom edge.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(near(boxes[0].points[1], {g.sheetRight, g.sheetTop + g.sheetWidth}));
    EXPECT_TRUE(near(boxes[1].points[1], {g.sheetRight, g.sheetBottom}));
    EXPECT_EQ(boxes[0].drawWidth, 2);

    // The meridians 30 minutes east and west run the full height, 30 minutes of
    // longitude at 38 N being 30 x cos 38 minutes of latitude from the centre.
    const double d30 = 30 * g.latMinuteLen * 0.7880108;
    // Taking the distance from the centre as an absolute value finds the east and the west
    // meridian in one pass, 30 x 0.788 = 23.64 minutes of latitude to either side. The line must
    // start at the bottom and end at the top.
    int fullHeight = 0;
    for (const PagePrimitive& l : p.of(PrimitiveKind::Line)) {
        const double x = l.points[0].x();
        if (std::fabs(std::fabs(x - g.sheetCenterX) - d30) < 1e-3 && std::fabs(l.points[0].y() - g.sheetBottom) < 1e-3
            && std::fabs(l.points[1].y() - g.sheetTop) < 1e-3)
            ++fullHeight;
    }
    EXPECT_EQ(fullHeight, 2);

    // The meridians of the construction every 10 minutes rise from the bottom edge in
    // width 2, as the outlines: at 10, 20 and 30 minutes east and west.
    for (int minutes : {-30, -20, -10, 10, 20, 30}) {
        const double x = g.sheetCenterX + minutes * g.latMinuteLen * 0.7880108;
        int found = 0;
        for (const PagePrimitive& l : p.of(PrimitiveKind::Line)) {
            // A line counts when it is vertical, starts on the bottom edge and rises more than 0.1
            // inch, which leaves out shorter strokes at the same place. At 30 minutes the
            // full-height meridian meets this too, so a count of 1 there means that no second line
            // lies on it.
            if (std::fabs(l.points[0].x() - x) < 1e-3 && std::fabs(l.points[1].x() - x) < 1e-3
                && std::fabs(l.points[0].y() - g.sheetBottom) < 1e-3 && l.points[1].y() < g.sheetBottom - 0.1) {
                ++found;
                EXPECT_EQ(l.drawWidth, 2) << minutes << " minutes";
                EXPECT_EQ(l.drawStyle, platform::DrawStyle::Solid) << minutes << " minutes";
            }
        }
        EXPECT_EQ(found, 1) << minutes << " minutes";
    }

    // The slanted lines end at the sheet's edges, half a sheet width times tan 38 up.
    const double slantY = g.sheetBottom - g.sheetWidth / 2 * std::tan(38 * kPi / 180);
    int slanted = 0;
    for (const PagePrimitive& l : p.of(PrimitiveKind::Line))
        if (near(l.points[0], {g.sheetCenterX, g.sheetBottom})
            && (near(l.points[1], {g.sheetLeft, slantY}) || near(l.points[1], {g.sheetRight, slantY})))
            ++slanted;
    EXPECT_EQ(slanted, 2);

    // Thirty pairs of arcs about the bottom of the central meridian; the dashed compass circle.
    EXPECT_EQ(p.of(PrimitiveKind::Arc).size(), 60u);
    const auto circles = p.of(PrimitiveKind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_NEAR(circles[0].radiusX, g.roseRadius, 1e-3);
    EXPECT_EQ(circles[0].drawStyle, platform::DrawStyle::Dash);

    // Longitude labels below the sheet on screen: 30' 20' 10' 122W 50' 40' 30'.
    QStringList below;
    for (const PagePrimitive& t : p.of(PrimitiveKind::Text))
        if (t.points[0].y() > g.sheetBottom)
            below << t.text;
    EXPECT_EQ(below.size(), 8);   // 122W twice, on the same place
    EXPECT_TRUE(below.contains(" 122W"));
    // East of the 122nd meridian the minutes count down from the next degree: this label is 121°
    // 50' W.
    EXPECT_TRUE(below.contains("  50'"));
}

TEST(SheetFigure, PaperPutsTheLongitudeLabelsInsideAndDrawsHeavier)
{
    const SheetGeometry g = layoutSheet(1);
    const SheetMid m{38, "N", 122, "W"};
    Page p;
    drawSheetFigure(p.page, g, m, SheetMedium::paper(), "Vers:15 July 2014 Scale: 1.00  Ref Pt:");
    // Every text on the page is checked, the version line included, not the longitude labels
    // alone.
    for (const PagePrimitive& t : p.of(PrimitiveKind::Text))
        EXPECT_LT(t.points[0].y(), g.sheetBottom) << t.text.toStdString();
    EXPECT_EQ(p.of(PrimitiveKind::Circle)[0].drawWidth, 2);
    // Extra ticks up from the bottom of the upper square: 61 places, one tick each.
    int squareTicks = 0;
    // A tick starts on the bottom edge of the upper square, goes up and is vertical; slanted lines
    // and lines going down from that edge are left out.
    for (const PagePrimitive& l : p.of(PrimitiveKind::Line))
        if (std::fabs(l.points[0].y() - (g.sheetTop + g.sheetWidth)) < 1e-4 && l.points[1].y() < l.points[0].y()
            && std::fabs(l.points[0].x() - l.points[1].x()) < 1e-6)
            ++squareTicks;
    // The pairs run from i = 0 to 30, 31 pairs or 62 lines, on 2 x 30 + 1 = 61 places.
    EXPECT_EQ(squareTicks, 62);   // the central meridian's pair at i = 0 lies twice
}

TEST(SheetItems, SymbolsAtTheirPosition)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const SheetMid m{38, "N", 122, "W"};
    const QPointF c = sheetCentre(g);
    // 38 10 N, 122 10 W: 10 minutes of latitude up and 10 of longitude (cos 38) left.
    const QPointF at(c.x() - 10 * g.latMinuteLen * 0.7880108, c.y() - 10 * g.latMinuteLen);
    struct Case {
        int symbol;
        PrimitiveKind kind;
        int count;
        bool dot;
    };
    // Symbol 9 is expected to give the same four lines without a dot as symbol 0. For symbol 5 the
    // dot is the whole symbol, so it is both the kind counted and the dot looked for.
    const Case cases[] = {
        {0, PrimitiveKind::Line, 4, false}, {1, PrimitiveKind::Circle, 1, true}, {2, PrimitiveKind::Arc, 1, true},
        {3, PrimitiveKind::Line, 4, true},  {4, PrimitiveKind::Line, 2, true},   {5, PrimitiveKind::Dot, 1, true},
        {9, PrimitiveKind::Line, 4, false},
    };
    for (const Case& k : cases) {
        Page p;
        drawPlotItem(p.page, g, m, SheetMedium::screen(), QStringLiteral("L 38 10 N, Lo 122 10 W , %1").arg(k.symbol),
                     {});
        EXPECT_EQ(p.of(k.kind).size(), std::size_t(k.count)) << k.symbol;
        const auto dots = p.of(PrimitiveKind::Dot);
        EXPECT_EQ(dots.size(), k.dot ? 1u : 0u) << k.symbol;
        // Symbols without a dot have nothing to index here; the count above has already reported a
        // missing one.
        if (!dots.empty()) {
            EXPECT_TRUE(near(dots[0].points[0], at)) << k.symbol;
        }
        if (k.symbol == 4) {
            // The inverted V: up to its apex a tickMid above the point, and down again.
            const auto l = p.of(PrimitiveKind::Line);
            EXPECT_TRUE(near(l[0].points[0], {at.x() - g.tickMid, at.y()}));
            EXPECT_TRUE(near(l[0].points[1], {at.x(), at.y() - g.tickMid}));
            EXPECT_TRUE(near(l[1].points[1], {at.x() + g.tickMid, at.y()}));
        }
    }
}

TEST(SheetItems, InterceptAndLineOfPosition)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const SheetMid m{38, "N", 122, "W"};
    const double L = g.latMinuteLen;
    const QPointF c = sheetCentre(g);
    const QPointF at(c.x() - 10 * L * 0.7880108, c.y() - 10 * L);
    const double r = std::sqrt(0.5);
    struct Case {
        const char* text;
        QPointF toward;   // unit vector of the intercept on the sheet (x right, y down)
    };
    // Azimuth 45 points up and to the right on the sheet. A turns the intercept round, so the same
    // azimuth runs down and to the left, toward 225.
    const Case cases[] = {
        {"a 5 T, z 45, L 38 10 N, Lo 122 10 W", {r, -r}},
        {"a 5 A, z 45, L 38 10 N, Lo 122 10 W", {-r, r}},
    };
    for (const Case& k : cases) {
        Page p;
        drawPlotItem(p.page, g, m, SheetMedium::screen(), k.text, {});
        const auto lines = p.of(PrimitiveKind::Line);
        // Three lines in drawing order: the dashed intercept, then the two halves of the line of
        // position from its end.
        ASSERT_EQ(lines.size(), 3u) << k.text;
        // A mile is a minute of latitude, so the intercept is 5 L long whatever its direction;
        // here that is 3.54 L in x and in y.
        const QPointF end = at + 5 * L * k.toward;
        EXPECT_TRUE(near(lines[0].points[0], at)) << k.text;
        EXPECT_TRUE(near(lines[0].points[1], end)) << k.text;
        EXPECT_EQ(lines[0].drawStyle, platform::DrawStyle::Dash);
        // 30 miles each way along 135-315, square to the azimuth.
        const QPointF across(-k.toward.y(), k.toward.x());
        for (int i = 1; i <= 2; ++i) {
            EXPECT_TRUE(near(lines[i].points[0], end)) << k.text;
            const QPointF d = lines[i].points[1] - end;
            EXPECT_NEAR(std::hypot(d.x(), d.y()), 30 * L, 1e-4);
            // With the length known to be 30 L, a projection of 30 L on the across direction means
            // that the half lies along it. The absolute value leaves open which half is drawn
            // first.
            EXPECT_NEAR(std::fabs(d.x() * across.x() + d.y() * across.y()), 30 * L, 1e-4) << k.text;
            EXPECT_EQ(lines[i].drawStyle, platform::DrawStyle::Solid);
        }
    }
}

TEST(SheetItems, PaperInterceptInNineAlternatingPieces)
{
    const SheetGeometry g = layoutSheet(1);
    const SheetMid m{38, "N", 122, "W"};
    Page p;
    drawPlotItem(p.page, g, m, SheetMedium::paper(), "a 9 T, z 90, L 38 0 N, Lo 122 0 W", {});
    const auto lines = p.of(PrimitiveKind::Line);
    // Nine pieces of the intercept and the two halves of the line of position.
    ASSERT_EQ(lines.size(), 11u);
    const QPointF c = sheetCentre(g);
    for (int k = 0; k < 9; ++k) {
        // On paper the dashes are separate strokes, black for even k and white for odd, so the
        // intercept begins and ends in black. Nine miles in nine pieces make each piece one minute
        // of latitude long, to the right for azimuth 90.
        EXPECT_EQ(lines[k].drawMode, k % 2 ? platform::DrawMode::White : platform::DrawMode::Black) << k;
        EXPECT_EQ(lines[k].drawWidth, 2);
        EXPECT_TRUE(near(lines[k].points[0], {c.x() + k * g.latMinuteLen, c.y()})) << k;
    }
    EXPECT_EQ(lines[9].drawWidth, 2);
    EXPECT_EQ(lines[9].drawStyle, platform::DrawStyle::Solid);
}

TEST(SheetItems, VectorsAndRefusedLines)
{
    // On the equator at longitude 0 the cosine is 1, so both directions have the same scale.
    const SheetGeometry g = layoutSheet(2.3f);
    const SheetMid m{0, "N", 0, "W"};
    Page p;
    QStringList said;
    const MessageSink sink = [&](const QString& t) { said << t; };
    drawPlotItems(p.page, g, m, SheetMedium::screen(),
                  {"V 10 T, z 180, L 0 0 N, Lo 0 0 W", "a 5 T, z 45, L 70 0 N, Lo 0 0 W",
                   "a 5 T, z 45, L 0 0 N, Lo 190 0 W", "L 1 0 N", "L 61 0 N, Lo 0 0 W ,  1"},
                  sink);
    // The messages come in the order of the items. The two intercept lines are refused for
    // latitude 70 and longitude 190; the line without a comma is reported and its cross still
    // drawn.
    EXPECT_EQ(said, (QStringList{"Invalid Lat:  70", "Invalid Lon:  190", "No comma: L 1 0 N"}));
    const auto lines = p.of(PrimitiveKind::Line);
    ASSERT_EQ(lines.size(), 1u + 4u);   // the vector, and the cross of the message-less "L 1 0 N"
    const QPointF c = sheetCentre(g);
    // Azimuth 180 goes straight down the sheet, 10 minutes for 10 miles.
    EXPECT_TRUE(near(lines[0].points[1], {c.x(), c.y() + 10 * g.latMinuteLen}));
    // A position beyond 60 degrees is drawn where it falls (off this sheet), unrefused.
    EXPECT_EQ(p.of(PrimitiveKind::Circle).size(), 1u);
}

TEST(SheetItems, MalformedLinesAreHarmless)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const SheetMid m{38, "N", 122, "W"};
    Page p;
    int said = 0;
    // Missing fields, bare commas, swapped parts, very long runs of commas and blanks, control
    // characters and characters outside Latin-1. Among the numbers 1e999 is too large for a
    // double, 1e308 fits a double but not a float, and nan and inf are words that a number parser
    // may accept.
    const QStringList junk = {"", "L", "a", "V", ",", ",,,,,", "L,,", "a,,", "L 1e999 0 N, Lo -1e999 1e999 W , 1e999",
                              "a 1e308 T, z 1e308, L 1 0 N, Lo 1 0 W", "V nan A, z inf, L 0 0 N, Lo 0 0 W",
                              "L \t\x01\xff, Lo , ", "a" + QString(5000, ','), "L " + QString(5000, ' ') + ", Lo ,3",
                              "a T, z, L, Lo", "Lo 5 5 W, L 5 5 N , 2", QStringLiteral("L \U0001F600, Lo \U0001F600 , \U0001F600")};
    // No figure is checked: coming through both media is the point, so one page serves for the two
    // passes.
    drawPlotItems(p.page, g, m, SheetMedium::screen(), junk, [&](const QString&) { ++said; });
    drawPlotItems(p.page, g, m, SheetMedium::paper(), junk, [&](const QString&) { ++said; });
    EXPECT_GT(said, 0);
}

// Items read once where they come in draw what lines parsed as they are drawn draw,
// messages and all, on screen and on paper, the second time round as the first.
TEST(SheetItems, TypedItemsDrawWhatParsingAgainDraws)
{
    const SheetGeometry g = layoutSheet(2.3f);
    const SheetMid m{38, "N", 122, "W"};
    // The list holds accepted items of several kinds, one line twice, and lines that are refused
    // or malformed, so that pictures and messages both have something to differ in.
    const QStringList items = {"L 38 10 N, Lo 122 10 W ,  4", "a 5 T, z 45, L 38 10 N, Lo 122 10 W",
                               "V 12 A, z 300, L 37 40 N, Lo 122 20 W", "L 37 50 N, Lo 121 50 W ,  1",
                               "L 38 5 N, Lo 122 5 W ,  3", "a 5 T, z 45, L 70 0 N, Lo 0 0 W", "L 1 0 N",
                               "L 38 10 N, Lo 122 10 W ,  4", "V nan A, z inf, L 0 0 N, Lo 0 0 W", ""};
    // Read once, before either medium is chosen: the same typed items are then drawn twice on
    // screen and twice on paper, so anything a drawing left behind in them would show in a later
    // one.
    TypedItems typed;
    for (const QString& line : items)
        typed.push_back(typedItem(line));
    for (const SheetMedium& medium : {SheetMedium::screen(), SheetMedium::paper()}) {
        // Each call draws on a surface of its own, so nothing from an earlier pass lies under the
        // picture. The flag chooses between the typed items and the text lines; all else is the
        // same.
        const auto draw = [&](bool read, QStringList& said) {
            platform::ImageSurface s(330, 420);
            s.setScaleMode(platform::ScaleMode::Inches);
            const MessageSink sink = [&](const QString& t) { said << t; };
            if (read)
                drawTypedItems(s, g, m, medium, typed, sink);
            else
                drawPlotItems(s, g, m, medium, items, sink);
            // The copy owns its pixels and outlives the surface, which ends with this call.
            return s.image().copy();
        };
        QStringList saidParsing, saidFirst, saidAgain;
        const QImage parsing = draw(false, saidParsing);
        const QImage first = draw(true, saidFirst);
        const QImage again = draw(true, saidAgain);
        // A surface never drawn on. Without this comparison three empty pictures would pass as
        // equal; the check for messages at the end does the same for the three lists.
        platform::ImageSurface blank(330, 420);
        EXPECT_FALSE(parsing == blank.image()) << "the items were drawn";
        EXPECT_TRUE(first == parsing);
        EXPECT_TRUE(again == parsing);
        EXPECT_EQ(saidFirst, saidParsing);
        EXPECT_EQ(saidAgain, saidParsing);
        EXPECT_FALSE(saidParsing.isEmpty());
    }
}
