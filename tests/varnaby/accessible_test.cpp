// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the plotting window: every named control has a name of
// its own.
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "support/accessiblecheck.h"

using namespace varnabytest;

namespace {

TEST(VarnabyAccessible, EveryNamedControlHasANameOfItsOwn)
{
    Window w;
    // Joining the offending controls into one string makes a failure print which ones they are.
    EXPECT_EQ(testsupport::controlsWithoutOwnAccessibleName(w.form.get()).join(QLatin1String(", ")).toStdString(), "");
}

TEST(VarnabyAccessible, TheSheetsDescriptionFollowsTheMidPositionAndTheItems)
{
    Window w;
    // The rows share one window and run in order, so the counts add up: the second line is heard
    // as 2 only because the first is still there. Minutes are heard with two digits, "0" as 00'.
    const struct {
        std::function<void()> change;
        const char* heard;
    } rows[] = {
        {[&] { w.setMid("40", "10", "S", "120", "0", "E"); }, "Mid latitude 40\u00b010' S, mid longitude 120\u00b000' E"},
        {[&] { w.addLine(QStringLiteral("L 1 0 N, Lo 1 0 W ,  1")); }, "plot items: 1"},
        {[&] { w.addLine(QStringLiteral("L 2 0 N, Lo 2 0 W ,  1")); }, "plot items: 2"},
    };
    for (const auto& row : rows) {
        row.change();
        const QString heard = testsupport::accessibleDescription(w.ui().pic);
        // The degree sign is two bytes in UTF-8, which a Latin-1 reading would turn into two
        // characters.
        EXPECT_TRUE(heard.contains(QString::fromUtf8(row.heard))) << row.heard << " in " << heard.toStdString();
    }
}

} // namespace
