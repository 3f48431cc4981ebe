// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pseudo-translation every text of orlinde's windows is translated: the
// diagram window in each display mode, the Sight window before and after a sight is
// worked, their context menus' actions, the guides and the printed value block. The fields'
// angles and times, the computed figures and the body names (the star catalogue's and
// the almanac's, which --body and the Sight window read back) are values.
#include <functional>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "orlinde/diagraminputs.h"
#include "orlinde/almanacpages.h"
#include "orlinde/exerciseswindow.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/button.h"
#include "platform/controls/textbox.h"
#include "suite/helpwindow.h"
#include "support/guidecheck.h"
#include "support/pseudotranslation.h"
#include "support/recordingtarget.h"
#include "platform/surface/recordingpage.h"

using namespace form1test;

namespace {

struct TranslatedWindow {
    const char* window;
    // Opens the window (made under the pseudo-translation) from the diagram window.
    std::function<QWidget*(Window&)> open;
    // Its controls whose texts are values (see untranslatedTexts).
    QStringList values;
    // Steps through the window's states; each is checked after it runs.
    std::vector<std::function<void(Window&)>> steps;
};

// The windows and their walks; a new window gets a row.
const std::vector<TranslatedWindow>& translatedWindows()
{
    using orlinde::DisplayMode;
    static const std::vector<TranslatedWindow> rows = {
        {"diagram", [](Window& w) { return static_cast<QWidget*>(w.form.get()); },
         {"body"},
         {[](Window& w) { w.f().inputs().setDisplayMode(DisplayMode::Time); },
          [](Window& w) { w.f().inputs().setDisplayMode(DisplayMode::GreatCircle); },
          [](Window& w) { w.f().inputs().setDisplayMode(DisplayMode::Meridian); }}},
        {"Sight",
         [](Window& w) {
             w.ui().sightButton->press();
             return static_cast<QWidget*>(w.f().sightWindow());
         },
         // The read-outs are figures; the refusals beside the fields are the almanac's,
         // which has no translations; the unit and the limb are read back as typed.
         // The body list is the almanac's names, the kinds and methods are read back as the
         // limb is, the log's rows and the latitude are figures.
         {"sightBody", "sightKind", "sightMethod", "sightLog", "sightLatitude", "sightHeightUnit", "sightLimb", "sightGha", "sightDec", "sightSha", "sightLha", "sightHo", "sightHc",
          "sightZn", "sightIntercept", "sightZnDiff", "sightHoDiff", "sightGhaAries", "sightHp", "sightBodyError",
          "sightUtError", "sightLatError", "sightLonError", "sightDateError", "sightHsError", "sightIcError",
          "sightHeightError", "sightLimbError", "sightTempError", "sightPressureError"},
         {[](Window& w) {
              // The worked example's Sun sight.
              w.ui().body->setText(QStringLiteral("Sun"));
              w.ui().UT->setText(QStringLiteral("12:00:00"));
              w.ui().Lat->setText(QStringLiteral("38N"));
              w.ui().lon->setText(QStringLiteral("24.3926E"));
              const orlinde::SightControls& s = w.f().sightWindow()->controls();
              s.sightDate->setText(QStringLiteral("2026-12-20"));
              s.sightHs->setText(QStringLiteral("24 05.0"));
              s.sightIc->setText(QStringLiteral("-1.2"));
              s.sightHeight->setText(QStringLiteral("3"));
          },
          [](Window& w) { w.f().sightWindow()->controls().sightCopyLop->press(); }}},
        {"Planner",
         [](Window& w) {
             w.f().openPlanner();
             return static_cast<QWidget*>(w.f().plannerWindow());
         },
         // The events and bodies are the lines --events and --stars print, the best three
         // the almanac's names.
         {"plannerEvents", "plannerBodies", "plannerBest"},
         {[](Window& w) { w.f().plannerWindow()->controls().plannerMorning->press(); }}},
        {"Almanac Pages",
         [](Window& w) {
             w.f().openAlmanacPages();
             return static_cast<QWidget*>(w.f().almanacPages());
         },
         {},
         {}},
        {"Exercises",
         [](Window& w) {
             w.f().openExercisesWindow();
             return static_cast<QWidget*>(w.f().exercisesWindow());
         },
         {},
         {}},
    };
    return rows;
}

TEST(OrlindeTranslated, EveryTextOfEachWindowIsTranslated)
{
    testsupport::PseudoTranslation pseudo;
    ASSERT_TRUE(pseudo.loaded());
    for (const TranslatedWindow& row : translatedWindows()) {
        Window w;
        w.form->show();
        QWidget* window = row.open(w);
        ASSERT_NE(window, nullptr) << row.window;
        window->show();
        EXPECT_EQ(testsupport::untranslatedTexts(window, row.values).join(QLatin1Char('\n')).toStdString(), "")
            << row.window << " as it opens";
        for (std::size_t k = 0; k < row.steps.size(); ++k) {
            row.steps[k](w);
            EXPECT_EQ(testsupport::untranslatedTexts(window, row.values).join(QLatin1Char('\n')).toStdString(), "")
                << row.window << " after step " << k;
        }
        suite::HelpWindow* help = testsupport::pressHelpKey(*window);
        ASSERT_NE(help, nullptr) << row.window;
        EXPECT_EQ(testsupport::untranslatedTexts(help).join(QLatin1Char('\n')).toStdString(), "") << row.window << " guide";
        help->close();
    }
}

// The printed page's value block names its fields in the language; the diagram's point
// letters above it are notation and stay.
TEST(OrlindeTranslated, ThePrintedValueBlockIsTranslated)
{
    testsupport::PseudoTranslation pseudo;
    ASSERT_TRUE(pseudo.loaded());
    using orlinde::DisplayMode;
    for (const DisplayMode mode : {DisplayMode::Meridian, DisplayMode::Time, DisplayMode::GreatCircle}) {
        Window w;
        platform::RecordingPage page(8.0, 10.5, 600, 300);   // Letter less the margins
        w.f().setPrintTarget(std::make_unique<testsupport::RecordingTarget>(page));
        w.f().inputs().setDisplayMode(mode);
        w.ui().printButton->press();
        ASSERT_EQ(page.documents().size(), 1u);
        int lines = 0;
        for (const platform::PagePrimitive& t : page.documents()[0].primitives) {
            // The value block lies from 9.1 inches down.
            if (t.kind != platform::PrimitiveKind::Text || t.points[0].y() < 9.1 - 1e-3)
                continue;
            ++lines;
            EXPECT_TRUE(testsupport::isTranslatedText(t.text)) << int(mode) << ": " << t.text.toStdString();
        }
        EXPECT_GE(lines, 4) << int(mode);
    }
}

} // namespace
