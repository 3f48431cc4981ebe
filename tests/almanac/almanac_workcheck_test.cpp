// SPDX-License-Identifier: GPL-3.0-or-later
// The student's check of the Sun sight worked by the tables (the hand-worked Sun of
// almanac_tablesmethod_test, its page figures given here so that no almanac is needed):
// each box is judged on the student's own earlier figures, so a slip is one wrong box;
// an interpolation rounded a tenth the other way is right; a wrong box says its rule,
// never its figure.
#include "almanac/workcheck.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace almanac;
using S = StepId;

// 2027-03-20 11:38:20 UT, DR N 38 10.0 W 16 20.0, Hs 45 50.0, IC -1.2, 3 m; the 11 h page:
// GHA 343 06.9, Dec S 0 09.3, d 1.0 with the declination shrinking towards the north.
TablesSituation sunSight()
{
    TablesSituation s;
    s.body = {BodyKind::Sun, -1};
    s.bodyName = "the Sun";
    s.date = {2027, 3, 20};
    s.hour = 11;
    s.minute = 38;
    s.second = 20;
    s.page.ghaTenths = 343 * 600 + 69;
    s.page.decTenths = -93;
    s.page.dTenths = 10;
    s.page.declinationGrows = false;
    s.page.declinationMovesNorth = true;
    s.drLatitudeDegrees = 38.0 + 10.0 / 60.0;
    s.drLongitudeEastDegrees = -(16.0 + 20.0 / 60.0);
    SightConditions c;
    c.hsDegrees = 45.0 + 50.0 / 60.0;
    c.indexCorrectionMinutes = -1.2;
    c.heightOfEyeMetres = 3.0;
    s.sight = c;
    return s;
}

// The tables' working of that sight, as a student who makes no slip writes it.
const std::map<S, const char*> rightWorking = {
    {S::GhaHour, "343 06.9"}, {S::Increment, "9 35.0"}, {S::Gha, "352 41.9"},   {S::DecHour, "S 0 09.3"},
    {S::DecDCorr, "-0.6"},    {S::Dec, "S 0 08.7"},     {S::ALat, "N 38 00.0"}, {S::ALon, "W 16 41.9"},
    {S::Lha, "336 00.0"},     {S::HcTab, "46 02.7"},    {S::HcD, "-53.3"},      {S::HcDCorr, "-7.7"},
    {S::Hc, "45 55.0"},       {S::Z, "144.1"},          {S::Zn, "144.1"},       {S::Hs, "45 50.0"},
    {S::Ic, "-1.2"},          {S::Dip, "-3.0"},         {S::Ha, "45 45.8"},     {S::MainCorr, "+15.2"},
    {S::Ho, "46 01.0"},       {S::Intercept, "6.0 T"},
};

struct Checked {
    std::vector<TablesStep> method;
    WorkCheck check;
};

Checked checkOf(const std::map<S, const char*>& working)
{
    const TablesSituation s = sunSight();
    const auto method = workByTables(s);
    EXPECT_TRUE(method) << method.error;
    StepValues entered{};
    for (const auto& [id, text] : working) {
        entered[std::size_t(id)] = readStepValue(id, text);
        EXPECT_TRUE(entered[std::size_t(id)]) << stepLabel(id) << " " << text;
    }
    return {*method, checkWork(s, *method, entered)};
}

// The working with some boxes changed (nullptr: left empty).
std::map<S, const char*> with(std::map<S, const char*> working, const std::map<S, const char*>& changes)
{
    for (const auto& [id, text] : changes) {
        if (text)
            working[id] = text;
        else
            working.erase(id);
    }
    return working;
}

TEST(WorkCheck, TheMethodsOwnWorkingIsAllRight)
{
    const Checked c = checkOf(rightWorking);
    ASSERT_EQ(c.method.size(), rightWorking.size());
    for (const TablesStep& step : c.method)
        EXPECT_EQ(formatStepValue(step.id, step.value), rightWorking.at(step.id)) << stepLabel(step.id);
    EXPECT_EQ(c.check.tally.right, 22);
    EXPECT_EQ(c.check.tally.wrong, 0);
}

TEST(WorkCheck, MarksEachSlipOnceAndJudgesLaterBoxesOnTheStudentsFigures)
{
    const struct {
        const char* name;
        std::map<S, const char*> working;
        std::map<S, StepMark> marks;   // every other entered box right
        int right, wrong;
    } rows[] = {
        {"one slip: the increment of 38 m 02 s, then GHA, aLon and the rest from it",
         with(rightWorking, {{S::Increment, "9 30.5"}, {S::Gha, "352 37.4"}, {S::ALon, "W 16 37.4"}}),
         {{S::Increment, StepMark::Wrong}}, 21, 1},
        {"two slips: d corr added to the size, and Ho added wrong; the Hc and intercept from them",
         with(rightWorking, {{S::DecDCorr, "+0.6"}, {S::Dec, "S 0 09.9"}, {S::HcDCorr, "-8.8"}, {S::Hc, "45 53.9"},
                             {S::Ho, "46 00.0"}, {S::Intercept, "6.1 T"}}),
         {{S::DecDCorr, StepMark::Wrong}, {S::Ho, StepMark::Wrong}}, 20, 2},
        {"the d correction rounded the other way (-7.73 as -7.8) is within 0.1",
         with(rightWorking, {{S::HcDCorr, "-7.8"}, {S::Hc, "45 54.9"}, {S::Intercept, "6.1 T"}}), {}, 22, 0},
        {"the d correction 0.2 out is wrong",
         with(rightWorking, {{S::HcDCorr, "-7.9"}, {S::Hc, "45 54.8"}, {S::Intercept, "6.2 T"}}),
         {{S::HcDCorr, StepMark::Wrong}}, 21, 1},
        {"a table figure is not interpolated: 0.1 out is wrong", with(rightWorking, {{S::Dip, "-3.1"}, {S::Ha, "45 45.7"},
                                                                                    {S::Ho, "46 00.9"}, {S::Intercept, "5.9 T"}}),
         {{S::Dip, StepMark::Wrong}}, 21, 1},
        {"an LHA that is no whole degree: the table is judged on the method's own entry",
         with(rightWorking, {{S::ALon, "W 16 40.0"}, {S::Lha, "336 01.9"}}), {{S::ALon, StepMark::Wrong}}, 21, 1},
        {"boxes left empty are judged on the method's figures and left unmarked",
         {{S::Gha, "352 40.9"}, {S::Hc, "45 55.0"}, {S::Intercept, "6.0 T"}},
         {{S::Gha, StepMark::Wrong}}, 2, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Checked c = checkOf(row.working);
        ASSERT_EQ(c.check.steps.size(), c.method.size());
        for (const CheckedStep& step : c.check.steps) {
            SCOPED_TRACE(stepLabel(step.id));
            const auto expected = row.marks.count(step.id) ? row.marks.at(step.id)
                                  : row.working.count(step.id) ? StepMark::Right
                                                               : StepMark::Empty;
            EXPECT_EQ(step.mark, expected);
            EXPECT_EQ(step.rule.empty(), step.mark != StepMark::Wrong) << step.rule;
        }
        EXPECT_EQ(c.check.tally.right, row.right);
        EXPECT_EQ(c.check.tally.wrong, row.wrong);
    }
}

// A wrong box says the rule with the student's own figures, and not the right figure.
TEST(WorkCheck, AWrongBoxSaysItsRuleNotItsFigure)
{
    const Checked c = checkOf(with(rightWorking, {{S::Increment, "9 30.5"}, {S::Gha, "352 37.4"}, {S::ALon, "W 16 37.4"},
                                                  {S::HcDCorr, "-7.9"}, {S::Hc, "45 54.8"}, {S::Intercept, "6.2 T"}}));
    std::map<S, std::string> rules;
    for (const CheckedStep& step : c.check.steps)
        if (step.mark == StepMark::Wrong)
            rules[step.id] = step.rule;
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[S::Increment], "the increment for 38 m 20 s of the Sun and planets column");
    EXPECT_EQ(rules[S::HcDCorr], "d -53.3′ × the declination's minutes 8.7′ / 60, signed as d");
    EXPECT_EQ(rules[S::Increment].find("9 35.0"), std::string::npos);
    EXPECT_EQ(rules[S::HcDCorr].find("7.7"), std::string::npos);
    // The figure is kept apart, for a student who asks to see it: each box's own, from
    // the student's earlier figures (the Hc from their -7.9).
    std::map<S, std::optional<long long>> figures;
    for (const CheckedStep& step : c.check.steps)
        figures[step.id] = step.figure;
    EXPECT_EQ(figures[S::Increment], std::optional<long long>(9 * 600 + 350));
    EXPECT_EQ(figures[S::HcDCorr], std::optional<long long>(-77));
    EXPECT_EQ(figures[S::Hc], std::optional<long long>(45 * 600 + 548));
}

} // namespace
