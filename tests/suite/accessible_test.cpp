// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the guide window every program opens: every named
// control has a name of its own.
#include <gtest/gtest.h>
#include "suite/helpwindow.h"
#include "support/accessiblecheck.h"

namespace {

TEST(GuideAccessible, EveryNamedControlHasANameOfItsOwn)
{
    QWidget owner;
    suite::HelpWindow help(&owner);
    help.showPage({QStringLiteral("Guide"), QStringLiteral("<p>Press F1 for the guide.</p>"), {}});
    EXPECT_EQ(testsupport::controlsWithoutOwnAccessibleName(&help).join(QLatin1String(", ")).toStdString(), "");
}

} // namespace
