// SPDX-License-Identifier: GPL-3.0-or-later
// Show on Diagram on the drawn diagram: the computed triangle goes into the diagram
// window's boxes, and each of the four circles then passes through the one point where
// the body projects. The point is worked from the worked example's figures of the Sun sight
// (Hc 24° 14.1', Zn 205.2°), independently of the window: on the plane of the meridian
// the body stands cos Hc · cos Zn radii towards N and sin Hc radii above the horizon.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include "sight_fixture.h"
#include "sphere/angletext.h"

using sighttest::SightBench;
using namespace form1test;

namespace {

constexpr double hcDegrees = 24.0 + 14.1 / 60.0;
constexpr double znDegrees = 205.2;

QPointF bodyPoint(const Window& w)
{
    return w.centre() + QPointF(-w.radius() * std::cos(radians(hcDegrees)) * std::cos(radians(znDegrees)),
                                -w.radius() * std::sin(radians(hcDegrees)));
}

// A box's number moved by `by` degrees, its letter kept.
void moveBox(platform::TextBox* box, double by)
{
    QString text = box->text();
    QString letter;
    if (!text.isEmpty() && text.back().isLetter()) {
        letter = text.back();
        text.chop(1);
    }
    box->setText(QString::number(text.toDouble() + by, 'f', 2) + letter);
}

// Whether a circle's ink lies within 1.5 pixels of the body's point with the box(es) moved by 10°
// and the other pair of circles hidden; the boxes are put back after.
bool inkAtBody(SightBench& b, bool horizonPair, std::initializer_list<platform::TextBox*> moved)
{
    b.ui().hideEquator->setValue(horizonPair ? platform::CheckValue::Checked : platform::CheckValue::Unchecked);
    b.ui().hideHorizon->setValue(horizonPair ? platform::CheckValue::Unchecked : platform::CheckValue::Checked);
    std::vector<QString> kept;
    for (platform::TextBox* box : moved) {
        kept.push_back(box->text());
        moveBox(box, 10.0);
    }
    b.f().redrawDiagram();
    // The hour circle is drawn in black, the other three in red; no line of the frame
    // comes near this point.
    const bool ink = b.near(bodyPoint(b), 1.5, [](Rgb c) { return isRed(c) || isBlack(c); });
    std::size_t k = 0;
    for (platform::TextBox* box : moved)
        box->setText(kept[k++]);
    b.f().redrawDiagram();
    return ink;
}

TEST(SightDiagram, ShowOnDiagramMakesTheTwoCrossingsMeet)
{
    const struct {
        const char* name;
        int modePresses;   // the mode shown before: meridian, time, great circle
        bool lha;
        const char* t;
    } rows[] = {
        {"from the meridian mode, t", 0, false, "25.00W"},
        {"from the time diagram, LHA", 1, true, "25.00"},
        {"from the great-circle view, t", 2, false, "25.00W"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SightBench b(false);   // without an Hs
        for (int k = 0; k < row.modePresses; ++k)
            b.ui().display->press();
        if (row.lha)
            b.ui().LHA->setValue(platform::CheckValue::Checked);
        b.s().sightFill->press();
        EXPECT_EQ(b.beeps, 0);
        EXPECT_EQ(b.ui().display->caption(), QStringLiteral("Meridian"));
        EXPECT_EQ(b.f().windowTitle(), QStringLiteral("Meridian Diagram"));
        // Dec S 23 25.8 and LHA 25 00.0 in the boxes' own notation.
        EXPECT_EQ(b.ui().Dec->text(), QStringLiteral("23.43S"));
        EXPECT_EQ(b.ui().t->text(), QString::fromLatin1(row.t));
        EXPECT_NEAR(sphere::angleValue(b.ui().Z->text()), znDegrees, 0.05);
        EXPECT_NEAR(sphere::angleValue(b.ui().Ho->text()), hcDegrees, 0.05);
        // The student's check reads no difference now, in either box.
        EXPECT_EQ(b.text(&orlinde::SightControls::sightZnDiff), QStringLiteral("+0.0"));
        EXPECT_EQ(b.text(&orlinde::SightControls::sightHoDiff), QStringLiteral("+0.0"));

        // Each circle through the body's point: the vertical circle with the altitude
        // moved away, the parallel of altitude with the azimuth moved, and so on.
        EXPECT_TRUE(inkAtBody(b, true, {b.ui().Ho})) << "vertical circle";
        EXPECT_TRUE(inkAtBody(b, true, {b.ui().Z})) << "parallel of altitude";
        EXPECT_TRUE(inkAtBody(b, false, {b.ui().Dec})) << "hour circle";
        EXPECT_TRUE(inkAtBody(b, false, {b.ui().t})) << "parallel of declination";
        // The check can fail: with both of a pair moved no circle is left there.
        EXPECT_FALSE(inkAtBody(b, true, {b.ui().Ho, b.ui().Z}));
        EXPECT_FALSE(inkAtBody(b, false, {b.ui().Dec, b.ui().t}));
    }
}

// The worked Sun sight's LHA is 25° 00.0' from 24.3926E, so its GHA is 0.6074°: from
// 25.6074W the LHA is 335°, from 160.1074W 200.5°, meridian angles of 25° and 159.5° east.
TEST(SightDiagram, ShowOnDiagramWithAnEastMeridianAngle)
{
    const struct {
        const char* lon;
        const char* lha;
        const char* t;
    } rows[] = {
        {"25.6074W", "335 00.0", "25.00E"},
        {"160.1074W", "200 30.0", "159.50E"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lon);
        SightBench b(false);
        b.ui().lon->setText(QString::fromLatin1(row.lon));
        EXPECT_EQ(b.text(&orlinde::SightControls::sightLha).toStdString(), row.lha);
        b.s().sightFill->press();
        EXPECT_EQ(b.beeps, 0);
        EXPECT_EQ(b.ui().t->text().toStdString(), row.t);
        EXPECT_EQ(b.text(&orlinde::SightControls::sightZnDiff), QStringLiteral("+0.0"));
        EXPECT_EQ(b.text(&orlinde::SightControls::sightHoDiff), QStringLiteral("+0.0"));
    }
}

TEST(SightDiagram, AStarsShaGoesIntoTheShaBox)
{
    SightBench b(false);
    b.ui().body->setText(QStringLiteral("Sirius"));
    b.s().sightFill->press();
    EXPECT_EQ(b.ui().SHA->text(), QStringLiteral("258.41"));   // 258° 24.5'
    EXPECT_EQ(b.ui().Dec->text(), QStringLiteral("16.75S"));   // S 16° 45.2'
}

} // namespace

namespace {

// A star named in the Body box brings its SHA, whether picked or typed whole in any letter
// case; a name half typed leaves the box alone. Sirius on 2026-12-20: SHA 258° 24.5'
// (tests/almanac/reference.tsv), 258.41 in the box's notation.
TEST(SightDiagram, AStarNamedInTheBodyBoxBringsItsSha)
{
    const struct {
        const char* name;
        std::function<void(SightBench&)> name_it;
        const char* sha;
    } rows[] = {
        {"typed", [](SightBench& b) { b.ui().body->setText(QStringLiteral("Sirius")); }, "258.41"},
        {"typed in capitals", [](SightBench& b) { b.ui().body->setText(QStringLiteral("SIRIUS")); }, "258.41"},
        {"typed in small letters", [](SightBench& b) { b.ui().body->setText(QStringLiteral("sirius")); }, "258.41"},
        {"picked", [](SightBench& b) { b.ui().body->setListIndex(b.ui().body->findText(QStringLiteral("Sirius"))); },
         "258.41"},
        {"half typed", [](SightBench& b) { b.ui().body->setText(QStringLiteral("Siri")); }, "357.61"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SightBench b(false);
        b.ui().SHA->setText(QStringLiteral("357.61"));   // the star before's
        row.name_it(b);
        EXPECT_EQ(b.ui().SHA->text().toStdString(), row.sha);
    }
}

} // namespace
