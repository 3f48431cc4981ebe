// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window: opened from the button and by Ctrl+R, its read-outs for the worked
// Sun sight of the issue (38N 24.3926E, 2026-12-20 12:00:00 UT, Hs 24 05.0, IC -1.2,
// eye 3 m: LHA 25 00.0, Hc 24 14.1, Zn 205.2, Ho 24 14.9, intercept 0.8 T), the fields'
// refusals beside them, the student's differences and Copy LOP.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBrowser>
#include "sight_fixture.h"
#include "suite/helpwindow.h"
#include "support/guidecheck.h"

using sighttest::SightBench;
using orlinde::SightControls;

namespace {

TEST(SightWindow, OpensFromTheButtonAndFromCtrlR)
{
    {
        form1test::Window w;
        EXPECT_EQ(w.f().sightWindow(), nullptr) << "made on first use";
        ASSERT_NE(w.ui().sightButton, nullptr);
        EXPECT_EQ(w.ui().sightButton->caption(), QStringLiteral("Sight\u2026"));
        w.ui().sightButton->press();
        orlinde::SightWindow* s = w.f().sightWindow();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(s->isWindow());
        EXPECT_FALSE(s->isModal());
        EXPECT_EQ(s->objectName(), QStringLiteral("Sight"));
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Sight"));
        s->close();
        w.ui().sightButton->press();
        EXPECT_EQ(w.f().sightWindow(), s) << "the same window again";
        EXPECT_TRUE(s->isVisible());
    }
    {
        form1test::Window w;
        QAction* action = w.f().findChild<QAction*>(QStringLiteral("actionSight"));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action, w.ui().actionSight);
        EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        w.f().show();
        w.f().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.f()));
        QTest::keyClick(w.ui().Lat, Qt::Key_R, Qt::ControlModifier);
        ASSERT_NE(w.f().sightWindow(), nullptr);
        EXPECT_TRUE(w.f().sightWindow()->isVisible());
        EXPECT_EQ(w.ui().Lat->text(), QStringLiteral("38N")) << "the key went to the action, not the box";
    }
}

TEST(SightWindow, TheInputsAndTheirDefaults)
{
    form1test::Window w;
    w.ui().sightButton->press();
    const SightControls& s = w.f().sightWindow()->controls();
    EXPECT_EQ(s.sightDate->text(), QDate::currentDate().toString(Qt::ISODate)) << "today";
    EXPECT_EQ(s.sightHs->text(), QString());
    EXPECT_EQ(s.sightHeightUnit->listCount(), 2);
    EXPECT_EQ(s.sightHeightUnit->list(0), QStringLiteral("m"));
    EXPECT_EQ(s.sightHeightUnit->list(1), QStringLiteral("ft"));
    EXPECT_EQ(s.sightHeightUnit->text(), QStringLiteral("m"));
    EXPECT_EQ(s.sightLimb->listCount(), 3);
    EXPECT_EQ(s.sightLimb->list(0), QStringLiteral("Lower"));
    EXPECT_EQ(s.sightLimb->list(1), QStringLiteral("Upper"));
    EXPECT_EQ(s.sightLimb->list(2), QStringLiteral("Centre"));
    EXPECT_EQ(s.sightLimb->text(), QStringLiteral("Lower"));
    for (const char* name : {"sightDate", "sightHs", "sightIc", "sightHeight", "sightHeightUnit", "sightLimb",
                             "sightTemp", "sightPressure", "sightGha", "sightDec", "sightSha", "sightLha",
                             "sightCorrections", "sightHo", "sightHc", "sightZn", "sightIntercept", "sightZnDiff",
                             "sightHoDiff", "sightFill", "sightCopyLop", "sightPrint"})
        EXPECT_NE(w.f().sightWindow()->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The start-up body box is empty and its UT "hh:mm:ss": said beside them, nothing computed.
    EXPECT_FALSE(w.f().sightWindow()->findChild<platform::Label*>("sightBodyError")->caption().isEmpty());
    EXPECT_FALSE(w.f().sightWindow()->findChild<platform::Label*>("sightUtError")->caption().isEmpty());
    EXPECT_EQ(s.sightHc->caption(), QString());
}

TEST(SightWindow, ReadOutsOfTheWorkedSunSight)
{
    SightBench b;
    const struct {
        platform::Label* SightControls::*label;
        const char* text;
    } rows[] = {
        {&SightControls::sightGha, "0 36.4"},
        {&SightControls::sightDec, "S 23 25.8"},
        {&SightControls::sightSha, ""},
        {&SightControls::sightLha, "25 00.0"},
        {&SightControls::sightCorrections,
         "Hs 24 05.0\nIC -1.2\nDip -3.0\nHa 24 00.8\nRefraction -2.2\nSD +16.3\nParallax +0.1"},
        {&SightControls::sightHo, "24 14.9"},
        {&SightControls::sightHc, "24 14.1"},
        {&SightControls::sightZn, "205.2"},
        {&SightControls::sightIntercept, "0.8 T"},
        // The diagram window's start-up Zn 030 and Ho 20: 30 - 205.2 and 20° - 24° 14.1'.
        {&SightControls::sightZnDiff, "-175.2"},
        {&SightControls::sightHoDiff, "-254.1"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(b.text(row.label).toStdString(), row.text);
    for (platform::Label* e : b.s().errors)
        EXPECT_EQ(e->caption().toStdString(), "") << e->objectName().toStdString();
}

TEST(SightWindow, FollowsEveryInputOfBothWindows)
{
    SightBench b;
    // The student's own figures in the diagram window's boxes.
    b.ui().Z->setText(QStringLiteral("205"));
    b.ui().Ho->setText(QStringLiteral("24.2"));
    EXPECT_EQ(b.text(&SightControls::sightZnDiff), QStringLiteral("-0.2"));
    EXPECT_EQ(b.text(&SightControls::sightHoDiff), QStringLiteral("-2.1"));
    b.ui().Ho->setText(QString());
    EXPECT_EQ(b.text(&SightControls::sightHoDiff), QString()) << "an empty box has no difference";

    // One degree more of west longitude: LHA one degree less.
    b.ui().lon->setText(QStringLiteral("23.3926E"));
    EXPECT_EQ(b.text(&SightControls::sightLha), QStringLiteral("24 00.0"));
    // The upper limb takes SD off instead of adding it: Ho 2 x 16.3' lower, 24 14.9 less
    // 32.6 within the rounding of both figures.
    b.s().sightLimb->setText(QStringLiteral("Upper"));
    EXPECT_TRUE(b.text(&SightControls::sightCorrections).contains(QStringLiteral("SD -16.3")));
    EXPECT_TRUE(QStringList({"23 42.2", "23 42.3", "23 42.4"}).contains(b.text(&SightControls::sightHo)))
        << b.text(&SightControls::sightHo).toStdString();
    // 3 m of eye is 9.84 ft: the same dip.
    b.s().sightHeightUnit->setText(QStringLiteral("ft"));
    b.s().sightHeight->setText(QStringLiteral("9.8425"));
    EXPECT_TRUE(b.text(&SightControls::sightCorrections).contains(QStringLiteral("Dip -3.0")));
    // A star has an SHA.
    b.ui().body->setText(QStringLiteral("Sirius"));
    EXPECT_EQ(b.text(&SightControls::sightSha), QStringLiteral("258 24.5"));
    EXPECT_EQ(b.text(&SightControls::sightGha), QStringLiteral("167 29.9"));
    EXPECT_FALSE(b.text(&SightControls::sightCorrections).contains(QStringLiteral("SD"))) << "no SD for a star";
}

// Hs, and the assumed position the Sight window reads from the diagram window, typed as
// the almanac prints angles: the same sight.
TEST(SightWindow, AnglesTypedAsTheAlmanacPrintsThem)
{
    const struct {
        const char* hs;
        const char* lat;
        const char* lon;
    } rows[] = {
        {"24°05.0'", "38N", "24.3926E"},
        {"24°05.0′", "38N", "24.3926E"},
        {"24° 05.0′", "38N", "24.3926E"},
        {"24 05.0", "N 38°", "E 24° 23.556′"},
        {"24 05.0", "38° 00.0′N", "24°23.556'E"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hs + std::string(" ") + row.lat + " " + row.lon);
        SightBench b;
        b.s().sightHeightUnit->setText(QStringLiteral("m"));   // as the bench means its 3
        b.s().sightHs->setText(QString::fromUtf8(row.hs));
        b.ui().Lat->setText(QString::fromUtf8(row.lat));
        b.ui().lon->setText(QString::fromUtf8(row.lon));
        for (platform::Label* e : b.s().errors)
            EXPECT_EQ(e->caption().toStdString(), "") << e->objectName().toStdString();
        EXPECT_EQ(b.text(&SightControls::sightLha), QStringLiteral("25 00.0"));
        EXPECT_EQ(b.text(&SightControls::sightHo), QStringLiteral("24 14.9"));
        EXPECT_EQ(b.text(&SightControls::sightIntercept), QStringLiteral("0.8 T"));
    }
}

TEST(SightWindow, AFieldThatDoesNotReadIsNamedBesideItAndNothingIsComputed)
{
    const struct {
        const char* name;
        const char* errorLabel;
        std::function<void(SightBench&)> change;
        const char* says;   // part of the refusal
    } rows[] = {
        {"a date that does not exist", "sightDateError",
         [](SightBench& b) { b.s().sightDate->setText(QStringLiteral("2026-02-30")); }, "does not exist"},
        {"a date outside the almanac", "sightDateError",
         [](SightBench& b) { b.s().sightDate->setText(QStringLiteral("1850-06-01")); }, "1900 to 2100"},
        {"a time past 24 h", "sightUtError", [](SightBench& b) { b.ui().UT->setText(QStringLiteral("24:00:00")); },
         "24:00:00 or more"},
        {"text that is no angle", "sightHsError",
         [](SightBench& b) { b.s().sightHs->setText(QStringLiteral("twenty")); }, "not an angle"},
        {"a latitude beyond 90", "sightLatError", [](SightBench& b) { b.ui().Lat->setText(QStringLiteral("95N")); },
         "beyond 90"},
        {"an unknown body", "sightBodyError", [](SightBench& b) { b.ui().body->setText(QStringLiteral("Vulcan")); },
         "unknown body"},
        {"an apparent altitude below 0", "sightHsError",
         [](SightBench& b) { b.s().sightHs->setText(QStringLiteral("0 02.0")); }, "below 0"},
        {"index correction that is no number", "sightIcError",
         [](SightBench& b) { b.s().sightIc->setText(QStringLiteral("1e39")); }, "not a number"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SightBench b;
        row.change(b);
        const auto* error = b.sight->findChild<platform::Label*>(QString::fromLatin1(row.errorLabel));
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->caption().contains(QString::fromLatin1(row.says))) << error->caption().toStdString();
        EXPECT_EQ(b.text(&SightControls::sightHo), QString());
        EXPECT_EQ(b.text(&SightControls::sightIntercept), QString());
        b.s().sightFill->press();
        b.s().sightCopyLop->press();
        EXPECT_EQ(b.beeps, 2) << "nothing to show or copy";
    }
}

TEST(SightWindow, CopyLopPutsTheInterceptLineOnTheClipboard)
{
    SightBench b;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    b.s().sightCopyLop->press();
    EXPECT_EQ(b.beeps, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E");

    SightBench noHs(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    noHs.s().sightCopyLop->press();
    EXPECT_EQ(noHs.beeps, 1) << "no line without an Hs";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST(SightWindow, F1OpensTheGuideAtTheWorkbench)
{
    SightBench b;
    suite::HelpWindow* help = testsupport::pressHelpKey(*b.sight, b.s().sightHs);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString text = help->text()->toPlainText();
    for (const char* said : {"The sight workbench", "Show on Diagram", "Copy LOP", "Ctrl+R"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(said))) << said;
    help->close();
}

// The Sight window reads the diagram window's fields; it goes before them, so the body
// box that picks its row as the closing window takes its focus reaches no Sight window
// half gone (the sanitizer build sees any handler that does).
TEST(SightWindow, ClosingTheDiagramWindowWithTheSightWindowOpen)
{
    auto form = std::make_unique<orlinde::Form1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->openSightWindow();
    form->controls().body->setText(QStringLiteral("Vega"));
    form->controls().body->setFocus();
    QApplication::processEvents();
    form.reset();
}

} // namespace
