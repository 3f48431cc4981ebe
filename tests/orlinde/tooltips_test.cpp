// SPDX-License-Identifier: GPL-3.0-or-later
// Every control of the diagram, Sight, Almanac Pages and planner windows says what it is, and a button that runs
// a command with a key names the key.
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "sight_fixture.h"
#include "orlinde/almanacpages.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"
#include "support/tooltipcheck.h"

using namespace form1test;

namespace {

TEST(OrlindeToolTips, EveryControlOfEachWindowHasOne)
{
    Window w;
    EXPECT_EQ(testsupport::controlsWithoutToolTip(w.form.get()), QStringList());
    w.ui().sightButton->press();
    ASSERT_NE(w.f().sightWindow(), nullptr);
    EXPECT_EQ(testsupport::controlsWithoutToolTip(w.f().sightWindow()), QStringList());
    w.f().openAlmanacPages();
    ASSERT_NE(w.f().almanacPages(), nullptr);
    EXPECT_EQ(testsupport::controlsWithoutToolTip(w.f().almanacPages()), QStringList());
    w.f().openPlanner();
    ASSERT_NE(w.f().plannerWindow(), nullptr);
    EXPECT_EQ(testsupport::controlsWithoutToolTip(w.f().plannerWindow()), QStringList());
}

TEST(OrlindeToolTips, ButtonsWithAKeyNameIt)
{
    sighttest::SightBench b;
    b.f().openAlmanacPages();
    const orlinde::AlmanacPages* pages = b.f().almanacPages();
    ASSERT_NE(pages, nullptr);
    b.f().openPlanner();
    const auto planner = [&]() -> const orlinde::PlannerControls& { return b.f().plannerWindow()->controls(); };
    const struct {
        const QWidget* control;
        const char* key;
    } rows[] = {
        {b.ui().printButton, "(Ctrl+P)"},
        {b.ui().display, "(Ctrl+D)"},
        {b.ui().sightButton, "(Ctrl+R)"},
        {b.s().sightPrint, "(Ctrl+P)"},
        {pages->controls().pagePrint, "(Ctrl+P)"},
        {pages->controls().pagePreview, "(Ctrl+Shift+P)"},
        {pages->controls().pageExport, "(Ctrl+E)"},
        {planner().plannerToSight, "(Ctrl+R)"},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(row.control->toolTip().endsWith(QLatin1String(row.key)))
            << row.control->objectName().toStdString() << ": " << row.control->toolTip().toStdString();
    // A button without a key says only what it does.
    EXPECT_FALSE(b.ui().quitButton->toolTip().contains(QLatin1Char('(')));
}

} // namespace
