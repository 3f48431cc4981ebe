// SPDX-License-Identifier: GPL-3.0-or-later
// The guide windows that F1 opens: from each program's main window, and from each quiz
// window at that quiz's section.
#include <memory>
#include <gtest/gtest.h>
#include "baseline.h"
#include "fixedquiz.h"
#include "orlinde/form1.h"
#include "suite/helpwindow.h"
#include "support/guidecheck.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "varnaby/form1.h"

namespace {

// The guide F1 opens in `window`, against its baseline.
void expectGuide(QWidget& window, const char* name)
{
    suite::HelpWindow* help = testsupport::pressHelpKey(window);
    ASSERT_NE(help, nullptr) << name;
    EXPECT_TRUE(baseline::matchesBaseline(QString::fromLatin1(name), baseline::grabWindow(*help)));
    help->close();
    window.hide();
}

TEST(Guide, Orlinde)
{
    orlinde::Form1 form;
    expectGuide(form, "orlinde-guide");
}

TEST(Guide, Varnaby)
{
    varnaby::Form1 form(QString{});
    form.hooks().message = [](QWidget*, const QString&) {};
    expectGuide(form, "varnaby-guide");
}

TEST(Guide, TallowinFromTheMenuAndEachQuiz)
{
    baseline::FixedQuiz quiz;
    tallowin::QuizProgram& program = quiz.program;
    tallowin::QuizMenu menu(program);
    expectGuide(menu, "tallowin-guide");
    tallowin::CoordinatesQuiz coordinates(program);
    ASSERT_TRUE(coordinates.load());
    expectGuide(coordinates, "tallowin-guide-coordinates");
    tallowin::HorizonsQuiz horizons(program);
    ASSERT_TRUE(horizons.load());
    expectGuide(horizons, "tallowin-guide-horizons");
    tallowin::MeridianDiagramQuiz meridian(program);
    ASSERT_TRUE(meridian.load());
    expectGuide(meridian, "tallowin-guide-meridian-diagram");
}

} // namespace
