// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include "form1_fixture.h"

using namespace form1test;

namespace {

// Checks the six pairs of text box and scroll bar that hold the same value, and the redraws that a
// change in either one causes. The enum names a pair, and three lookups turn it into its box, its
// bar and the guard flag that is up while typing moves the bar. Tables of typed texts and bar
// values drive the tests, with a new window per row because the expected numbers are counted from
// the start-up state. The later tests look at the drawn pixels and at the check boxes and star
// fields, which have no bar.
enum class P { Lat, Lon, Dec, T, Z, Ho };

platform::TextBox* boxOf(const orlinde::Form1Controls& ui, P p)
{
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a pair is added.
    switch (p) {
    case P::Lat: return ui.Lat;
    case P::Lon: return ui.lon;
    case P::Dec: return ui.Dec;
    case P::T: return ui.t;
    case P::Z: return ui.Z;
    case P::Ho: return ui.Ho;
    }
    return nullptr;
}

platform::ScrollBar* barOf(const orlinde::Form1Controls& ui, P p)
{
    switch (p) {
    case P::Lat: return ui.latScroll;
    case P::Lon: return ui.lonScroll;
    case P::Dec: return ui.decScroll;
    case P::T: return ui.tscroll;
    case P::Z: return ui.zscroll;
    case P::Ho: return ui.HScroll;
    }
    return nullptr;
}

bool flagOf(const orlinde::Form1State& st, P p)
{
    switch (p) {
    case P::Lat: return st.latFromText;
    case P::Lon: return st.lonFromText;
    case P::Dec: return st.decFromText;
    case P::T: return st.tFromText;
    case P::Z: return st.zFromText;
    case P::Ho: return st.hoFromText;
    }
    // True rather than false: a pair missing from the switch then fails the check that the guard
    // is down after typing.
    return true;
}

struct TypedRow {
    P pair;
    const char* text;
    int bar;        // value of the bar afterwards
    int redraws;    // redraws the typing caused
};

// Typing starts from the start-up state (bars 52, 58, 110, 300, 30, 70). The text
// always stays as typed; the bar moves only to a new in-range value.
const TypedRow typedRows[] = {
    {P::Lat, "38.2N", 52, 0},   // rounds to the bar's value: no event, no redraw
    {P::Lat, "37.5N", 52, 0},   // 52.5 to the even 52
    {P::Lat, "38.6N", 51, 1},
    {P::Lat, "38n", 52, 0},
    {P::Lat, "38", 128, 1},     // no letter: south
    {P::Lat, "abc", 90, 1},     // no number: 0 S
    {P::Lat, "100N", 52, 0},    // outside the bar: left alone
    {P::Lat, "1e10N", 52, 0},
    {P::Lat, "1e400N", 52, 0},
    {P::Lon, "122.4W", 58, 0},
    {P::Lon, "10E", 190, 1},
    {P::Lon, "200W", 58, 0},
    {P::Dec, "20", 110, 0},     // no letter: south, as before
    {P::Dec, "20N", 70, 1},
    {P::Dec, "", 90, 1},
    {P::T, "60", 300, 0},       // no letter: east
    {P::T, "60W", 60, 1},
    {P::T, "060.3E", 300, 0},
    {P::T, "xyz", 360, 1},
    {P::T, "400W", 300, 0},
    {P::Z, "30.4", 30, 0},
    {P::Z, "45", 45, 1},
    {P::Z, "400", 30, 0},
    {P::Z, "-10", 30, 0},
    {P::Z, "1e10", 30, 0},
    {P::Z, "", 0, 1},
    {P::Ho, "20.2", 70, 0},
    {P::Ho, "-90", 180, 1},
    {P::Ho, "95", 70, 0},
};

TEST(Form1Fields, TypingMovesTheBarUnderItsGuard)
{
    for (const TypedRow& row : typedRows) {
        Window w;
        const auto& ui = w.ui();
        platform::TextBox* box = boxOf(ui, row.pair);
        platform::ScrollBar* bar = barOf(ui, row.pair);
        const QString typed = QString::fromLatin1(row.text);
        const QString caption = ui.distance->caption();

        // The guard is up while the bar's handler runs from inside the text's.
        bool flagInside = false;
        // Runs during the bar's change signal, while setText has not yet returned, so it sees the
        // flag as the window's own handler does.
        QObject::connect(bar, &platform::ScrollBar::change, &w.f(),
                         [&] { flagInside = flagOf(w.f().state(), row.pair); });
        const int before = w.f().redrawCount();
        box->setText(typed);

        SCOPED_TRACE(box->objectName().toStdString() + " typed \"" + row.text + "\"");
        EXPECT_EQ(bar->value(), row.bar);
        // The text must survive even when the bar moves, since a bar that wrote back would turn
        // 38.6N into 39N.
        EXPECT_EQ(box->text().toStdString(), row.text);
        EXPECT_EQ(w.f().redrawCount() - before, row.redraws);
        EXPECT_FALSE(flagOf(w.f().state(), row.pair));
        // Without a redraw the bar did not move, so its signal never set flagInside and there is
        // nothing to check.
        if (row.redraws > 0) {
            EXPECT_TRUE(flagInside);
        }
        // Only the altitude moves the distance caption, typed or scrolled alike.
        if (row.pair != P::Ho) {
            EXPECT_EQ(ui.distance->caption(), caption);
        }
    }
}

struct BarRow {
    P pair;
    int value;
    const char* text;
};

// The rows cover the ends and the zero crossings, where the letter is easy to get wrong. Latitude
// is 90 minus the value, so 60 gives 30N and 90 gives 0S. For t, values up to 180 are west and
// larger ones are counted back from 360 as east, so 360 gives 0E.
const BarRow barRows[] = {
    {P::Lat, 90, "0S"},   {P::Lat, 0, "90N"},    {P::Lat, 180, "90S"},  {P::Lat, 60, "30N"},
    {P::Lon, 180, "0E"},  {P::Lon, 0, "180W"},   {P::Lon, 360, "180E"},
    {P::Dec, 90, "0S"},   {P::Dec, 0, "90N"},
    {P::T, 180, "180W"},  {P::T, 0, "0W"},       {P::T, 360, "0E"},     {P::T, 90, "90W"},
    {P::Z, 0, "0"},       {P::Z, 360, "360"},
    {P::Ho, 180, "-90"},  {P::Ho, 0, "90"},
};

TEST(Form1Fields, MovingTheBarWritesTheText)
{
    for (const BarRow& row : barRows) {
        Window w;
        platform::ScrollBar* bar = barOf(w.ui(), row.pair);
        const int before = w.f().redrawCount();
        ASSERT_TRUE(bar->setValue(row.value));
        SCOPED_TRACE(bar->objectName().toStdString() + " at " + std::to_string(row.value));
        EXPECT_EQ(boxOf(w.ui(), row.pair)->text().toStdString(), row.text);
        EXPECT_EQ(bar->value(), row.value);   // the text maps back: no second bar event
        // Writing the text runs the text's handler in turn; a second redraw here would mean that
        // it had moved the bar again.
        EXPECT_EQ(w.f().redrawCount() - before, 1);
    }
}

TEST(Form1Fields, AltitudeBarWritesTheDistance)
{
    const struct {
        // The caption is the bar's value times 60: 180 gives 10800 and 60 gives 3600.
        int value;
        const char* caption;
    } rows[] = {{180, "Dist: 10800 nm"}, {0, "Dist: 0 nm"}, {60, "Dist: 3600 nm"}};
    for (const auto& row : rows) {
        Window w;
        w.ui().HScroll->setValue(row.value);
        EXPECT_EQ(w.ui().distance->caption().toStdString(), row.caption) << row.value;
    }
}

TEST(Form1Fields, TypedAltitudeWritesTheDistance)
{
    // The distance comes from the text, not the rounded bar: 20.5 gives 69.5 x 60 = 4170. A text
    // without a number reads as 0, which gives 90 x 60 = 5400.
    const struct {
        const char* ho;
        const char* caption;
    } rows[] = {{"20.5", "Dist: 4170 nm"}, {"20", "Dist: 4200 nm"}, {"-10", "Dist: 6000 nm"},
                {"abc", "Dist: 5400 nm"}};
    for (const auto& row : rows) {
        Window w;
        w.ui().Ho->setText(QString::fromLatin1(row.ho));
        EXPECT_EQ(w.ui().distance->caption().toStdString(), row.caption) << row.ho;
    }
}

TEST(Form1Fields, FractionalTextIsDrawnAtTheNextRedraw)
{
    Window w;
    const QImage start = w.image();
    w.ui().Lat->setText(QStringLiteral("38.4N"));
    EXPECT_EQ(w.image(), start) << "a text that keeps the bar's value redraws nothing";
    // Ticking and unticking causes two redraws and restores the setting, so any difference in the
    // image comes from the typed latitude.
    w.ui().hideEquator->setValue(platform::CheckValue::Checked);
    w.ui().hideEquator->setValue(platform::CheckValue::Unchecked);
    EXPECT_NE(w.image(), start) << "the next redraw draws 38.4, not the bar's 38";
    EXPECT_EQ(w.ui().latScroll->value(), 52);
}

TEST(Form1Fields, OutOfRangeTextIsDrawnFromTheText)
{
    Window w;
    w.ui().Lat->setText(QStringLiteral("100N"));
    EXPECT_EQ(w.ui().latScroll->value(), 52);
    // Needed because the bar did not move, so typing alone redrew nothing.
    w.f().redrawDiagram();
    // A latitude of 100 N puts Pn 10 degrees past Z, towards S.
    EXPECT_TRUE(w.near(w.fromNorth(100, 0.8), 1.5, isBlue));
    // 38 is where Pn would be if the drawing used the bar instead of the text.
    EXPECT_FALSE(w.near(w.fromNorth(38, 0.8), 1.5, isBlue));

    // Absurd values in every field draw what they can and raise nothing.
    for (auto* box : {w.ui().Z, w.ui().Ho, w.ui().t, w.ui().Dec, w.ui().Lat}) {
        // 1e400 is too large for a double and 1e-400 too small, so the number parser's limits are
        // met as well as huge finite values.
        for (const char* text : {"1e10", "-1e10", "1e400", "-1e400", "1e-400"}) {
            box->setText(QString::fromLatin1(text));
            w.f().redrawDiagram();
        }
        // Puts the field back to a plain value, so that each field is tried on its own and the
        // last check starts from a drawable state.
        box->setText(QStringLiteral("0"));
    }
    // Texts without numbers read 0: latitude 0 puts Pn on N.
    w.ui().Lat->setText(QStringLiteral("north"));
    EXPECT_EQ(w.ui().latScroll->value(), 90);
    EXPECT_TRUE(w.near(w.fromNorth(0, 0.7), 1.5, isBlue));
}

TEST(Form1Fields, HidingBothLeavesTheDiscAlone)
{
    Window w;
    w.ui().hideHorizon->setValue(platform::CheckValue::Checked);
    w.ui().hideEquator->setValue(platform::CheckValue::Checked);
    const QPointF c = w.centre();
    const double r = w.radius();
    const QImage& img = w.image();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgb p = w.at(x, y);
            if (isWhite(p) || isGround(p))
                continue;
            const double d = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y());
            // Whatever is neither disc nor ground must lie within 1.5 pixels of the outline,
            // measured from the pixel's centre.
            ASSERT_NEAR(d, r, 1.5) << "ink away from the outline at " << x << "," << y;
            ASSERT_FALSE(isRed(p) || isBlue(p)) << x << "," << y;
        }
    }
    // The scan also accepts the ground colour, so it would not notice a disc that was never
    // filled.
    EXPECT_TRUE(isWhite(w.at(int(c.x()), int(c.y()))));
}

TEST(Form1Fields, CheckBoxesAndInputsRedraw)
{
    Window w;
    const auto& ui = w.ui();
    int before = w.f().redrawCount();
    for (platform::CheckBox* box : {ui.hideEquator, ui.hideHorizon, ui.drawVertConstruct,
                                    ui.drawHrConstruct, ui.drawEllipse}) {
        box->setValue(platform::CheckValue::Checked);
        EXPECT_EQ(w.f().redrawCount() - before, 1) << box->objectName().toStdString();
        // The boxes stay ticked, so the count is taken afresh to give each one exactly one redraw.
        before = w.f().redrawCount();
    }
    ui.SHA->setText(QStringLiteral("100"));
    ui.UT->setText(QStringLiteral("12:00:00"));
    EXPECT_EQ(w.f().redrawCount() - before, 2);
}

TEST(Form1Fields, BodyShowsShaForStars)
{
    // Names are matched with their case: "Sun" is no star, while "sun" is not recognised and
    // counts as one.
    const struct {
        const char* name;
        bool star;
    } rows[] = {{"sun", true}, {"Sun", false}, {"Vega", true}, {"Saturn", false},
                {"saturn", true}, {"", true}, {"Moon", false}};
    // One window serves all rows. Neighbouring names differ, so each setText is a real change and
    // redraws once.
    Window w;
    const auto& ui = w.ui();
    for (const auto& row : rows) {
        const int before = w.f().redrawCount();
        ui.body->setText(QString::fromLatin1(row.name));
        EXPECT_EQ(w.f().isStar(), row.star) << row.name;
        EXPECT_EQ(!ui.SHA->isHidden(), row.star) << row.name;
        EXPECT_EQ(!ui.shaLabel->isHidden(), row.star) << row.name;
        EXPECT_EQ(w.f().redrawCount() - before, 1) << row.name;
    }
    // Picking a row of the list runs the same handler.
    ui.body->setListIndex(3);   // Mars
    EXPECT_TRUE(ui.SHA->isHidden());
    ui.body->setListIndex(10);  // Aldebaran
    EXPECT_FALSE(ui.SHA->isHidden());
}

} // namespace
