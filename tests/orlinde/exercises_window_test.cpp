// SPDX-License-Identifier: GPL-3.0-or-later
// The Exercises window: the diagram window opens it from its menu key; Draw lists the
// set its fields ask for, Take This One hands the exercise picked to exerciseChosen with
// its whole situation, Print and Export PDF give the class's pages and the key on pages
// of their own, and fields that do not read are said and print nothing.
#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include "exercises/exerciseoptions.h"
#include "form1_fixture.h"
#include "orlinde/exerciseswindow.h"
#include "orlinde/sightcatalogue.h"
#include "orlinde/sightmethodpanel.h"
#include "orlinde/sightwindow.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "almanac/tablessteps.h"
#include "support/accessiblecheck.h"
#include "support/guidecheck.h"
#include "support/recordingtarget.h"
#include "suite/helpwindow.h"

namespace {

using exercises::ExerciseKind;

// Opens the Exercises window from a diagram window and puts recorders behind its beep, its
// messages and its signal, so a test works the controls and then reads what came out. The hooks
// hold this, so a bench must stay where it was made and not be copied or moved.
struct ExercisesBench : form1test::Window {
    ExercisesBench()
    {
        // Goes through the menu action and not through openExercisesWindow, so the tests that use
        // the bench rely on the action's connection too. The window is fetched afterwards because
        // the trigger is what opens it.
        f().controls().actionExercises->trigger();
        window = f().exercisesWindow();
        window->hooks().beep = [this] { ++beeps; };
        window->hooks().message = [this](QWidget*, const QString& text) { messages << text; };
        // The signal's exercise is copied into chosen, so a test can go on reading it after the
        // window has drawn another set.
        QObject::connect(window, &orlinde::ExercisesWindow::exerciseChosen,
                         [this](const exercises::Exercise& e) { chosen.push_back(e); });
    }
    const orlinde::ExercisesControls& x() const { return window->controls(); }
    // Only the kinds given ticked.
    void tick(std::initializer_list<ExerciseKind> kinds) const
    {
        // Sets each box one way or the other, so ticks from an earlier call do not linger, and an
        // empty list clears them all. Box k is matched with exerciseKindNames[k], so the boxes and
        // the names must keep the same order.
        for (std::size_t k = 0; k < orlinde::exerciseKindCount; ++k)
            x().exercisesKind[k]->setChecked(std::find(kinds.begin(), kinds.end(),
                                                       exercises::exerciseKindNames[k].kind) != kinds.end());
    }

    // Belongs to the diagram window, which is its parent, so the bench does not delete it.
    orlinde::ExercisesWindow* window = nullptr;
    int beeps = 0;
    QStringList messages;
    // Grows by one with each signal and is not emptied by the bench; a test that takes several
    // exercises clears it in between.
    std::vector<exercises::Exercise> chosen;
};

TEST(ExercisesWindow, OpensFromTheDiagramWindowWithEveryControlNamed)
{
    ExercisesBench b;
    ASSERT_NE(b.window, nullptr);
    EXPECT_TRUE(b.window->isVisible());
    EXPECT_EQ(b.window->parent(), b.form.get());
    EXPECT_EQ(b.f().controls().actionExercises->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+X")));
    EXPECT_EQ(testsupport::controlsWithoutOwnAccessibleName(b.window), QStringList());
    for (QWidget* w : std::initializer_list<QWidget*>{b.x().exercisesSeed, b.x().exercisesTake, b.x().exercisesKind[6]})
        EXPECT_FALSE(w->toolTip().isEmpty()) << w->objectName().toStdString();
    EXPECT_EQ(b.x().exercisesKind[3]->objectName(), QStringLiteral("exercisesKind_3"));
}

TEST(ExercisesWindow, TakeThisOneSignalsTheExercisePickedWithItsSituation)
{
    ExercisesBench b;
    b.x().exercisesTake->click();
    EXPECT_EQ(b.beeps, 1) << "nothing drawn yet";
    EXPECT_TRUE(b.chosen.empty());

    b.x().exercisesCount->setValue(4);
    b.x().exercisesSeed->setText(QStringLiteral("11"));
    b.tick({ExerciseKind::Star, ExerciseKind::Fix});
    b.x().exercisesDraw->click();
    ASSERT_EQ(b.x().exercisesList->count(), 4) << b.x().exercisesMessage->text().toStdString();
    EXPECT_TRUE(b.x().exercisesList->item(1)->text().startsWith(QStringLiteral("Exercise 2: fix by ")));
    // Rows count from 0 and exercises from 1, so row 1 is the exercise numbered 2.
    b.x().exercisesList->setCurrentRow(1);
    b.x().exercisesTake->click();
    ASSERT_EQ(b.chosen.size(), 1U);
    // A reference into the vector, which stays good only while nothing is added to chosen. The
    // draws further down do not disturb it, but another click on Take This One before the last use
    // of e could.
    const exercises::Exercise& e = b.chosen.front();
    EXPECT_EQ(e.number, 2);
    EXPECT_EQ(e.kind, ExerciseKind::Fix);
    // The sizes are asserted before any sight is read, because the steps below index the first
    // one.
    ASSERT_EQ(e.sights.size(), 3U);
    ASSERT_TRUE(e.run);
    // The situation is the one the set's text gives for 2a.
    const auto& catalogue = *orlinde::shippedStarCatalogue();
    // Found by its title, since a fix takes up three blocks and the index of an exercise is
    // therefore not the index of its block.
    const exercises::ExerciseBlock* block2a = nullptr;
    for (const auto& block : b.window->state().blocks)
        if (block.title == "Exercise 2a")
            block2a = &block;
    ASSERT_NE(block2a, nullptr);
    const auto options = exercises::sightOptions(e.sights[0], catalogue);
    // Equal lengths are needed before the loop, which reads both lists with the same index and so
    // holds them to the same order.
    ASSERT_EQ(options.size(), block2a->situation.size());
    for (std::size_t k = 0; k < options.size(); ++k)
        EXPECT_EQ(options[k].value, block2a->situation[k].value) << options[k].name;

    // The same fields give the same set; the seed another.
    b.x().exercisesDraw->click();
    // The instant of one sight stands for the whole set here. It is set against the copy from the
    // first draw, which drawing again does not change.
    EXPECT_EQ(b.window->state().set[1].sights[0].instant.utSeconds, e.sights[0].instant.utSeconds);
    b.x().exercisesSeed->setText(QStringLiteral("12"));
    b.x().exercisesDraw->click();
    EXPECT_NE(b.window->state().set[1].sights[0].instant.utSeconds, e.sights[0].instant.utSeconds);
}

TEST(ExercisesWindow, PrintAndExportGiveTheClassAndTheKeyOnPagesOfTheirOwn)
{
    ExercisesBench b;
    b.x().exercisesCount->setValue(3);
    b.tick({ExerciseKind::Sun, ExerciseKind::Noon});
    platform::RecordingPage page{8.0, 10.5, 300, 300};
    b.window->setPrintTarget(std::make_unique<testsupport::RecordingTarget>(page, 1));
    // No Draw comes before this click or before Export below, so both have to make the set from
    // the fields as they stand.
    b.x().exercisesPrint->click();
    ASSERT_EQ(page.documents().size(), 1U) << b.messages.join(QLatin1Char('\n')).toStdString();
    const platform::RecordedDocument& doc = page.documents().front();
    // -1 stands for a text that was not met. A missing "Exercises" then fails the test for page 0,
    // and a missing key step fails the one against keyPage.
    int classPage = -1, keyPage = -1, lastExercise = -1, firstKeyStep = -1;
    for (const platform::PagePrimitive& p : doc.primitives) {
        if (p.text == QStringLiteral("Exercises"))
            classPage = p.page;
        if (p.text == QStringLiteral("Answer key"))
            keyPage = p.page;
        if (p.text == QStringLiteral("Exercise 3"))
            lastExercise = std::max(lastExercise, p.page);
        // The test for below zero keeps the first step in drawing order; later steps leave it
        // alone.
        if (p.text.startsWith(QStringLiteral("GHA hour ")) && firstKeyStep < 0)
            firstKeyStep = p.page;
    }
    EXPECT_EQ(classPage, 0);
    EXPECT_GT(keyPage, lastExercise) << "the key starts on a page of its own";
    EXPECT_GE(firstKeyStep, keyPage) << "no step of the key on the class's pages";

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("class.pdf"));
    // Answers in place of the save dialog with a fixed path, so no dialog has to be worked by the
    // test.
    b.window->setSaveDialog([&](QWidget*) { return platform::SaveChoice{false, pdf, 0}; });
    b.x().exercisesExport->click();
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << b.messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    // Still empty after a print and an export that succeeded, so the one message counted below can
    // come only from the export that fails.
    EXPECT_TRUE(b.messages.isEmpty());

    // A folder that is not there: told, nothing written.
    const QString nowhere = dir.filePath(QStringLiteral("missing/class.pdf"));
    b.window->setSaveDialog([&](QWidget*) { return platform::SaveChoice{false, nowhere, 0}; });
    b.x().exercisesExport->click();
    ASSERT_EQ(b.messages.size(), 1);
    EXPECT_TRUE(b.messages.front().startsWith(QStringLiteral("Cannot write \"") + nowhere)) << b.messages.front().toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(ExercisesWindow, FieldsThatDoNotReadAreSaidAndPrintNothing)
{
    ExercisesBench b;
    platform::RecordingPage page{8.0, 10.5, 300, 300};
    auto target = std::make_unique<testsupport::RecordingTarget>(page, 1);
    // The window takes over the target, so a plain pointer is kept to read its count after the
    // loop. It is good for as long as the window holds that target.
    testsupport::RecordingTarget* output = target.get();
    b.window->setPrintTarget(std::move(target));
    const struct {
        const char* what;
        // Puts a single mistake into fields that the loop has just filled with good values.
        std::function<void()> spoil;
        // Compared as the beginning of the message, so the date row can ask for no more than
        // "From: ".
        const char* said;
    } rows[] = {
        {"seed", [&] { b.x().exercisesSeed->setText(QStringLiteral("twelve")); },
         "The seed must be a whole number, such as 2027"},
        {"kinds", [&] { b.tick({}); }, "Tick at least one kind of sight"},
        {"date", [&] { b.x().exercisesFrom->setText(QStringLiteral("2027-13-01")); }, "From: "},
        {"range", [&] {
             // Each date reads by itself; only their order is refused.
             b.x().exercisesFrom->setText(QStringLiteral("2027-06-02"));
             b.x().exercisesTo->setText(QStringLiteral("2027-06-01"));
         },
         "the last date 2027-06-01 comes before the first 2027-06-02"},
    };
    for (const auto& r : rows) {
        // The fields are put back on each pass. A mistake left over from the row before would
        // otherwise be there too and could be the one that is reported.
        b.x().exercisesSeed->setText(QStringLiteral("1"));
        b.tick({ExerciseKind::Sun});
        b.x().exercisesFrom->setText(QStringLiteral("2027-01-01"));
        b.x().exercisesTo->setText(QStringLiteral("2027-12-31"));
        r.spoil();
        // Counted after the fields are spoiled, so a beep made while filling them is not taken for
        // the one that Print owes.
        const int beeps = b.beeps;
        b.x().exercisesPrint->click();
        EXPECT_EQ(b.beeps, beeps + 1) << r.what;
        EXPECT_TRUE(b.x().exercisesMessage->text().startsWith(QString::fromLatin1(r.said)))
            << r.what << ": " << b.x().exercisesMessage->text().toStdString();
    }
    // Checked once for all four rows: the target's count must not have moved, and the page must
    // hold no document.
    EXPECT_EQ(output->asked, 0);
    EXPECT_TRUE(page.documents().empty());
}

TEST(ExercisesWindow, EscapeClosesAndF1OpensTheGuideAtItsSection)
{
    ExercisesBench b;
    suite::HelpWindow* help = testsupport::pressHelpKey(*b.window, b.x().exercisesSeed);
    ASSERT_NE(help, nullptr);
    const QString text = help->text()->toPlainText();
    for (const char* said : {"Exercise sets", "For a class.", "For a student.", "Take This One", "Ctrl+Shift+X"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(said))) << said;
    // Opened at its section, not at the guide's start.
    QApplication::processEvents();
    // Events still waiting are handled first, so that a scroll left in the queue has been done. A
    // value of 0 would be the top of the guide.
    EXPECT_GT(help->text()->verticalScrollBar()->value(), 0);
    // The guide is put away so that the Exercises window can become the active one, which the
    // Escape below needs.
    help->close();

    b.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.window));
    QTest::keyClick(b.x().exercisesSeed, Qt::Key_Escape);
    EXPECT_FALSE(b.window->isVisible());
    // Closing has only hidden the window: the pointer from the bench is used again after it, and
    // opening must bring back that same window and not make a second.
    b.f().openExercisesWindow();
    EXPECT_TRUE(b.window->isVisible()) << "the same window again";
    EXPECT_EQ(b.f().exercisesWindow(), b.window);
    b.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b.window));
    // Sent from the number field, where Escape was sent from the seed, so closing by key must work
    // whichever of the two has the focus.
    QTest::keyClick(b.x().exercisesCount, Qt::Key_W, Qt::ControlModifier);
    EXPECT_FALSE(b.window->isVisible());
}

} // namespace

// Take This One, in a diagram window's Exercises window, opens the exercise's first sight
// in the Sight window's check mode: worked by the tables, the student's boxes empty.
TEST(ExercisesWindow, TakeThisOneOpensTheSightInTheCheckMode)
{
    ExercisesBench b;
    b.x().exercisesCount->setValue(2);
    b.x().exercisesSeed->setText(QStringLiteral("5"));
    b.tick({ExerciseKind::Star});
    b.x().exercisesDraw->click();
    ASSERT_EQ(b.x().exercisesList->count(), 2) << b.x().exercisesMessage->text().toStdString();
    b.x().exercisesList->setCurrentRow(0);
    b.x().exercisesTake->click();
    // The bench and the diagram window both listen to the same signal. The bench's copy says which
    // exercise the Sight window ought to be showing.
    ASSERT_EQ(b.chosen.size(), 1U);
    const orlinde::SightWindow* sight = b.f().sightWindow();
    ASSERT_NE(sight, nullptr);
    EXPECT_TRUE(sight->isVisible());
    // The sight as names and values; the value under "body" is what the window's field must show.
    const auto options = exercises::sightOptions(b.chosen.front().sights.front(), *orlinde::shippedStarCatalogue());
    for (const auto& o : options)
        if (o.name == "body")
            EXPECT_EQ(sight->controls().sightBody->text().toStdString(), o.value);
    EXPECT_EQ(sight->methodControls().sightMethod->text(), QStringLiteral("Tables"));
    EXPECT_TRUE(sight->methodControls().sightCheck->isChecked());
}

// A student takes an exercise and works it by the tables to the end: every box filled
// with the key's figure, in order, is marked right, and the tally has no wrong box.
TEST(ExercisesWindow, AnExerciseWorkedToTheEndMarksEveryBoxRight)
{
    ExercisesBench b;
    b.x().exercisesCount->setValue(3);
    b.x().exercisesSeed->setText(QStringLiteral("21"));
    b.tick({ExerciseKind::Sun, ExerciseKind::Star, ExerciseKind::Moon});
    b.x().exercisesDraw->click();
    ASSERT_EQ(b.x().exercisesList->count(), 3) << b.x().exercisesMessage->text().toStdString();
    const auto& catalogue = *orlinde::shippedStarCatalogue();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        // Emptied on each pass, so that the size is 1 again and front is the exercise of this row.
        b.chosen.clear();
        b.x().exercisesList->setCurrentRow(row);
        b.x().exercisesTake->click();
        ASSERT_EQ(b.chosen.size(), 1U);
        const auto key = exercises::keyLines(b.chosen.front().sights.front(), catalogue);
        ASSERT_TRUE(key) << key.error;
        // Read after the click, since on the first pass it is Take This One that opens the Sight
        // window.
        const orlinde::SightMethodControls& m = b.f().sightWindow()->methodControls();
        int filled = 0;
        for (std::size_t k = 0; k < almanac::stepCount; ++k) {
            platform::TextBox* box = m.sightStep[k];
            // Leaves out steps without a box, steps that this kind of sight does not show, and
            // boxes that cannot be typed in. isVisibleTo asks whether the box would show if the
            // Sight window did, so the answer does not hang on the window being on the screen.
            if (!box || !box->isVisibleTo(b.f().sightWindow()) || box->isReadOnly())
                continue;
            // The key's line of this step: its label, the longest that begins the line.
            const std::string label = almanac::stepLabel(almanac::StepId(k));
            std::string figure;
            std::size_t longest = 0;
            for (const std::string& line : *key) {
                // The blank after the label is part of the match, so a label is not found at the
                // front of a longer word.
                if (line.rfind(label + ' ', 0) != 0)
                    continue;
                // One label may begin another. With the labels "A" and "A B", the line "A B 12"
                // begins with "A " as well but belongs to "A B", so it is left for that step;
                // otherwise the figure for "A" would come out as "B 12".
                bool longer = false;
                for (std::size_t j = 0; j < almanac::stepCount; ++j) {
                    const std::string other = almanac::stepLabel(almanac::StepId(j));
                    longer = longer || (other.size() > label.size() && line.rfind(other + ' ', 0) == 0);
                }
                // Should several lines fit, the last one gives the figure, since longest never
                // rises above this label's own size.
                if (!longer && label.size() >= longest) {
                    longest = label.size();
                    // Everything after the label and its one blank, so the figure is typed just as
                    // the key prints it.
                    figure = line.substr(label.size() + 1);
                }
            }
            // A box that the student can fill must have a line in the key. Stopping here names the
            // step, where an empty figure would only show later as a wrong mark.
            ASSERT_FALSE(figure.empty()) << label;
            box->setText(QString::fromStdString(figure));
            // Setting the text does not move the focus, so the signal for leaving the box is sent
            // by hand. The mark is read straight afterwards, before the next box is filled.
            emit box->lostFocus();
            EXPECT_EQ(m.stepMarks[k]->caption().toStdString(), "\u2713 right") << label << " " << figure;
            ++filled;
        }
        // The loop skips boxes freely, so this floor makes sure that it really filled some: at
        // least eleven for each kind of sight.
        EXPECT_GT(filled, 10);
        // The two blanks before the 0 are part of the caption, and endsWith counts them.
        EXPECT_TRUE(m.sightTally->caption().endsWith(QStringLiteral("Incorrect =  0"))) << m.sightTally->caption().toStdString();
    }
}
