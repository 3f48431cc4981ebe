// SPDX-License-Identifier: GPL-3.0-or-later
// Check my work in the Sight window, on the hand-worked Sun sight of
// almanac_tablesmethod_test: each box is marked when it is left, a wrong box says its
// rule but not its figure until Show Figure, the rounding of an interpolation may be a
// tenth off, one slip makes one wrong box, the tally is kept as the quiz keeps it, and
// startCheck opens an exercise with its boxes empty.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include "sight_method_fixture.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"

using almanac::StepId;
using methodtest::MethodBench;

namespace {

struct CheckBench : MethodBench {
    CheckBench() { sight->startCheck(methodtest::sun); }
    QString rule() const { return m().sightRule->caption(); }
    QString tally() const { return m().sightTally->caption(); }
};

TEST(SightCheck, EachBoxIsMarkedWhenLeftAndAWrongOneSaysItsRuleNotItsFigure)
{
    const struct {
        const char* name;
        StepId step;
        const char* figure;
        const char* mark;
        const char* ruleHas;   // nullptr: no rule shown
    } rows[] = {
        {"the page's figure", StepId::GhaHour, "343 06.9", "\u2713 right", nullptr},
        {"blanks and no tenth", StepId::Increment, " 9  35 ", "\u2713 right", nullptr},
        {"a wrong increment", StepId::Increment, "9 36.0", "\u2717 wrong", "Increment: "},
        {"the d correction a tenth off, where the student rounds", StepId::HcDCorr, "-7.8", "\u2713 right", nullptr},
        {"the d correction two tenths off", StepId::HcDCorr, "-7.9", "\u2717 wrong", "Hc d corr: "},
        {"Dip a tenth off, where nothing is interpolated", StepId::Dip, "-3.1", "\u2717 wrong", "Dip: "},
        {"not of the form", StepId::Gha, "352", "? form", "Write GHA as the form does, e.g. 123 45.6"},
        {"the name left out", StepId::ALon, "16 41.9", "? form", "Write aLon as the form does, e.g. W 12 34.5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CheckBench b;
        EXPECT_EQ(b.mark(row.step)->caption(), QString()) << "unmarked before it is left";
        b.fill(row.step, row.figure);
        EXPECT_EQ(b.mark(row.step)->caption().toStdString(), row.mark);
        // A figure not of the form is neither right nor wrong.
        if (std::string(row.mark) == "? form") {
            EXPECT_EQ(b.tally(), QString());
        }
        if (!row.ruleHas) {
            EXPECT_EQ(b.rule(), QString());
            continue;
        }
        EXPECT_TRUE(b.rule().contains(QString::fromUtf8(row.ruleHas))) << b.rule().toStdString();
        // The rule never gives the figure away.
        for (const char* figure : {"9 35.0", "-7.7", "-3.0", "352 41.9", "W 16 41.9"})
            EXPECT_FALSE(b.rule().contains(QLatin1String(figure))) << b.rule().toStdString();
    }
}

TEST(SightCheck, OneSlipIsOneWrongBoxAndTheTallyCountsAsTheQuiz)
{
    CheckBench b;
    EXPECT_EQ(b.tally(), QString()) << "empty until the first box is marked";
    // The hour's GHA a degree out; every later figure worked from it, as the student would.
    const struct {
        StepId step;
        const char* figure;
        const char* mark;
        const char* tally;
    } rows[] = {
        {StepId::GhaHour, "344 06.9", "\u2717 wrong", "Correct =  0  Incorrect =  1"},
        {StepId::Increment, "9 35.0", "\u2713 right", "Correct =  1  Incorrect =  1"},
        {StepId::Gha, "353 41.9", "\u2713 right", "Correct =  2  Incorrect =  1"},
        {StepId::DecHour, "S 0 09.3", "\u2713 right", "Correct =  3  Incorrect =  1"},
        {StepId::DecDCorr, "-0.6", "\u2713 right", "Correct =  4  Incorrect =  1"},
        {StepId::Dec, "S 0 08.7", "\u2713 right", "Correct =  5  Incorrect =  1"},
        {StepId::ALat, "N 38 00.0", "\u2713 right", "Correct =  6  Incorrect =  1"},
        {StepId::ALon, "W 16 41.9", "\u2713 right", "Correct =  7  Incorrect =  1"},
        {StepId::Lha, "337 00.0", "\u2713 right", "Correct =  8  Incorrect =  1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(almanac::stepLabel(row.step));
        b.fill(row.step, row.figure);
        EXPECT_EQ(b.mark(row.step)->caption().toStdString(), row.mark);
        EXPECT_EQ(b.tally().toStdString(), row.tally);
    }
    EXPECT_EQ(b.mark(StepId::GhaHour)->caption().toStdString(), "\u2717 wrong") << "still the one wrong box";
    // The hour put right, the GHA worked from the wrong one is the one wrong box now.
    b.fill(StepId::GhaHour, "343 06.9");
    EXPECT_EQ(b.tally().toStdString(), "Correct =  8  Incorrect =  1");
    EXPECT_EQ(b.mark(StepId::Gha)->caption().toStdString(), "\u2717 wrong");
}

TEST(SightCheck, ShowFigureGivesTheFigureOfTheWrongBoxLastLeft)
{
    CheckBench b;
    b.m().sightShow->press();
    EXPECT_EQ(b.beeps, 1) << "nothing wrong to show";
    b.fill(StepId::GhaHour, "344 06.9");
    b.fill(StepId::Increment, "9 36.0");
    EXPECT_TRUE(b.rule().startsWith(QLatin1String("Increment: "))) << b.rule().toStdString();
    EXPECT_TRUE(b.m().sightShow->isEnabled());
    b.m().sightShow->press();
    EXPECT_EQ(b.mark(StepId::Increment)->caption().toStdString(), "\u2717 9 35.0");
    EXPECT_EQ(b.mark(StepId::GhaHour)->caption().toStdString(), "\u2717 wrong") << "only the box asked for";
    EXPECT_EQ(b.tally().toStdString(), "Correct =  0  Incorrect =  2") << "shown is still wrong";
    // A new figure in the box is marked afresh.
    b.fill(StepId::Increment, "9 34.0");
    EXPECT_EQ(b.mark(StepId::Increment)->caption().toStdString(), "\u2717 wrong");
    // The GHA from the student's own wrong hour and increment: its figure is theirs.
    b.fill(StepId::Gha, "352 00.0");
    b.m().sightShow->press();
    EXPECT_EQ(b.mark(StepId::Gha)->caption().toStdString(), "\u2717 353 40.9");
}

TEST(SightCheck, StartCheckFillsTheFieldsAndOpensEmptyBoxes)
{
    MethodBench b;
    b.sight->startCheck(methodtest::moon);
    EXPECT_EQ(b.s().sightBody->text(), QStringLiteral("Moon"));
    EXPECT_EQ(b.s().sightDate->text(), QStringLiteral("2027-02-16"));
    EXPECT_EQ(b.s().sightUt->text(), QStringLiteral("21:14:51"));
    EXPECT_EQ(b.f().inputs().text(orlinde::InputText::Lat), QStringLiteral("42 20.0N"));
    EXPECT_EQ(b.f().inputs().text(orlinde::InputText::Lon), QStringLiteral("38 10.0W"));
    EXPECT_EQ(b.s().sightHeight->text(), QStringLiteral("4"));
    EXPECT_EQ(b.s().sightHeightUnit->text(), QStringLiteral("m"));
    EXPECT_EQ(b.s().sightLimb->text(), QStringLiteral("Upper"));
    EXPECT_EQ(b.s().sightTemp->text(), QStringLiteral("-18"));
    EXPECT_EQ(b.m().sightMethod->text(), QStringLiteral("Tables"));
    EXPECT_TRUE(b.m().sightCheck->isTicked());
    // A box a step, in the sight's order; Hs and IC given, the rest empty.
    const std::vector<almanac::TablesStep>& steps = b.sight->methodState().tables.steps;
    ASSERT_EQ(steps.size(), 24u);
    double lastTop = -1;
    for (const almanac::TablesStep& step : steps) {
        SCOPED_TRACE(almanac::stepLabel(step.id));
        platform::TextBox* box = b.box(step.id);
        EXPECT_TRUE(box->isVisibleTo(b.sight));
        EXPECT_GT(box->y(), lastTop) << "below the step before";
        lastTop = box->y();
        EXPECT_EQ(box->text().toStdString(), step.id == StepId::Hs   ? "64 40.0"
                                             : step.id == StepId::Ic ? "-0.5"
                                                                     : "");
        EXPECT_EQ(box->isReadOnly(), almanac::isGivenStep(step.id));
    }
    EXPECT_FALSE(b.box(StepId::Sha)->isVisibleTo(b.sight)) << "a star's step";
    EXPECT_FALSE(b.m().sightSteps->isVisibleTo(b.sight)) << "the figures are the student's to find";
    EXPECT_FALSE(b.m().sightMethodDiff->isVisibleTo(b.sight));
    EXPECT_EQ(b.m().sightTally->caption(), QString());
    // Nor do the read-outs give the figures away.
    for (platform::Label* readout : {b.s().sightGha, b.s().sightLha, b.s().sightHc, b.s().sightZn, b.s().sightHo,
                                     b.s().sightCorrections, b.s().sightIntercept})
        EXPECT_EQ(readout->caption(), QString()) << readout->objectName().toStdString();

    // A second exercise empties the boxes again.
    b.fill(StepId::GhaHour, "10 01.2");
    b.sight->startCheck(methodtest::sun);
    EXPECT_EQ(b.box(StepId::GhaHour)->text(), QString());
    EXPECT_EQ(b.mark(StepId::GhaHour)->caption(), QString());
    // The computed method ends the check.
    b.m().sightMethod->setText(QStringLiteral("Computed"));
    EXPECT_FALSE(b.m().sightCheck->isTicked());
    EXPECT_FALSE(b.box(StepId::GhaHour)->isVisibleTo(b.sight));
    EXPECT_FALSE(b.s().sightHc->caption().isEmpty()) << "the read-outs back";
}

TEST(SightCheck, EnterMarksTheBoxAndGoesOnToTheNextTheStudentFills)
{
    CheckBench b;
    b.sight->show();
    QApplication::setActiveWindow(b.sight);
    b.box(StepId::Zn)->setFocus();
    b.box(StepId::Zn)->setText(QStringLiteral("144.1"));
    QTest::keyClick(b.box(StepId::Zn), Qt::Key_Return);
    EXPECT_EQ(b.mark(StepId::Zn)->caption().toStdString(), "\u2713 right");
    // Hs and IC are given: Enter passes them by.
    if (QApplication::focusWidget()) {
        EXPECT_EQ(QApplication::focusWidget(), b.box(StepId::Dip));
    }
}

// The exercise's --height and --limb as the window's fields take them.
TEST(SightCheck, TheExercisesHeightAndLimbInTheWindowsForm)
{
    const struct {
        const char* height;
        const char* figure;
        const char* unit;
    } heights[] = {
        {"3m", "3", "m"}, {"10ft", "10", "ft"}, {"10 FT", "10", "ft"}, {"2.5", "2.5", "m"}, {"", "", "m"},
    };
    for (const auto& h : heights) {
        const orlinde::HeightTexts split = orlinde::splitHeight(QString::fromLatin1(h.height));
        EXPECT_EQ(split.figure.toStdString(), h.figure) << h.height;
        EXPECT_EQ(split.unit.toStdString(), h.unit) << h.height;
    }
    for (const auto& [limb, name] : {std::pair{"lower", "Lower"}, {"UPPER", "Upper"}, {" centre ", "Centre"}})
        EXPECT_EQ(orlinde::limbName(QString::fromLatin1(limb)).toStdString(), name) << limb;
}

} // namespace
