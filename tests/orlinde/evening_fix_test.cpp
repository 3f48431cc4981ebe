// SPDX-License-Identifier: GPL-3.0-or-later
// The evening star fix as a student works it, by keys and typing alone, each action
// counted here (typing one field's value is one, each key one): the position in the
// diagram window, Ctrl+L, the planner's date, Best Three to Sight, the index correction
// and the height of eye, three altitudes each ended by Enter, and Copy All LOPs. The
// clipboard is then read line by line as the plotting sheet's Paste reads it.
//
// The exercise: 50N 0E on 2027-03-20 at the evening's star time, 19:04 UT, the best three
// Alioth, Procyon and Mifak. The altitudes were made with orlinde --reduce (IC -1.2',
// eye 3 m) at 50 06.0N 0 12.0W, where each intercept is 0.0, so the lines pass there.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/label.h"
#include "platform/controls/listview.h"
#include "platform/controls/textbox.h"
#include "plotline/plotitem.h"
#include "settings_fixture.h"

namespace {

bool activated(QWidget* window)
{
    window->show();
    window->activateWindow();
    // The window in front takes the keys: the shortcuts go by the focus window.
    return QTest::qWaitForWindowActive(window)
        && QTest::qWaitFor([window] { return QGuiApplication::focusWindow() == window->windowHandle(); });
}

// The student at the keyboard; `actions` is all this fixture counts.
struct Student {
    // Typing one field's value, however the field is reached: one action.
    void type(platform::TextBox* box, const char* text)
    {
        ++actions;
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    // Typing into whatever has the window's focus: one action.
    void typeHere(QWidget* window, const char* text)
    {
        ++actions;
        QTest::keyClicks(window->focusWidget(), QString::fromLatin1(text));
    }
    // One key, to what has the window's focus (the window itself when nothing has); the
    // window is the one in front, as it is for the student.
    void key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ++actions;
        EXPECT_TRUE(activated(window));
        QWidget* to = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(to, key, modifiers);
    }
    int actions = 0;
};

// The last step in orlinde, after the third altitude: its Enter and then Return on Copy
// All LOPs, which has the focus; or Copy All LOPs' own key straight from the Hs field (the
// field edits the chosen row as it is typed).
enum class LastStep { EnterThenReturn, CopyAllKey };

TEST(EveningFix, ThePlannersBestThreeAndThreeAltitudesMakeThreeLinesInFourteenActionsOrFewer)
{
    const struct {
        LastStep last;
        int actions;   // in orlinde; varnaby then takes three: the switch, Paste and Fix
    } routes[] = {{LastStep::EnterThenReturn, 14}, {LastStep::CopyAllKey, 13}};
    for (const auto& route : routes) {
        SCOPED_TRACE(route.actions);
        const settingstest::OwnSettings settings;   // the conditions as designed: IC 0, eye 0 m
        form1test::Window w;
        Student student;
        ASSERT_TRUE(activated(w.form.get()));
        student.type(w.ui().Lat, "50N");
        student.type(w.ui().lon, "0E");
        student.key(w.form.get(), Qt::Key_L, Qt::ControlModifier);
        orlinde::PlannerWindow* planner = w.f().plannerWindow();
        ASSERT_NE(planner, nullptr);
        ASSERT_TRUE(activated(planner));
        student.type(planner->controls().plannerDate, "2027-03-20");
        ASSERT_EQ(planner->controls().plannerTime->text(), QStringLiteral("19:04"));
        ASSERT_EQ(planner->controls().plannerBest->caption(), QStringLiteral("Best three: Alioth, Procyon, Mifak"));
        student.key(planner, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);

        orlinde::SightWindow* sight = w.f().sightWindow();
        ASSERT_NE(sight, nullptr) << planner->controls().plannerChosen->caption().toStdString();
        const orlinde::SightControls& s = sight->controls();
        ASSERT_EQ(sight->log().size(), 3);
        EXPECT_EQ(s.sightLog->listIndex(), 0) << "the first sight without an Hs is chosen";
        EXPECT_EQ(sight->focusWidget(), s.sightHs);
        ASSERT_TRUE(activated(sight));
        student.type(s.sightIc, "-1.2");
        student.type(s.sightHeight, "3");
        // Back to the chosen row's Hs, then each Enter goes on to the next row's.
        student.type(s.sightHs, "39 30.7");
        student.key(sight, Qt::Key_Return);
        EXPECT_EQ(s.sightLog->listIndex(), 1);
        EXPECT_EQ(sight->focusWidget(), s.sightHs);
        student.typeHere(sight, "44 08.7");
        student.key(sight, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(s.sightLog->listIndex(), 2);
        ASSERT_EQ(sight->focusWidget(), s.sightHs);
        student.typeHere(sight, "57 10.6");
        QApplication::clipboard()->clear();
        if (route.last == LastStep::EnterThenReturn) {
            student.key(sight, Qt::Key_Return);
            EXPECT_EQ(sight->focusWidget(), s.sightCopyAll) << "after the last sight, Copy All LOPs";
            student.key(sight, Qt::Key_Return);
        } else {
            student.key(sight, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        EXPECT_EQ(student.actions, route.actions);

        // Each row keeps its own altitude and the shared conditions typed over the first.
        const char* const hs[] = {"39 30.7", "44 08.7", "57 10.6"};
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(sight->log().at(row).hs, QString::fromLatin1(hs[row]));
            EXPECT_EQ(sight->log().conditions(row).ic, QStringLiteral("-1.2"));
            EXPECT_EQ(sight->log().conditions(row).height, QStringLiteral("3"));
        }

        // The plotting sheet's reader: three intercept lines from 50N 0E, by azimuth (one
        // UT), each as orlinde --reduce works the same sight from 50N 0E.
        const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3) << QApplication::clipboard()->text().toStdString();
        const struct {
            double miles;   // toward positive
            double zn;
        } expected[] = {{-1.5, 46.7}, {-7.9, 164.5}, {9.3, 290.6}};
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(lines[k].toStdString());
            const varnaby::PlotItem item = varnaby::parsePlotItem(lines[k]);
            EXPECT_EQ(item.kind, varnaby::ItemKind::Intercept);
            EXPECT_NEAR(varnaby::parseCoordinate(item.latField), 50.0, 1e-9);
            EXPECT_NEAR(varnaby::parseCoordinate(item.lonField), 0.0, 1e-9);
            const double miles = item.lengthField.mid(1).trimmed().toDouble();
            const bool toward = !item.dirField.startsWith(QLatin1Char('A'));
            EXPECT_NEAR(toward ? miles : -miles, expected[k].miles, 0.051);
            EXPECT_NEAR(item.azField.mid(1).trimmed().toDouble(), expected[k].zn, 0.051);
        }
    }
}

// Enter in the Hs field: nothing while no row is chosen (as before the log had a run);
// with a row chosen and no Hs typed, a beep and the line beside Hs says what it waits
// for; a refused Hs beeps and stays; a row whose Hs is in already is passed over.
TEST(EveningFix, EnterInTheHsFieldOnlyMovesOnFromAnAltitudeThatReads)
{
    form1test::Window w;
    w.ui().Lat->setText(QStringLiteral("50N"));
    w.ui().lon->setText(QStringLiteral("0E"));
    w.ui().sightButton->press();
    orlinde::SightWindow* sight = w.f().sightWindow();
    int beeps = 0;
    sight->hooks().beep = [&] { ++beeps; };
    const orlinde::SightControls& s = sight->controls();
    const auto enter = [&] { QTest::keyClick(s.sightHs, Qt::Key_Return); };

    s.sightHs->setText(QStringLiteral("20 00"));
    enter();
    EXPECT_EQ(sight->log().size(), 0) << "Enter adds nothing; Add is Ctrl+Return";
    EXPECT_EQ(beeps, 0);

    sight->startSights({QStringLiteral("Alioth"), QStringLiteral("Procyon"), QStringLiteral("Mifak")},
                       QDate(2027, 3, 20), QTime(19, 4));
    ASSERT_EQ(s.sightLog->listIndex(), 0);
    enter();
    EXPECT_EQ(beeps, 1);
    EXPECT_EQ(s.sightLog->listIndex(), 0);
    EXPECT_EQ(sight->findChild<platform::Label*>(QStringLiteral("sightHsError"))->caption(),
              QStringLiteral("Type the sextant altitude of Alioth, then Enter"));
    s.sightHs->setText(QStringLiteral("twenty"));
    enter();
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(s.sightLog->listIndex(), 0);

    // Procyon's Hs typed first (its row chosen by hand): Alioth's Enter goes to Mifak.
    s.sightLog->setListIndex(1);
    s.sightHs->setText(QStringLiteral("44 08.7"));
    s.sightLog->setListIndex(0);
    s.sightHs->setText(QStringLiteral("39 30.7"));
    enter();
    EXPECT_EQ(s.sightLog->listIndex(), 2);
    EXPECT_EQ(s.sightBody->text(), QStringLiteral("Mifak"));
    EXPECT_EQ(beeps, 2);

    // Ctrl+Return in the Hs field is still Add's.
    ASSERT_TRUE(activated(sight));
    s.sightHs->setFocus();
    QTest::keyClick(s.sightHs, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(sight->log().size(), 4);
}

} // namespace
