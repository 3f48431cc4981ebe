// SPDX-License-Identifier: GPL-3.0-or-later
// The Sight window: opened from the button and by Ctrl+R, its read-outs for the worked
// worked Sun sight (38N 24.3926E, 2026-12-20 12:00:00 UT, Hs 24 05.0, IC -1.2,
// eye 3 m: LHA 25 00.0, Hc 24 14.1, Zn 205.2, Ho 24 14.9, intercept 0.8 T), the fields'
// refusals beside them, the student's differences and Copy LOP.
#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QScrollBar>
#include <QTextBrowser>
#include "sight_fixture.h"
#include "suite/helpwindow.h"
#include "support/guidecheck.h"

using sighttest::SightBench;
using orlinde::SightControls;

namespace {

// The two scopes each build a diagram window of their own. The second therefore starts without a
// Sight window again, and the shortcut has to make it; the one the button made earlier cannot
// stand in.
TEST(SightWindow, OpensFromTheButtonAndFromCtrlR)
{
    {
        form1test::Window w;
        EXPECT_EQ(w.f().sightWindow(), nullptr) << "made on first use";
        ASSERT_NE(w.ui().sightButton, nullptr);
        // The caption ends in the single character U+2026; three full stops would not compare
        // equal.
        EXPECT_EQ(w.ui().sightButton->caption(), QStringLiteral("Sight\u2026"));
        w.ui().sightButton->press();
        orlinde::SightWindow* s = w.f().sightWindow();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(s->isWindow());
        // A modal window would lock the user out of the diagram window's boxes, whose text the
        // read-outs here follow.
        EXPECT_FALSE(s->isModal());
        EXPECT_EQ(s->objectName(), QStringLiteral("Sight"));
        EXPECT_EQ(s->windowTitle(), QStringLiteral("Sight"));
        // Closing must only hide the window. The pointer is compared and dereferenced after the
        // second press, so a window that deleted itself on close would leave it dangling.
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
        // Qt runs a window's shortcut only while that window is active, so the key press has to
        // wait for the activation. The ASSERT ends the test if the activation does not come in
        // time.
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
    // The start-up body box is empty and its UT "hh:mm:ss": not entered yet, so one calm
    // line and no refusal anywhere; nothing computed.
    EXPECT_EQ(s.sightPrompt->caption(), QStringLiteral("Enter the body and UT in the diagram window"));
    EXPECT_TRUE(s.sightPrompt->isVisibleTo(w.f().sightWindow()));
    for (platform::Label* e : s.errors)
        EXPECT_EQ(e->caption().toStdString(), "") << e->objectName().toStdString();
    EXPECT_EQ(s.sightHc->caption(), QString());
    // Either one still at its start text keeps the line; both entered, it goes.
    w.ui().body->setText(QStringLiteral("Sun"));
    EXPECT_EQ(s.sightPrompt->caption(), QStringLiteral("Enter the body and UT in the diagram window"));
    EXPECT_EQ(s.sightGha->caption(), QString());
    w.ui().UT->setText(QStringLiteral("12:00:00"));
    EXPECT_EQ(s.sightPrompt->caption(), QString());
    EXPECT_FALSE(s.sightPrompt->isVisibleTo(w.f().sightWindow()));
    EXPECT_FALSE(s.sightGha->caption().isEmpty());
    w.ui().body->setText(QString());
    EXPECT_EQ(s.sightPrompt->caption(), QStringLiteral("Enter the body and UT in the diagram window"));
    EXPECT_EQ(s.errors[std::size_t(orlinde::SightField::Body)]->caption(), QString());
}

// The date typed stays for the run: the window is hidden on closing, not made anew.
TEST(SightWindow, TheDateTypedStaysWhenTheWindowIsClosedAndOpenedAgain)
{
    SightBench b;
    b.s().sightDate->setText(QStringLiteral("2026-12-21"));
    b.sight->close();
    b.ui().sightButton->press();
    EXPECT_EQ(b.f().sightWindow(), b.sight);
    EXPECT_EQ(b.s().sightDate->text(), QStringLiteral("2026-12-21"));
}

// The figures hang together. East longitude adds to GHA: 0 36.4 + 24 23.6 = 25 00.0. Hs 24 05.0 -
// 1.2 - 3.0 gives Ha 24 00.8. Adding -2.2 + 16.3 + 0.1 to the printed figures gives 24 15.0, yet
// Ho reads 24 14.9, because each figure is rounded on its own. Ho is 0.8' above Hc, hence T.
TEST(SightWindow, ReadOutsOfTheWorkedSunSight)
{
    SightBench b;
    const struct {
        // A pointer to member names the label without needing a window yet; the bench resolves it
        // when the row is checked.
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
    // A refusal left standing beside a good field would not show in the rows above, so the error
    // labels are checked as well.
    for (platform::Label* e : b.s().errors)
        EXPECT_EQ(e->caption().toStdString(), "") << e->objectName().toStdString();
}

// One bench serves the whole test and the edits pile up, so the order matters: the differences are
// checked before the longitude changes, since that moves Hc and Zn.
TEST(SightWindow, FollowsEveryInputOfBothWindows)
{
    SightBench b;
    // The student's own figures in the diagram window's boxes.
    b.ui().Z->setText(QStringLiteral("205"));
    // 24.2 is decimal degrees, 24 12.0, and the difference is taken from Hc in minutes: 12.0 -
    // 14.1 = -2.1.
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
    // 3 / 0.3048 = 9.8425. The unit was changed first, so for a moment the height stood as 3 ft;
    // nothing is checked in between.
    b.s().sightHeight->setText(QStringLiteral("9.8425"));
    EXPECT_TRUE(b.text(&SightControls::sightCorrections).contains(QStringLiteral("Dip -3.0")));
    // A star has an SHA.
    b.ui().body->setText(QStringLiteral("Sirius"));
    EXPECT_EQ(b.text(&SightControls::sightSha), QStringLiteral("258 24.5"));
    EXPECT_EQ(b.text(&SightControls::sightGha), QStringLiteral("167 29.9"));
    // The limb box still says Upper from the step above, so this also shows that a star ignores
    // it.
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

// A field that does not read is named beside it, and each read-out still shows what its
// own inputs allow: the almanac needs the body, date and UT; the LHA those and Lon; Hc
// and Zn also Lat; Ho the Hs, the conditions and (for the Sun) the almanac's SD.
TEST(SightWindow, AFieldThatDoesNotReadIsNamedBesideItAndTheOthersStillShow)
{
    enum Shows { Almanac = 1, Lha = 2, Reduction = 4, Ho = 8 };
    const struct {
        const char* name;
        const char* errorLabel;
        std::function<void(SightBench&)> change;
        const char* says;   // part of the refusal
        int shows;
    } rows[] = {
        {"a date that does not exist", "sightDateError",
         [](SightBench& b) { b.s().sightDate->setText(QStringLiteral("2026-02-30")); }, "does not exist", 0},
        {"a date outside the almanac", "sightDateError",
         [](SightBench& b) { b.s().sightDate->setText(QStringLiteral("1850-06-01")); }, "1900 to 2100", 0},
        {"a time past 24 h", "sightUtError", [](SightBench& b) { b.ui().UT->setText(QStringLiteral("24:00:00")); },
         "24:00:00 or more", 0},
        {"text that is no angle", "sightHsError",
         [](SightBench& b) { b.s().sightHs->setText(QStringLiteral("twenty")); }, "not an angle",
         Almanac | Lha | Reduction},
        {"a latitude beyond 90", "sightLatError", [](SightBench& b) { b.ui().Lat->setText(QStringLiteral("95N")); },
         "beyond 90", Almanac | Lha | Ho},
        {"a longitude that is no angle", "sightLonError",
         [](SightBench& b) { b.ui().lon->setText(QStringLiteral("east")); }, "longitude", Almanac | Ho},
        {"an unknown body", "sightBodyError", [](SightBench& b) { b.ui().body->setText(QStringLiteral("Vulcan")); },
         "unknown body", 0},
        {"an apparent altitude below 0", "sightHsError",
         [](SightBench& b) { b.s().sightHs->setText(QStringLiteral("0 02.0")); }, "below 0",
         Almanac | Lha | Reduction},
        {"index correction that is no number", "sightIcError",
         [](SightBench& b) { b.s().sightIc->setText(QStringLiteral("1e39")); }, "not a number",
         Almanac | Lha | Reduction},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SightBench b;
        row.change(b);
        const auto* error = b.sight->findChild<platform::Label*>(QString::fromLatin1(row.errorLabel));
        ASSERT_NE(error, nullptr);
        EXPECT_TRUE(error->caption().contains(QString::fromLatin1(row.says))) << error->caption().toStdString();
        // The worked Sun sight's figures where their inputs read, blank where not.
        const auto expect = [&](platform::Label* SightControls::*label, int needs, const char* figure) {
            EXPECT_EQ(b.text(label).toStdString(), (row.shows & needs) ? figure : "")
                << (b.s().*label)->objectName().toStdString();
        };
        expect(&SightControls::sightGha, Almanac, "0 36.4");
        expect(&SightControls::sightDec, Almanac, "S 23 25.8");
        expect(&SightControls::sightLha, Lha, "25 00.0");
        expect(&SightControls::sightHc, Reduction, "24 14.1");
        expect(&SightControls::sightZn, Reduction, "205.2");
        expect(&SightControls::sightHo, Ho, "24 14.9");
        EXPECT_EQ(b.text(&SightControls::sightIntercept), QString()) << "needs every field";
        // Show on Diagram needs the reduction only; Copy LOP the whole sight.
        b.s().sightFill->press();
        EXPECT_EQ(b.beeps, (row.shows & Reduction) ? 0 : 1);
        b.s().sightCopyLop->press();
        EXPECT_EQ(b.beeps, (row.shows & Reduction) ? 1 : 2) << "nothing to copy";
    }
}

TEST(SightWindow, CopyLopPutsTheInterceptLineOnTheClipboardAndSaysSo)
{
    SightBench b;
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    b.s().sightCopyLop->press();
    EXPECT_EQ(b.beeps, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E");
    EXPECT_EQ(b.text(&SightControls::sightCopied).toStdString(),
              "Copied a 0.8 T, z 205.2, L 38 0.0 N, Lo 24 23.6 E (Sun at 12:00:00 UT)");

    // Another sight that cannot be copied takes the line above off the clipboard: it is
    // not this sight's.
    b.s().sightHs->setText(QString());
    b.s().sightCopyLop->press();
    EXPECT_EQ(b.beeps, 1);
    EXPECT_EQ(b.text(&SightControls::sightCopied), QStringLiteral("Enter Hs to copy a line of position"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
    b.s().sightHs->setText(QStringLiteral("24 05.0"));
    b.ui().UT->setText(QStringLiteral("25:00:00"));
    b.s().sightCopyLop->press();
    EXPECT_EQ(b.beeps, 2);
    EXPECT_TRUE(b.text(&SightControls::sightCopied).startsWith(QStringLiteral("No line of position to copy")));
    b.ui().UT->setText(QStringLiteral("12:00:00"));
    EXPECT_EQ(b.text(&SightControls::sightCopied), QString()) << "the refusal answered the press before";

    // What the user copied elsewhere stays.
    SightBench noHs(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    noHs.s().sightCopyLop->press();
    EXPECT_EQ(noHs.beeps, 1) << "no line without an Hs";
    EXPECT_EQ(noHs.text(&SightControls::sightCopied), QStringLiteral("Enter Hs to copy a line of position"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
}

// GHA Aries for a star, HP for the Moon, Venus and Mars, as the printed form has them:
// Sirius's GHA Aries at the worked instant is 269 05.4 (tests/almanac/reference.tsv);
// the Moon's HP lies between 53.9' and 61.5' and a planet's below 0.6'.
TEST(SightWindow, GhaAriesForAStarAndHpWhereTheAlmanacGivesOne)
{
    const struct {
        const char* body;
        const char* ghaAries;
        double hpLow, hpHigh;   // none when both are 0
    } rows[] = {
        {"Sirius", "269 05.4", 0, 0}, {"Sun", "", 0, 0},         {"Jupiter", "", 0, 0},
        {"Moon", "", 53.9, 61.5},     {"Venus", "", 0.05, 0.6}, {"Mars", "", 0.05, 0.6},
    };
    SightBench b;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.body);
        b.ui().body->setText(QString::fromLatin1(row.body));
        EXPECT_EQ(b.text(&SightControls::sightGhaAries).toStdString(), row.ghaAries);
        const QString hp = b.text(&SightControls::sightHp);
        if (row.hpHigh == 0) {
            EXPECT_EQ(hp, QString());
        } else {
            bool ok = false;
            const double minutes = hp.toDouble(&ok);
            EXPECT_TRUE(ok && minutes >= row.hpLow && minutes <= row.hpHigh) << hp.toStdString();
        }
    }
    EXPECT_EQ(b.s().sightGhaAries->accessibleName(), QStringLiteral("GHA Aries"));
    EXPECT_EQ(b.s().sightHp->accessibleName(), QStringLiteral("HP"));
}

// The worked Sun sight's steps as shown add to 24 05.0 - 1.2 - 3.0 - 2.2 + 16.3 + 0.1 =
// 24 15.0 against Ho 24 14.9; a line says so, and goes when the steps add up.
TEST(SightWindow, ALineSaysWhenTheShownStepsDoNotAddToHo)
{
    SightBench b;
    EXPECT_EQ(b.text(&SightControls::sightHoNote).toStdString(),
              "The printed steps add to 24 15.0: Ho is worked from the unrounded steps");
    b.s().sightHs->setText(QString());
    EXPECT_EQ(b.text(&SightControls::sightHoNote), QString()) << "no Ho, no note";
}

// A negative number in the diagram window's boxes: Ho -2.1 is 2° 06' below the horizon,
// 26° 20.1' below the computed 24° 14.1'; Zn -2.1 is 357.9, 152.7 round from 205.2.
TEST(SightWindow, TheChecksReadANegativeNumberInABox)
{
    SightBench b;
    b.ui().Ho->setText(QStringLiteral("-2.1"));
    b.ui().Z->setText(QStringLiteral("-2.1"));
    EXPECT_TRUE(QStringList({"-1580.0", "-1580.1", "-1580.2"}).contains(b.text(&SightControls::sightHoDiff)))
        << b.text(&SightControls::sightHoDiff).toStdString();
    EXPECT_TRUE(QStringList({"+152.6", "+152.7", "+152.8"}).contains(b.text(&SightControls::sightZnDiff)))
        << b.text(&SightControls::sightZnDiff).toStdString();
}

TEST(SightWindow, F1OpensTheGuideAtTheWorkbench)
{
    SightBench b;
    suite::HelpWindow* help = testsupport::pressHelpKey(*b.sight, b.s().sightHs);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    const QString text = help->text()->toPlainText();
    for (const char* said : {"The sight workbench", "Show on Diagram", "Copy LOP", "Ctrl+R", "The sight log",
                             "Copy All LOPs", "Noon", "Polaris", "own conditions"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(said))) << said;
    // Opened at the workbench's section, not at the guide's start.
    QApplication::processEvents();
    EXPECT_GT(help->text()->verticalScrollBar()->value(), 0);
    help->close();
}

// The Sight window reads the diagram window's fields; it goes before them, so the body
// box that picks its row as the closing window takes its focus reaches no Sight window
// half gone (the sanitizer build sees any handler that does).
TEST(SightWindow, ClosingTheDiagramWindowWithTheSightWindowOpen)
{
    // Held by a unique_ptr so that the test chooses the moment of destruction.
    auto form = std::make_unique<orlinde::Form1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->openSightWindow();
    form->controls().body->setText(QStringLiteral("Vega"));
    form->controls().body->setFocus();
    QApplication::processEvents();
    // No expectation follows: the check is that the handlers run during this destruction touch
    // nothing already gone.
    form.reset();
}

} // namespace
