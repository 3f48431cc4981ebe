// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram window's inputs: one change signal per change, by itself and under every
// way the window edits it, the numbers read from the texts, and a change made outside
// the fields shown in them and drawn.
#include <functional>
#include <gtest/gtest.h>
#include <QSignalBlocker>
#include <QSignalSpy>
#include "form1_fixture.h"
#include "orlinde/diagraminputs.h"

using namespace form1test;
using orlinde::DiagramInputs;
using orlinde::DisplayMode;
using orlinde::InputCheck;
using orlinde::InputText;

namespace {

TEST(DiagramInputs, OneSignalPerChangeAndNoneForTheSameValue)
{
    // One object serves the whole table, so the rows depend on their order: a "same" row repeats
    // the value set just before it, and the last row counts on Dec still being 20S.
    DiagramInputs in;
    QSignalSpy spy(&in, &DiagramInputs::changed);
    const struct {
        const char* name;
        std::function<bool(DiagramInputs&)> set;
        // Signals expected from the row. It also gives the expected return value: true when the
        // number is above 0.
        int emitted;
    } rows[] = {
        {"text", [](DiagramInputs& d) { return d.setText(InputText::Lat, QStringLiteral("38N")); }, 1},
        {"same text", [](DiagramInputs& d) { return d.setText(InputText::Lat, QStringLiteral("38N")); }, 0},
        {"check", [](DiagramInputs& d) { return d.setChecked(InputCheck::HideEquator, true); }, 1},
        {"same check", [](DiagramInputs& d) { return d.setChecked(InputCheck::HideEquator, true); }, 0},
        {"LHA", [](DiagramInputs& d) { return d.setLhaMode(true); }, 1},
        {"mode", [](DiagramInputs& d) { return d.setDisplayMode(DisplayMode::Time); }, 1},
        {"same mode", [](DiagramInputs& d) { return d.setDisplayMode(DisplayMode::Time); }, 0},
        {"several in one edit",
         [](DiagramInputs& d) {
             // The edit holds the signal back until it goes out of scope, so Dec, T and the mode
             // arrive as one change.
             const DiagramInputs::Edit edit(d);
             d.setText(InputText::Dec, QStringLiteral("20S"));
             {
                 // The inner edit must end silently while the outer one is open. If it signalled
                 // here, the mode change below would bring the count to 2.
                 const DiagramInputs::Edit inner(d);
                 d.setText(InputText::T, QStringLiteral("060E"));
             }
             d.setDisplayMode(DisplayMode::Meridian);
             // Stated by hand, since the setters' results are dropped here; it has to agree with
             // the one signal expected.
             return true;
         },
         1},
        {"an edit that changes nothing",
         [](DiagramInputs& d) {
             const DiagramInputs::Edit edit(d);
             // Dec was left at 20S by the row above, so the edit closes with nothing to report.
             d.setText(InputText::Dec, QStringLiteral("20S"));
             return false;
         },
         0},
    };
    for (const auto& row : rows) {
        spy.clear();
        // A row's edit objects are destroyed before its function returns, so their signal is
        // already in the spy when it is counted.
        const bool changed = row.set(in);
        EXPECT_EQ(spy.count(), row.emitted) << row.name;
        EXPECT_EQ(changed, row.emitted > 0) << row.name;
    }
}

TEST(DiagramInputs, NumbersAreReadFromTheTextsAtTheChange)
{
    // Texts without a number read 0; a letterless latitude is south, a letterless t
    // east, unless it is a local hour angle.
    const struct {
        const char* lat;
        const char* t;
        bool lha;
        float latitude;
        // Measured westward, while tW keeps a sign with east negative: 060E gives 360 - 60 = 300
        // here and -60 there, and 045W gives 45 in both. An empty t gives 360, not 0. As a local
        // hour angle, 300 stands unchanged in both.
        float westHourAngle;
        float tW;
    } rows[] = {
        {"38N", "060E", false, 38.0f, 300.0f, -60.0f},
        {"38", "60", false, -38.0f, 300.0f, -60.0f},
        {"abc", "", false, -0.0f, 360.0f, -0.0f},
        {"20.5n", "045W", false, 20.5f, 45.0f, 45.0f},
        {"38N", "300", true, 38.0f, 300.0f, 300.0f},
    };
    for (const auto& row : rows) {
        DiagramInputs in;
        // Set before the texts, so that T is already taken as a local hour angle, or not, when it
        // is read.
        in.setLhaMode(row.lha);
        in.setText(InputText::Lat, QString::fromLatin1(row.lat));
        in.setText(InputText::T, QString::fromLatin1(row.t));
        SCOPED_TRACE(std::string(row.lat) + " / " + row.t);
        // The comparison takes -0 and 0 as equal, so the "abc" row checks the value and not its
        // sign.
        EXPECT_FLOAT_EQ(in.latitude(), row.latitude);
        EXPECT_FLOAT_EQ(in.westHourAngle(), row.westHourAngle);
        EXPECT_FLOAT_EQ(in.time().tW, row.tW);
    }
    DiagramInputs in;
    in.setText(InputText::Body, QStringLiteral("Sun"));
    in.setText(InputText::Ut, QStringLiteral("12:30"));
    EXPECT_FALSE(in.isStar());
    // An ASSERT, because the next line dereferences the optional; 12:30 is then 12 + 30/60 = 12.5
    // hours.
    ASSERT_TRUE(in.time().utHours);
    EXPECT_DOUBLE_EQ(*in.time().utHours, 12.5);
    in.setText(InputText::Body, QStringLiteral("sun"));
    EXPECT_TRUE(in.isStar()) << "the names are compared case and all";
}

// Each way the window edits its inputs changes them once.
TEST(DiagramInputs, EveryEditOfTheWindowSignalsOnce)
{
    // The bars here run against the degrees: the declination bar at 70 gives 90 - 70 = 20N, the
    // altitude bar at 60 gives 30. The latitude bar stands at 52 for 38N, and 38.2N leaves it
    // there, so that row shows a change the bar alone would miss.
    const struct {
        const char* name;
        std::function<void(Window&)> edit;
        // Asks the inputs and not the widgets, so a signal that came without the right value fails
        // too. The LHA row checks both the mode and the rewritten T, which together may signal
        // once.
        std::function<bool(const DiagramInputs&)> holds;
    } rows[] = {
        {"typed", [](Window& w) { w.ui().Lat->setText(QStringLiteral("39N")); },
         [](const DiagramInputs& in) { return in.latitude() == 39.0f; }},
        {"typed, bar unmoved", [](Window& w) { w.ui().Lat->setText(QStringLiteral("38.2N")); },
         [](const DiagramInputs& in) { return in.latitude() == 38.2f; }},
        {"bar", [](Window& w) { w.ui().decScroll->setValue(70); },
         [](const DiagramInputs& in) { return in.text(InputText::Dec) == QLatin1String("20N"); }},
        {"altitude bar", [](Window& w) { w.ui().HScroll->setValue(60); },
         [](const DiagramInputs& in) { return in.altitude() == 30.0f; }},
        {"mouse", [](Window& w) {
             const auto& st = w.f().state();
             // Equal offsets on both axes put the pointer on a diagonal through the diagram's
             // center, hence 045.
             w.f().picMouseMove(Qt::NoButton, Qt::ShiftModifier, st.diagCenterX - 500, st.diagCenterY - 500);
         },
         [](const DiagramInputs& in) { return in.text(InputText::Z) == QLatin1String("045"); }},
        {"check box", [](Window& w) { w.ui().drawEllipse->setValue(platform::CheckValue::Checked); },
         [](const DiagramInputs& in) { return in.checked(InputCheck::Ellipse); }},
        {"LHA box", [](Window& w) { w.ui().LHA->setValue(platform::CheckValue::Checked); },
         [](const DiagramInputs& in) { return in.lhaMode() && in.text(InputText::T) == QLatin1String("300"); }},
        {"body list", [](Window& w) { w.ui().body->setListIndex(3); },
         [](const DiagramInputs& in) { return in.text(InputText::Body) == QLatin1String("Mars") && !in.isStar(); }},
        {"body typed", [](Window& w) { w.ui().body->setText(QStringLiteral("Vega")); },
         [](const DiagramInputs& in) { return in.text(InputText::Body) == QLatin1String("Vega"); }},
        {"UT", [](Window& w) { w.ui().UT->setText(QStringLiteral("18:00:00")); },
         [](const DiagramInputs& in) { return in.time().utHours == 18.0; }},
        {"SHA", [](Window& w) { w.ui().SHA->setText(QStringLiteral("80")); },
         [](const DiagramInputs& in) { return in.time().sha == 80.0f; }},
        {"display button", [](Window& w) { w.ui().display->press(); },
         [](const DiagramInputs& in) { return in.displayMode() == DisplayMode::Time; }},
    };
    for (const auto& row : rows) {
        Window w;
        // Attached once the window is built, so nothing signalled during its construction is
        // counted.
        QSignalSpy spy(&w.f().inputs(), &DiagramInputs::changed);
        row.edit(w);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_TRUE(row.holds(w.f().inputs()));
    }
    // Into the great-circle view co-D is written again from its bar: the mode and the
    // text are one change.
    {
        Window w;
        w.ui().display->press();
        // The fraction makes the rewrite visible: the bar gives back 20, so the text really
        // changes along with the mode. The first press and this text come before the spy and are
        // not counted.
        w.ui().Ho->setText(QStringLiteral("20.5"));
        QSignalSpy spy(&w.f().inputs(), &DiagramInputs::changed);
        w.ui().display->press();
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(w.f().inputs().displayMode(), DisplayMode::GreatCircle);
        EXPECT_EQ(w.f().inputs().text(InputText::Ho), QStringLiteral("20"));
    }
    // An edit that leaves every value as it was changes nothing.
    Window w;
    QSignalSpy spy(&w.f().inputs(), &DiagramInputs::changed);
    w.ui().Lat->setText(QStringLiteral("38N"));
    // The bar's place for 38N, 90 - 38 = 52, so neither line moves anything.
    w.ui().latScroll->setValue(52);
    EXPECT_EQ(spy.count(), 0);
}

// What is set in the inputs from elsewhere (the Sight window) is shown in the fields,
// whose bars follow, and drawn as if it had been typed.
TEST(DiagramInputs, AChangeMadeElsewhereShowsInTheFieldsAndIsDrawn)
{
    Window typed;
    typed.ui().Lat->setText(QStringLiteral("41.6N"));
    typed.ui().Dec->setText(QStringLiteral("12N"));
    typed.ui().display->press();
    typed.ui().display->press();
    // The third press has to bring back the starting mode, because the image is compared with that
    // of a window whose mode was not touched.
    typed.ui().display->press();
    typed.f().redrawDiagram();

    Window set;
    {
        // Closed by the end of the block, before the fields are looked at, so both texts reach the
        // window as one change.
        const DiagramInputs::Edit edit(set.f().inputs());
        set.f().inputs().setText(InputText::Lat, QStringLiteral("41.6N"));
        set.f().inputs().setText(InputText::Dec, QStringLiteral("12N"));
    }
    EXPECT_EQ(set.ui().Lat->text(), QStringLiteral("41.6N"));
    // The bar holds whole degrees while the text keeps its fraction: 41.6 goes to 42, and 90 - 42
    // = 48. For 12N it is 90 - 12 = 78.
    EXPECT_EQ(set.ui().latScroll->value(), 48);
    EXPECT_EQ(set.ui().decScroll->value(), 78);
    EXPECT_EQ(set.image(), typed.image()) << "drawn once more, the fraction included";

    // One call on the inputs must carry the button, the label and the window title along, with no
    // press of the button.
    set.f().inputs().setDisplayMode(DisplayMode::GreatCircle);
    EXPECT_EQ(set.ui().display->caption(), QStringLiteral("Great Circle"));
    EXPECT_EQ(set.ui().tLabel->caption(), QStringLiteral("DLo"));
    EXPECT_EQ(set.f().windowTitle(), QStringLiteral("Great Circle Diagram"));
    set.f().inputs().setChecked(InputCheck::HideHorizon, true);
    EXPECT_TRUE(set.ui().hideHorizon->isTicked());
}

// The figures and the printed block take the inputs, not what a box happens to show.
TEST(DiagramInputs, TheFiguresAndThePageReadTheInputsNotTheBoxes)
{
    Window w;
    // A deep copy, so that the later redraw cannot alter the picture it is compared with.
    const QImage start = w.image().copy();
    {
        // Keeps the box's signals from the window until the block ends: the box then shows 10S
        // while the inputs stay at 38N.
        const QSignalBlocker quiet(w.ui().Lat);
        w.ui().Lat->setText(QStringLiteral("10S"));
    }
    // Redrawn on purpose with the two in disagreement; a drawing that read the box would now
    // differ from the first picture.
    w.f().redrawDiagram();
    EXPECT_EQ(w.image(), start);
    EXPECT_EQ(w.f().printInputs().lat, QStringLiteral("38N"));
    EXPECT_FLOAT_EQ(w.f().printInputs().latitude, 38.0f);
}

} // namespace
