// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram, Sight, planner and Almanac Pages windows' texts stay readable under the desktop's palette, light
// or dark, also when the palette changes while the windows are open. With
// ORLINDE_SCREENSHOT_DIR set, each window under the dark palette is saved there.
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <QApplication>
#include "form1_fixture.h"
#include "orlinde/diagraminputs.h"
#include "orlinde/almanacpages.h"
#include "orlinde/exerciseswindow.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/textbox.h"
#include "sight_method_fixture.h"
#include "support/contrastcheck.h"

using namespace form1test;

namespace {

// Opens orlinde's windows one after another under each palette case and collects the texts whose
// contrast falls below 4.5. The palette is put in place either before the main form is made or
// once the first window is up. The cases share one form and run in the order of the table, so the
// modes and windows of earlier cases are still there for later ones.
TEST(OrlindePalette, EveryTextIsReadableUnderTheDefaultAndADarkPalette)
{
    for (const testsupport::PaletteCase& p : testsupport::paletteCases()) {
        // Declared before the form, so it is destroyed after it: the windows close while the
        // palette still holds.
        std::optional<testsupport::ScopedPalette> scoped;
        if (!p.changedWhileOpen)
            scoped.emplace(p.colours);
        Window w;
        // Each opening is a function, so nothing happens while the table is built; the loop opens
        // a window when its turn comes.
        const struct {
            const char* window;
            std::function<QWidget*()> open;
        } cases[] = {
            {"meridian", [&] { return static_cast<QWidget*>(w.form.get()); }},
            {"time", [&] {
                 w.f().inputs().setDisplayMode(orlinde::DisplayMode::Time);
                 return static_cast<QWidget*>(w.form.get());
             }},
            {"sailing", [&] {
                 w.f().inputs().setDisplayMode(orlinde::DisplayMode::GreatCircle);
                 return static_cast<QWidget*>(w.form.get());
             }},
            {"sight", [&] {
                 w.ui().sightButton->press();
                 return static_cast<QWidget*>(w.f().sightWindow());
             }},
            {"planner", [&] {
                 w.f().openPlanner();
                 return static_cast<QWidget*>(w.f().plannerWindow());
             }},
            {"almanac-pages", [&] {
                 w.f().openAlmanacPages();
                 return static_cast<QWidget*>(w.f().almanacPages());
             }},
            {"exercises", [&] {
                 w.f().openExercisesWindow();
                 return static_cast<QWidget*>(w.f().exercisesWindow());
             }},
            // The check's marks in their colours, and the rule of a wrong box.
            {"sight-check", [&] {
                 // Uses the Sight window that the "sight" case opened, so this case has to come
                 // after it.
                 orlinde::SightWindow* sight = w.f().sightWindow();
                 sight->startCheck(methodtest::sun);
                 const auto fill = [&](almanac::StepId id, const char* figure) {
                     platform::TextBox* box = sight->methodControls().sightStep[std::size_t(id)];
                     // Setting the text moves no focus, so the signal that the box was left is
                     // sent by hand.
                     box->setText(QString::fromLatin1(figure));
                     emit box->lostFocus();
                 };
                 fill(almanac::StepId::GhaHour, "343 06.9");
                 fill(almanac::StepId::Increment, "9 36.0");
                 return static_cast<QWidget*>(sight);
             }},
        };
        for (const auto& c : cases) {
            QWidget* window = c.open();
            ASSERT_NE(window, nullptr) << c.window;
            // Holds for the first case only, since scoped is filled from then on; the later cases
            // run under the palette already changed.
            if (p.changedWhileOpen && !scoped)
                scoped.emplace(p.colours);
            // The offending texts are joined and compared with an empty string, so a failure names
            // them. It does not end the test, and the picture below is still saved.
            EXPECT_EQ(testsupport::textsBelowContrast(window, 4.5).join(QLatin1String(", ")).toStdString(), "")
                << c.window << " under the " << p.palette << " palette";
            // Only a dark palette set before the windows opened is pictured, so the round that
            // changes it later does not write the same file names again.
            if (!p.changedWhileOpen && p.colours == testsupport::darkPalette())
                testsupport::saveWindowPicture(window, "ORLINDE_SCREENSHOT_DIR",
                                               QStringLiteral("orlinde-%1-dark.png").arg(QLatin1String(c.window)));
        }
    }
}

} // namespace
