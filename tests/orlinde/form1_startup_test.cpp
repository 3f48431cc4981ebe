// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <QTest>
#include "form1_fixture.h"
#include "platform/controls/frame.h"
#include "platform/controls/linecontrol.h"

using namespace form1test;

namespace {

TEST(Form1Startup, FieldsAndBars)
{
    Window w;
    const auto& ui = w.ui();
    EXPECT_EQ(w.f().objectName(), QStringLiteral("Form1"));
    EXPECT_EQ(w.f().windowTitle(), QStringLiteral("Meridian Diagram"));

    const struct {
        platform::TextBox* box;
        const char* text;
        platform::ScrollBar* bar;
        int value;
    } rows[] = {
        {ui.Lat, "38N", ui.latScroll, 52},  {ui.lon, "122W", ui.lonScroll, 58},
        {ui.Z, "030", ui.zscroll, 30},      {ui.Ho, "20", ui.HScroll, 70},
        {ui.t, "060E", ui.tscroll, 300},    {ui.Dec, "20S", ui.decScroll, 110},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.box->text().toStdString(), row.text) << row.box->objectName().toStdString();
        EXPECT_EQ(row.bar->value(), row.value) << row.bar->objectName().toStdString();
    }
    EXPECT_EQ(ui.body->text(), QString());
    EXPECT_EQ(ui.body->listCount(), 63);
    EXPECT_FALSE(ui.SHA->isHidden());
    EXPECT_FALSE(ui.shaLabel->isHidden());
    EXPECT_EQ(ui.UT->text(), QStringLiteral("hh:mm:ss"));
    EXPECT_EQ(ui.SHA->text(), QString());
    EXPECT_EQ(ui.distance->caption(), QStringLiteral("Dist: 4200 nm"));
    EXPECT_TRUE(ui.distance->isHidden());
    EXPECT_EQ(ui.display->caption(), QStringLiteral("Meridian"));
    EXPECT_EQ(ui.tLabel->caption(), QStringLiteral("t"));

    const orlinde::Form1State& st = w.f().state();
    EXPECT_FLOAT_EQ(st.diagCenterX, 2227.5f);
    EXPECT_FLOAT_EQ(st.diagCenterY, 2227.5f);
    EXPECT_GT(st.diagRadius, 1800);
    EXPECT_LT(st.diagRadius, 2227);
    for (bool flag : {st.zFromText, st.hoFromText, st.tFromText, st.decFromText, st.latFromText, st.lonFromText})
        EXPECT_FALSE(flag);
    // The start values are all in before the diagram is drawn, once.
    EXPECT_EQ(w.f().redrawCount(), 1);
}

// What only the diagram for 38 N, 030, 20, 060 E, 20 S shows.
TEST(Form1Startup, DiagramOfTheStartValues)
{
    Window w;
    // Polar axis: Pn 38 degrees above N, Ps opposite.
    for (double d : {0.4, 0.8})
        EXPECT_TRUE(w.near(w.fromNorth(38, d), 1.5, isBlue)) << "polar axis at " << d << " R";
    for (double d : {0.4, 0.8})
        EXPECT_TRUE(w.near(w.fromNorth(218, d), 1.5, isBlue)) << "polar axis below at " << d << " R";
    // Equator: Q 38 degrees from Z towards S.
    EXPECT_TRUE(w.near(w.fromNorth(128, 0.7), 1.5, isBlue));
    // No axis where latitude 0 would put it (on the horizon, left).
    EXPECT_FALSE(w.near(w.fromNorth(0, 0.6), 1.5, isBlue));

    // Parallel of altitude 20: a horizontal chord R sin 20 above the horizon.
    const double hy = w.centre().y() - w.radius() * std::sin(radians(20));
    EXPECT_TRUE(w.near({w.centre().x() + 0.5 * w.radius(), hy}, 1.0, isRed));
    EXPECT_TRUE(w.near({w.centre().x() - 0.5 * w.radius(), hy}, 1.0, isRed));

    // Parallel of declination 20 S: perpendicular to the axis, R sin 20 towards Ps.
    const QPointF toPs(std::sin(radians(52)), std::cos(radians(52)));
    const QPointF alongEquator(std::sin(radians(38)), -std::cos(radians(38)));
    const QPointF mid = w.centre() + w.radius() * std::sin(radians(20)) * toPs;
    for (double k : {-0.5, 0.4})
        EXPECT_TRUE(w.near(mid + k * w.radius() * alongEquator, 1.5, isRed)) << "declination chord " << k;

    // Vertical circle of azimuth 030 crosses the horizon at cx - R cos 30.
    EXPECT_TRUE(w.near({w.centre().x() - w.radius() * std::cos(radians(30)), w.centre().y()}, 10, isRed));

    // What the radius-0 redraws of start-up put near the origin is gone.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_TRUE(isGround(w.at(x, y))) << x << "," << y;
}

TEST(Form1Startup, RedrawsWithRadiusZeroRaiseNothing)
{
    Window w;
    auto& st = w.f().state();
    for (int opts = 0; opts < 4; ++opts) {
        w.ui().drawEllipse->setValue(platform::CheckValue(opts & 1));
        w.ui().drawHrConstruct->setValue(platform::CheckValue(opts >> 1));
        w.ui().drawVertConstruct->setValue(platform::CheckValue(opts >> 1));
        st.diagCenterX = 0;
        st.diagCenterY = 0;
        st.diagRadius = 0;
        w.f().redrawDiagram();
        const QImage img = w.image();
        // Nothing of the figures remains beyond the letters printed about the origin.
        for (int y = img.height() / 2; y < img.height(); ++y)
            for (int x = img.width() / 2; x < img.width(); ++x)
                ASSERT_TRUE(isGround(w.at(x, y))) << "options " << opts << " at " << x << "," << y;
    }
}

TEST(Form1Startup, ControlsAtTheirDesignedPlaces)
{
    Window w;
    const struct {
        const char* name;
        const char* parent;
        int left, top, width, height;   // twips
        const char* caption;            // "" where the control has none to check
    } rows[] = {
        {"drawEllipse", "Form1", 4800, 4800, 4095, 285, "Draw Hr Circles && Vert. Circles using ellipse"},
        {"Command5", "Form1", 8280, 6120, 1095, 375, "Quit"},
        {"Command6", "Form1", 8280, 5160, 1095, 375, "Form"},
        {"Command4", "Form1", 8280, 5640, 1095, 375, "Print"},
        {"display", "Form1", 375, 4710, 4215, 375, "Meridian"},
        {"Frame3D3", "Form1", 4800, 0, 4695, 2175, ""},
        {"body", "Frame3D3", 720, 360, 1935, 315, ""},
        {"Label7", "Frame3D3", 120, 360, 615, 375, "Body"},
        {"U", "Frame3D3", 2760, 240, 495, 375, "UT"},
        {"UT", "Frame3D3", 3360, 240, 1215, 375, ""},
        {"shaLabel", "Frame3D3", 2760, 600, 495, 375, "SHA"},
        {"SHA", "Frame3D3", 3360, 600, 1215, 375, ""},
        {"Label5", "Frame3D3", 120, 1440, 375, 255, "Lat"},
        {"Lat", "Frame3D3", 480, 1440, 1215, 285, ""},
        {"latScroll", "Frame3D3", 1920, 1080, 255, 975, ""},
        {"Label6", "Frame3D3", 2400, 1440, 375, 255, "Lon"},
        {"lon", "Frame3D3", 2760, 1440, 1215, 285, ""},
        {"lonScroll", "Frame3D3", 4200, 1080, 255, 975, ""},
        {"Frame3D2", "Form1", 7080, 2280, 2415, 2415, "Equator"},
        {"Label4", "Frame3D2", 120, 360, 735, 375, "t"},
        {"t", "Frame3D2", 120, 600, 735, 375, ""},
        {"tscroll", "Frame3D2", 120, 1080, 1215, 255, ""},
        {"Label3", "Frame3D2", 1080, 360, 735, 375, "Dec"},
        {"Dec", "Frame3D2", 1080, 600, 615, 375, ""},
        {"decScroll", "Frame3D2", 1800, 360, 255, 975, ""},
        {"LHA", "Frame3D2", 120, 1440, 2175, 255, "Use LHA instead of t"},
        {"hideEquator", "Frame3D2", 120, 1740, 1455, 255, "Hide "},
        {"drawVertConstruct", "Frame3D2", 120, 2040, 2175, 255, "Hour Circle Construct"},
        {"Frame3D1", "Form1", 4800, 2280, 2310, 2415, "Horizon"},
        {"Label1", "Frame3D1", 120, 360, 735, 375, "Zn"},
        {"Z", "Frame3D1", 120, 600, 615, 375, ""},
        {"zscroll", "Frame3D1", 120, 1080, 1215, 255, ""},
        {"Label2", "Frame3D1", 1080, 360, 735, 375, "Ho"},
        {"Ho", "Frame3D1", 1080, 600, 615, 375, ""},
        {"HScroll", "Frame3D1", 1800, 360, 255, 975, ""},
        {"hideHorizon", "Frame3D1", 120, 1440, 735, 495, "Hide "},
        {"distance", "Frame3D1", 1080, 1560, 1095, 255, ""},
        {"drawHrConstruct", "Frame3D1", 120, 1800, 2175, 495, "Vert Circle Construct"},
        {"pic", "Form1", 255, 210, 4455, 4455, ""},
        {"lblTheta", "pic", 30, 15, 1920, 330, "theta"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto* c = w.f().findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(c, nullptr);
        ASSERT_NE(c->parentWidget(), nullptr);
        EXPECT_EQ(c->parentWidget()->objectName(), QString::fromLatin1(row.parent));
        EXPECT_EQ(c->geometry(), QRect(row.left / 15, row.top / 15, row.width / 15, row.height / 15));
        const QString caption = QString::fromLatin1(row.caption);
        if (caption.isEmpty())
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(c)) {
            EXPECT_EQ(b->text(), caption);
        } else if (auto* l = qobject_cast<platform::Label*>(c)) {
            EXPECT_EQ(l->caption(), caption);
        } else if (auto* g = qobject_cast<platform::Frame*>(c)) {
            EXPECT_EQ(g->title(), caption);
        }
    }

    const auto& ui = w.ui();
    EXPECT_EQ(ui.symbol.count(), 8);
    for (int k = 0; k <= 7; ++k) {
        auto* s = w.f().findChild<platform::PictureBox*>(QStringLiteral("symbol_%1").arg(k));
        ASSERT_NE(s, nullptr) << k;
        EXPECT_TRUE(s->isHidden());
        EXPECT_FALSE(s->hasBorder());
        EXPECT_EQ(s->parentWidget(), ui.pic);
    }
    EXPECT_TRUE(ui.lblTheta->isHidden());
    EXPECT_TRUE(ui.lblTheta->isTransparent());
    EXPECT_TRUE(ui.guideLine->isHidden());
    EXPECT_EQ(ui.guideLine->borderStyle(), 3);
    EXPECT_EQ(ui.guideLine->borderColor(), platform::rgb(255, 0, 0));
    // The guide line starts at the diagram's centre from start-up on, not at (615, 3030).
    EXPECT_DOUBLE_EQ(ui.guideLine->x1(), w.f().state().diagCenterX);
    EXPECT_DOUBLE_EQ(ui.guideLine->y1(), w.f().state().diagCenterY);
    EXPECT_DOUBLE_EQ(ui.guideLine->x2(), 2295);
    EXPECT_DOUBLE_EQ(ui.guideLine->y2(), 3030);
    EXPECT_TRUE(ui.pic->autoRedraw());
    EXPECT_EQ(ui.pic->backColor(), platform::rgb(192, 255, 255));
    EXPECT_EQ(ui.pic->surface().fillStyle(), platform::FillStyle::Solid);
    EXPECT_EQ(ui.pic->surface().fillColor(), platform::rgb(255, 255, 255));
    EXPECT_EQ(ui.display->font().pointSizeF(), 12.0);
    EXPECT_TRUE(ui.display->font().bold());
    EXPECT_TRUE(w.f().font().bold());
    for (auto* label : {ui.znLabel, ui.hoLabel, ui.decLabel, ui.tLabel})
        EXPECT_TRUE(label->isTransparent()) << label->objectName().toStdString();
}

TEST(Form1Startup, QuitRunsTheQuitAction)
{
    Window w;
    int quits = 0;
    w.f().hooks().quit = [&quits] { ++quits; };
    w.ui().quitButton->press();
    EXPECT_EQ(quits, 1);
}

} // namespace

namespace {

TEST(Form1Startup, TabFollowsTheReadingOrder)
{
    form1test::Window w;
    const QStringList designed = {
        "body", "UT", "SHA", "Lat", "latScroll", "lon", "lonScroll",
        "Z", "zscroll", "Ho", "HScroll", "hideHorizon", "drawHrConstruct",
        "t", "tscroll", "Dec", "decScroll", "LHA", "hideEquator", "drawVertConstruct",
        "drawEllipse", "display", "Command6", "Command4", "Command5"};
    // Every one of them that is a tab stop, in this order.
    QStringList expected;
    for (const QString& name : designed) {
        auto* c = w.form->findChild<QWidget*>(name);
        ASSERT_NE(c, nullptr) << name.toStdString();
        if (c->focusPolicy() & Qt::TabFocus)
            expected << name;
    }
    ASSERT_GE(expected.size(), 18) << "text boxes, check boxes and buttons at least";
    // The chain from the focus the window opens with, by the controls' own names (a
    // control's inner widgets, such as the combo box's line edit, are passed over).
    QStringList seen;
    QWidget* start = w.form->focusWidget();
    ASSERT_NE(start, nullptr);
    QWidget* wdg = start;
    do {
        const QString name = wdg->objectName();
        if ((wdg->focusPolicy() & Qt::TabFocus) && expected.contains(name) && !seen.contains(name))
            seen << name;
        wdg = wdg->nextInFocusChain();
    } while (wdg && wdg != start && seen.size() < expected.size());
    EXPECT_EQ(seen.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_EQ(w.form->focusWidget()->objectName(), QStringLiteral("body"));
}

} // namespace

namespace {

TEST(Form1Startup, ClosingWithAFocusedBodyRunsNoHandler)
{
    // The focused body box picks the listed row it holds as it loses the focus while the
    // window closes; the form's own parts must not be reached by then.
    auto form = std::make_unique<orlinde::Form1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->controls().display->press();   // the time diagram draws the body's symbol
    form->controls().body->setText(QStringLiteral("Vega"));
    form->controls().body->setFocus();
    QApplication::processEvents();
    // Here the box raises its click as the window goes; the sanitizer build sees any
    // handler that reaches the form's destroyed parts. Every build sees whether the form
    // was still connected to the box when it raised its events: its handlers, connected
    // before this probe, would have run first.
    platform::ComboBox* body = form->controls().body;
    const QObject* formObject = form.get();
    int raised = 0;
    int stillConnected = 0;
    const auto probe = [&] {
        ++raised;
        stillConnected += QObject::disconnect(body, nullptr, formObject, nullptr) ? 1 : 0;
    };
    QObject::connect(body, &platform::ComboBox::click, body, probe);
    QObject::connect(body, &platform::ComboBox::change, body, probe);
    QObject::connect(body, &QObject::destroyed, body, probe);
    form.reset();
    EXPECT_GE(raised, 1) << "the body box raised nothing: the case is not exercised";
    EXPECT_EQ(stillConnected, 0) << "a handler of the form could run on its destroyed parts";
}

} // namespace
