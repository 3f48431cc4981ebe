// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears of the quiz's windows: every named control has a name of
// its own.
#include <gtest/gtest.h>
#include "windowcases.h"
#include "support/accessiblecheck.h"

using namespace quiztest;

namespace {

TEST(QuizAccessible, EveryNamedControlOfEachWindowHasANameOfItsOwn)
{
    for (const WindowCase& c : windowCases()) {
        CaseWindow w(c);
        EXPECT_EQ(testsupport::controlsWithoutOwnAccessibleName(w.window.get()).join(QLatin1String(", ")).toStdString(), "") << c.form;
    }
}

} // namespace
