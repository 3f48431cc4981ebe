// SPDX-License-Identifier: GPL-3.0-or-later
// The time diagram in the window, on the drawn image.
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <QEvent>
#include <QImage>
#include "suite/formzoom.h"
#include "form1_fixture.h"
#include "sphere/bodysymbols.h"

using namespace form1test;

namespace {

struct TimeWindow : Window {
    TimeWindow()
    {
        ui().display->press();
        EXPECT_EQ(ui().display->caption(), QStringLiteral("Time"));
    }
    // The point at f radii in the direction of angle a (0 up, counter-clockwise positive).
    QPointF hand(double a, double f) const
    {
        return centre() + QPointF(-f * radius() * std::sin(radians(a)), -f * radius() * std::cos(radians(a)));
    }
    bool handAt(double a) const
    {
        // Between the ticks and the centre, where no other figure lies.
        return near(hand(a, 0.6), 1.0, isBlack) && near(hand(a, 0.8), 1.0, isBlack);
    }
};

TEST(Form1Time, HandsOfTheStartValues)
{
    TimeWindow w;   // 122W, 060E, no body (a star), SHA empty, UT not a time
    const QPointF c = w.centre();
    const double r = w.radius();
    // The worked positions of the hands' ends: G at (cx + 0.848R, cy + 0.530R), the body
    // at (cx + 0.866R, cy - 0.5R).
    for (double f : {0.5, 0.85}) {
        EXPECT_TRUE(w.near(c + QPointF(0.848 * f * r, 0.530 * f * r), 1.0, isBlack)) << "G at " << f;
        EXPECT_TRUE(w.near(c + QPointF(0.866 * f * r, -0.5 * f * r), 1.0, isBlack)) << "body at " << f;
    }
    EXPECT_TRUE(w.handAt(0)) << "M, and the Sun straight up while UT is not a time";
    EXPECT_FALSE(w.handAt(-30));
    // g: the dotted lower branch of Greenwich, opposite G.
    EXPECT_TRUE(w.near(w.hand(58, 0.6), 3.0, isBlack));
}

TEST(Form1Time, SunFromUniversalTime)
{
    TimeWindow w;
    w.ui().body->setText(QStringLiteral("Moon"));
    w.ui().UT->setText(QStringLiteral("18:00:00"));
    EXPECT_TRUE(w.handAt(328)) << "-122 + 270 + 180";

    // UT 12:00:00 at 000E puts the Sun straight up; at 122W on G.
    w.ui().UT->setText(QStringLiteral("12:00:00"));
    EXPECT_TRUE(w.handAt(-122));
    w.ui().lon->setText(QStringLiteral("0E"));
    EXPECT_TRUE(w.handAt(360));
}

TEST(Form1Time, WhichHandsForWhichBody)
{
    const struct {
        const char* body;
        bool aries;   // hand at tW - SHA = -60 - 80
        bool sun;     // hand from UT at 328
    } rows[] = {{"Vega", true, true}, {"", true, true}, {"sun", true, true},
                {"Sun", false, false}, {"Venus", false, true}, {"Moon", false, true}};
    for (const auto& row : rows) {
        TimeWindow w;
        w.ui().SHA->setText(QStringLiteral("80"));
        w.ui().UT->setText(QStringLiteral("18:00:00"));
        w.ui().body->setText(QString::fromLatin1(row.body));
        SCOPED_TRACE(row.body);
        EXPECT_TRUE(w.handAt(-60)) << "the body";
        EXPECT_EQ(w.handAt(-140), row.aries);
        EXPECT_EQ(w.handAt(328), row.sun);
    }
}

TEST(Form1Time, LocalHourAngleDrawsTheSameHand)
{
    TimeWindow w;
    const QImage meridianAngle = w.image();
    w.ui().LHA->setValue(platform::CheckValue::Checked);
    ASSERT_EQ(w.ui().t->text(), QStringLiteral("300"));
    w.f().redrawDiagram();
    EXPECT_EQ(w.image(), meridianAngle);
    // A bare number is east only while the box is clear.
    w.ui().LHA->setValue(platform::CheckValue::Unchecked);
    w.ui().t->setText(QStringLiteral("60"));
    w.f().redrawDiagram();
    EXPECT_EQ(w.image(), meridianAngle);
}

TEST(Form1Time, SymbolsAreReadFromBoxesNeverShown)
{
    TimeWindow w;
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            shows += e->type() == QEvent::Show;
            return false;
        }
    } counter;
    w.ui().symbol.forEach([&](int, platform::PictureBox* box) { box->installEventFilter(&counter); });
    for (const char* body : {"Sun", "Moon", "Venus", "Mars", "Jupiter", "Saturn", "Vega"})
        w.ui().body->setText(QString::fromLatin1(body));
    EXPECT_EQ(counter.shows, 0);
    w.ui().symbol.forEach([&](int k, platform::PictureBox* box) {
        EXPECT_TRUE(box->isHidden()) << k;
        EXPECT_EQ(box->size(), sphere::bodySymbolPicture(k).size()) << k;
    });
    EXPECT_EQ(w.ui().pic->surface().scaleMode(), platform::ScaleMode::Twips);

    // The Venus symbol stands beyond the body hand's end: 1.75 X out, centred there.
    w.ui().body->setText(QStringLiteral("Venus"));
    const auto& s = w.ui().pic->surface();
    const double wX = s.textWidth(QStringLiteral("X")) / 15, hX = s.textHeight(QStringLiteral("X")) / 15;
    const double a = radians(-60);
    const QPointF at = w.centre() + QPointF(-(w.radius() + 1.75 * wX) * std::sin(a), -(w.radius() + 1.75 * hX) * std::cos(a));
    int black = 0;
    for (int y = -8; y < 8; ++y)
        for (int x = -8; x < 8; ++x)
            black += isBlack(w.at(int(at.x()) + x, int(at.y()) + y));
    EXPECT_GT(black, 20);
}

// Where the whole picture stands in the image, its light grey left out (the drawing
// leaves those pixels as they were); none when it is not there whole.
std::optional<QPoint> findWhole(const QImage& image, const QImage& picture)
{
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const QImage pic = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + pic.height() <= img.height(); ++y)
        for (int x = 0; x + pic.width() <= img.width(); ++x) {
            bool same = true;
            for (int j = 0; same && j < pic.height(); ++j)
                for (int i = 0; same && i < pic.width(); ++i) {
                    const QRgb p = pic.pixel(i, j);
                    same = p == qRgb(192, 192, 192) || p == img.pixel(x + i, y + j);
                }
            if (same)
                return QPoint(x, y);
        }
    return std::nullopt;
}

// The Sun straight up (UT not yet a time) stands two "X" heights above the circle,
// beyond the picture's top: its symbol shows whole, at the top, beside the M it would
// otherwise hide, at the zooms where its pixels are whole squares of the image's.
TEST(Form1Time, TheSunStraightUpShowsWholeAtThePicturesTop)
{
    TimeWindow w;
    const QImage sun = sphere::bodySymbolPicture(0);
    for (const int step : {100, 200, 300}) {
        SCOPED_TRACE(step);
        w.f().zoom()->setZoomPercent(step);
        const double ratio = w.ui().pic->pixelRatio();
        const QImage& image = w.image();
        const QImage sunAtZoom = sun.scaled(sun.size() * int(std::lround(ratio)));
        const std::optional<QPoint> at = findWhole(image, sunAtZoom);
        ASSERT_TRUE(at.has_value()) << "the Sun's symbol is cut";
        EXPECT_LE(at->y(), 2 * ratio) << "moved in no further than the picture's top";
        // M's box: its top-left 1.5 "X" heights above the circle on the meridian.
        const auto& s = w.ui().pic->surface();
        const double hX = s.textHeight(QStringLiteral("X")) / 15;
        const QRectF m(w.centre().x(), w.centre().y() - w.radius() - 1.5 * hX, s.textWidth(QStringLiteral("M")) / 15,
                       s.textHeight(QStringLiteral("M")) / 15);
        const QRectF sunBox(QPointF(*at) / ratio, QSizeF(sun.size()));
        EXPECT_FALSE(sunBox.intersects(m)) << "the Sun hides M";
        EXPECT_LE(std::abs(sunBox.center().x() - w.centre().x()), sun.width()) << "beside M, at the meridian's end";
    }
    w.f().zoom()->setZoomPercent(100);
}

TEST(Form1Time, OtherInputsDoNotTouchIt)
{
    TimeWindow w;
    const QImage before = w.image();
    for (platform::CheckBox* box : {w.ui().hideHorizon, w.ui().hideEquator, w.ui().drawEllipse,
                                    w.ui().drawHrConstruct, w.ui().drawVertConstruct})
        box->setValue(platform::CheckValue::Checked);
    w.ui().Lat->setText(QStringLiteral("10S"));
    w.ui().Z->setText(QStringLiteral("200"));
    EXPECT_EQ(w.image(), before);
}

} // namespace
