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
    EXPECT_EQ(testsupport::controlsWithoutOwnAccessibleName(w.form.get()).join(QLatin1String(", ")).toStdString(), "");
}

} // namespace
