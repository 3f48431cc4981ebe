// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the diagram, Sight, Almanac Pages and planner windows:
// every named control has a name of its own, and the pictures describe what they show.
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "orlinde/diagraminputs.h"
#include "orlinde/almanacpages.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "planner_fixture.h"
#include "platform/picturebox.h"
#include "support/accessiblecheck.h"

using namespace form1test;

namespace {

// One diagram window opens the others in turn, and every window that comes up is searched for
// controls that lack an accessible name of their own. The names found are joined into one text and
// compared with the empty one, so a failure prints the controls at fault.
TEST(OrlindeAccessible, EveryNamedControlOfEachWindowHasANameOfItsOwn)
{
    Window w;
    const struct {
        const char* window;
        // Opening is put off until the loop calls it, since each window's pointer is read only
        // after the command that brings the window up.
        std::function<QWidget*()> open;
    } cases[] = {
        {"diagram", [&] { return static_cast<QWidget*>(w.form.get()); }},
        {"Sight", [&] {
             w.ui().sightButton->press();
             return static_cast<QWidget*>(w.f().sightWindow());
         }},
        {"Almanac Pages", [&] {
             w.f().openAlmanacPages();
             return static_cast<QWidget*>(w.f().almanacPages());
         }},
        {"Planner", [&] {
             w.f().openPlanner();
             return static_cast<QWidget*>(w.f().plannerWindow());
         }},
    };
    for (const auto& c : cases) {
        QWidget* window = c.open();
        ASSERT_NE(window, nullptr) << c.window;
        // The log's controls are there to be checked.
        if (window == w.f().sightWindow()) {
            // The search for nameless controls can't notice a control that is not there at all, so
            // these are first looked up by object name.
            for (const char* name : {"sightBody", "sightUt", "sightKind", "sightLatitude", "sightLog", "sightAdd",
                                     "sightRemove", "sightCopyAll", "sightPrintLog", "sightMethod", "sightCheck",
                                     "sightSteps", "sightMethodDiff", "sightStep_0", "sightStepMark_0", "sightRule",
                                     "sightShow", "sightTally"})
                EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
        }
        EXPECT_EQ(testsupport::controlsWithoutOwnAccessibleName(window).join(QLatin1String(", ")).toStdString(), "") << c.window;
    }
}

// A step's box and its mark say which step they are, the box that it is the student's.
TEST(OrlindeAccessible, TheCheckBoxesNameTheirSteps)
{
    // Three steps stand for the rest. Both arrays are indexed by the value of the StepId, so a box
    // or mark stored in another order would answer with a neighbour's name.
    Window w;
    w.ui().sightButton->press();
    const orlinde::SightMethodControls& m = w.f().sightWindow()->methodControls();
    const struct {
        almanac::StepId step;
        const char* box;
        const char* mark;
    } rows[] = {
        {almanac::StepId::GhaHour, "GHA hour, your figure", "GHA hour, mark"},
        {almanac::StepId::HcDCorr, "Hc d corr, your figure", "Hc d corr, mark"},
        {almanac::StepId::Intercept, "Intercept, your figure", "Intercept, mark"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(m.sightStep[std::size_t(row.step)]->accessibleName().toStdString(), row.box);
        EXPECT_EQ(m.stepMarks[std::size_t(row.step)]->accessibleName().toStdString(), row.mark);
    }
}

// The rows build on one another: each change is made to the same window and stays for the rows
// after it. The azimuth 123 typed in the first row is heard as "Zn 123" there and as "Cn 123" in
// the last, once the mode is GreatCircle, so the order of the rows can't be changed freely.
TEST(OrlindeAccessible, TheDiagramsDescriptionFollowsTheModeAndTheTriangle)
{
    Window w;
    orlinde::DiagramInputs& in = w.f().inputs();
    const struct {
        std::function<void()> change;
        const char* heard;
    } rows[] = {
        {[&] { in.setText(orlinde::InputText::Z, QStringLiteral("123")); }, "Zn 123"},
        {[&] { in.setText(orlinde::InputText::Ho, QStringLiteral("34")); }, "Ho 34"},
        {[&] { w.ui().Lat->setText(QStringLiteral("41S")); }, "41S"},
        {[&] { in.setDisplayMode(orlinde::DisplayMode::Time); }, "Time Diagram: "},
        {[&] { in.setDisplayMode(orlinde::DisplayMode::GreatCircle); }, "Cn 123"},
    };
    for (const auto& row : rows) {
        row.change();
        // Read again straight after each change, without running the event loop, so the
        // description has to be current by then and can't wait for a repaint.
        const QString heard = testsupport::accessibleDescription(w.ui().pic);
        EXPECT_TRUE(heard.contains(QLatin1String(row.heard))) << row.heard << " in " << heard.toStdString();
    }
}

TEST(OrlindeAccessible, TheSkyDiscsDescriptionFollowsTheTimeAndTheBestThree)
{
    // The place and date stay fixed, and only the time changes between the two passes.
    plannertest::PlannerBench b("50N", "0E", "2027-03-20");
    for (const char* time : {"19:04", "22:30"}) {
        b.p().plannerTime->setText(QString::fromLatin1(time));
        const QString heard = testsupport::accessibleDescription(b.p().plannerSky);
        // The count and the last part are taken from the list and the label beside the disc, so
        // the test holds the description to what the window shows and does not pin the figures of
        // the almanac.
        const QString expected = QStringLiteral("The sky at %1 UT: %2 bodies above 5\u00b0; %3")
                                     .arg(QString::fromLatin1(time))
                                     .arg(b.p().plannerBodies->listCount())
                                     .arg(b.p().plannerBest->caption());
        EXPECT_EQ(heard.toStdString(), expected.toStdString());
    }
    // An hour of 25 does not read as a time. The description must then say so, and not go on
    // telling of the sky at 22:30.
    b.p().plannerTime->setText(QStringLiteral("25:00"));
    EXPECT_TRUE(testsupport::accessibleDescription(b.p().plannerSky).contains(QStringLiteral("a field does not read")));
}

} // namespace
