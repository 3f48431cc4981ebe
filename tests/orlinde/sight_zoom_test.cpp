// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window at a zoom: every step scales its controls and fonts, a resize picks
// the step, the zoom is kept apart from the diagram window's, and (with
// ORLINDE_SCREENSHOT_DIR set) pictures of it at 100 % and 200 % are saved.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QTest>
#include <gtest/gtest.h>
#include "settings_fixture.h"
#include "sight_fixture.h"
#include "sight_method_fixture.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/textbox.h"
#include "suite/formzoom.h"
#include "support/zoomcheck.h"
#include "platform/controls/label.h"
#include <functional>

namespace {

// A Sight window whose zoom goes back to 100 % when it goes.
struct ZoomBench : sighttest::SightBench {
    ~ZoomBench() { sight->zoom()->setZoomPercent(100); }
    suite::FormZoom& zoom() { return *sight->zoom(); }
};

// Designed geometry in twips and the designed point size.
const struct {
    const char* name;
    QRectF twips;
    double points;
} controlCases[] = {
    {"sightHs", {1560, 1500, 1215, 315}, 8.25},
    {"sightHsError", {2880, 1470, 3360, 420}, 7.5},   // the refusals' smaller font
    {"sightHeightUnit", {2220, 2340, 555, 315}, 8.25},
    {"sightCorrections", {7680, 1200, 1800, 1890}, 8.25},
    {"sightPrint", {3510, 4980, 1095, 375}, 8.25},
    {"sightLog", {120, 5985, 9360, 1680}, 8.25},
};

TEST(SightZoom, EveryStepScalesTheControlsAndTheirFonts)
{
    ZoomBench b;
    const QSize designed = b.sight->size();
    // 14040 x 8280 twips: the fields, the log below them, the work-form panel beside them.
    EXPECT_EQ(designed, QSize(936, 552));
    const QString intercept = b.text(&orlinde::SightControls::sightIntercept);
    EXPECT_FALSE(intercept.isEmpty());
    for (const int step : {100, 125, 150, 175, 200, 250, 300}) {
        b.zoom().setZoomPercent(step);
        const double z = step / 100.0;
        EXPECT_NEAR(b.sight->width(), 936 * z, 1.0) << step;
        EXPECT_NEAR(b.sight->height(), 552 * z, 1.0) << step;
        for (const auto& c : controlCases) {
            const auto* control = b.sight->findChild<QWidget*>(QLatin1String(c.name));
            ASSERT_NE(control, nullptr) << c.name;
            testsupport::expectPlacedAtZoom(*control, c.twips, c.points, z,
                                            std::string(c.name) + " at " + std::to_string(step));
        }
        // The work is the same at every zoom.
        EXPECT_EQ(b.text(&orlinde::SightControls::sightIntercept), intercept) << step;
    }
    // The diagram window keeps its own zoom.
    EXPECT_EQ(b.f().zoom()->zoomPercent(), 100);
}

// Every message, note and the header stays inside its label at every step: wrapped as
// the label wraps, the shown text's lines end above the label's lower edge and within
// its width. The usual messages show whole; only a caption too long for any label (a
// pasted paragraph) is cut, with "…", its whole text in the caption.
TEST(SightZoom, MessagesAndTheHeaderFitAtEveryStep)
{
    const struct {
        const char* name;
        std::function<void(ZoomBench&)> change;
        std::vector<const char*> whole;   // labels whose whole caption must show
    } states[] = {
        {"not entered yet",
         [](ZoomBench& b) {
             b.ui().body->setText(QString());
             b.ui().UT->setText(QStringLiteral("hh:mm:ss"));
         },
         {"sightPrompt", "sightAssumed"}},
        {"long names and places, a refusal of two lines",
         [](ZoomBench& b) {
             b.ui().body->setText(QStringLiteral("Miaplacidus"));
             b.ui().Lat->setText(QStringLiteral("39 50.6N"));
             b.ui().lon->setText(QStringLiteral("122 23.6W"));
             b.s().sightHs->setText(QStringLiteral("twenty"));
             b.s().sightPressure->setText(QStringLiteral("2000"));
         },
         {"sightAssumed", "sightHsError", "sightPressureError"}},
        {"the shared refusals",
         [](ZoomBench& b) {
             b.ui().body->setText(QStringLiteral("Vulcan"));
             b.ui().UT->setText(QStringLiteral("24:00:00"));
             b.ui().Lat->setText(QStringLiteral("95N"));
         },
         {"sightBodyError", "sightLatError"}},
        {"the Ho note and what Copy LOP copied",
         [](ZoomBench& b) { b.s().sightCopyLop->press(); },
         {"sightHoNote", "sightCopied"}},
        {"checking, a wrong box with its rule",
         [](ZoomBench& b) {
             b.sight->startCheck(methodtest::moon);
             platform::TextBox* box = b.sight->methodControls().sightStep[std::size_t(almanac::StepId::HcDCorr)];
             box->setText(QStringLiteral("+19.0"));
             emit box->lostFocus();
         },
         {"sightRule", "sightTally", "sightStepMark_14"}},
        {"the tables' steps and the difference",
         [](ZoomBench& b) {
             b.sight->startCheck(methodtest::venus);
             b.sight->methodControls().sightCheck->setValue(platform::CheckValue::Unchecked);
         },
         {"sightSteps", "sightMethodDiff"}},
        {"a pasted paragraph",
         [](ZoomBench& b) { b.s().sightHs->setText(QString(300, QLatin1Char('x'))); }, {}},
    };
    for (const auto& state : states) {
        SCOPED_TRACE(state.name);
        ZoomBench b;
        state.change(b);
        for (const int step : {100, 125, 150, 175, 200, 250, 300}) {
            b.zoom().setZoomPercent(step);
            for (const auto* label : b.sight->findChildren<platform::Label*>()) {
                if (!label->isVisibleTo(b.sight) || label->text().isEmpty())
                    continue;
                const QRect inside = label->contentsRect();
                const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(inside, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                                       label->text());
                EXPECT_TRUE(inside.contains(needed)) << label->objectName().toStdString() << " at " << step << ": \""
                                                     << label->text().toStdString() << "\" needs " << needed.width()
                                                     << " x " << needed.height() << " in " << inside.width() << " x "
                                                     << inside.height();
            }
            for (const char* name : state.whole) {
                const auto* label = b.sight->findChild<platform::Label*>(QLatin1String(name));
                ASSERT_NE(label, nullptr) << name;
                EXPECT_FALSE(label->caption().isEmpty()) << name;
                EXPECT_EQ(label->text().toStdString(), label->caption().toStdString()) << name << " at " << step;
            }
        }
        const auto* hsError = b.sight->findChild<platform::Label*>(QStringLiteral("sightHsError"));
        if (hsError->caption().size() > 300)
            EXPECT_TRUE(hsError->text().endsWith(QChar(0x2026))) << "cut, and says so";
    }
}

TEST(SightZoom, AResizePicksTheLargestStepThatFitsAndNeverGoesBelowTheDesign)
{
    ZoomBench b;
    const QSize designed = b.sight->size();
    for (const auto& d : testsupport::kResizeDrags) {
        b.sight->resize(int(designed.width() * d.widthTimes), int(designed.height() * d.heightTimes));
        QApplication::processEvents();
        EXPECT_EQ(b.zoom().zoomPercent(), d.step) << d.widthTimes << " x " << d.heightTimes;
    }
    b.sight->resize(designed.width() / 2, designed.height() / 2);
    QApplication::processEvents();
    EXPECT_GE(b.sight->width(), designed.width());
    EXPECT_GE(b.sight->height(), designed.height());
    EXPECT_EQ(b.zoom().zoomPercent(), 100);
}

TEST(SightZoom, TheZoomIsKeptForTheNextSightWindow)
{
    settingstest::OwnSettings settings;
    {
        sighttest::SightBench first;
        first.sight->zoom()->setZoomPercent(175);
    }
    ZoomBench second;
    EXPECT_EQ(second.zoom().zoomPercent(), 175);
    EXPECT_NEAR(second.sight->width(), 936 * 1.75, 1.0);
    EXPECT_EQ(second.f().zoom()->zoomPercent(), 100);
}

TEST(SightZoom, SavesScreenshotsAt100And200Percent)
{
    const QString dir = qEnvironmentVariable("ORLINDE_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "ORLINDE_SCREENSHOT_DIR not set";
    QDir().mkpath(dir);
    ZoomBench b;
    for (const int step : {100, 200}) {
        b.zoom().setZoomPercent(step);
        QTest::qWait(200);
        const QString name = QStringLiteral("orlinde-sight-%1.png").arg(step);
        EXPECT_TRUE(b.sight->grab().save(QDir(dir).filePath(name))) << name.toStdString();
    }
}

} // namespace
