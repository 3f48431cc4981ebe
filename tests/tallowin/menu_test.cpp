// SPDX-License-Identifier: GPL-3.0-or-later
// The menu and the program frame: the quiz windows opened modally from the menu, each
// opening fresh, the sound-off setting shared, files that cannot be used, windows that
// close inside their own handlers, and sound without a device.
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"
#include "platform/waveplayer.h"

using namespace quiztest;
using namespace tallowin;

namespace {

TEST(QuizMenu, MenuControls)
{
    TestProgram t;
    QuizMenu menu(*t.program);
    EXPECT_EQ(menu.objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(menu.windowTitle(), QStringLiteral("Tallowin"));
    const auto& ui = menu.controls();
    // The quiz buttons are numbered from 1 and this array from 0, hence the k - 1 in the check.
    const char* captions[] = {"Navigational Items", "Horizons and Angles", "Meridian Diagram"};
    for (int k = 1; k <= 3; ++k) {
        ASSERT_NE(ui.quizButtons[k], nullptr);
        EXPECT_EQ(ui.quizButtons[k]->objectName(), QStringLiteral("Command1_%1").arg(k));
        EXPECT_EQ(ui.quizButtons[k]->caption(), QString::fromLatin1(captions[k - 1]));
    }
    EXPECT_EQ(ui.quizButtons.count(), 3);
    EXPECT_EQ(ui.quitButton->caption(), QStringLiteral("Quit"));
    EXPECT_EQ(ui.versionLabel->caption(), QStringLiteral(" Version 1.4  8 Apr 97"));
    EXPECT_FALSE(t.program->soundOff);
    ui.quitButton->press();
    // The test program counts requests to end instead of leaving the process, so the test can go
    // on and read the number.
    EXPECT_EQ(t.ends, 1);
}

TEST(QuizMenu, EachOpeningStartsAFreshDrill)
{
    TestProgram t;
    QuizMenu menu(*t.program);
    // Values are copied out while the quiz is open, because the window is gone by the time they
    // are checked.
    struct Seen {
        QString tally;
        int open;
    };
    std::vector<Seen> seen;
    ModalDriver driver(t.log, [&](QWidget* w) {
        auto* f2 = dynamic_cast<HorizonsQuiz*>(w);
        ASSERT_NE(f2, nullptr);
        seen.push_back({f2->controls().tally->caption(), f2->drill().openCount});
        // True only in the first opening, when just its starting state has been recorded. That
        // opening therefore adds two entries and the second adds one, three in all.
        if (seen.size() == 1) {
            f2->showMeClick();
            f2->checkClick();
            seen.push_back({f2->controls().tally->caption(), f2->drill().openCount});
        }
        // Each opening has to be closed from inside the step, as the press that opened the quiz
        // returns only once the quiz has ended.
        f2->controls().quitButton->press();
    });
    menu.controls().quizButtons[2]->press();
    menu.controls().quizButtons[2]->press();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].tally, QString());
    EXPECT_EQ(seen[1].tally, QStringLiteral("Correct =  1  Incorrect =  0"));
    EXPECT_EQ(seen[1].open, 13);
    EXPECT_EQ(seen[2].tally, QString());
    // Back to 14 open after the first opening had left 13: no progress is carried from one window
    // to the next.
    EXPECT_EQ(seen[2].open, 14);
}

TEST(QuizMenu, SoundOffCarriesOverToTheOtherQuizzesOfTheRun)
{
    // Declared outside both blocks because it collects the state of the box across two separate
    // program objects.
    std::vector<bool> ticked;
    const auto step = [&](QWidget* w) {
        if (auto* f2 = dynamic_cast<HorizonsQuiz*>(w)) {
            // The state is read before the box is ticked, so the entry shows how the quiz opened
            // and not what the step did to it.
            ticked.push_back(f2->controls().soundOff->isTicked());
            f2->controls().soundOff->setValue(platform::CheckValue::Checked);
            f2->quitWindow();
        } else if (auto* f3 = dynamic_cast<MeridianDiagramQuiz*>(w)) {
            ticked.push_back(f3->controls().soundOff->isTicked());
            f3->quitWindow();
        }
    };
    {
        TestProgram t;
        QuizMenu menu(*t.program);
        ModalDriver driver(t.log, step);
        menu.controls().quizButtons[2]->press();
        menu.controls().quizButtons[3]->press();
    }
    {
        // A second program object stands for a new run. The setting lives in the program and is
        // not stored, so the quiz must open unticked again.
        TestProgram restarted;
        QuizMenu menu(*restarted.program);
        ModalDriver driver(restarted.log, step);
        menu.controls().quizButtons[3]->press();
    }
    // In order: the horizons quiz opens unticked, the diagram quiz of the same run opens ticked,
    // and the diagram quiz of the new run opens unticked.
    EXPECT_EQ(ticked, (std::vector<bool>{false, true, false}));
}

TEST(QuizMenu, TheMenuTakesNoClicksWhileAQuizIsOpen)
{
    TestProgram t;
    QuizMenu menu(*t.program);
    // The menu must really be on screen: the clicks below are sent to its window handle, so that
    // the blocking by a modal window applies to them. Calling press() on the button would not test
    // that.
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    QStringList opened;
    {
        ModalDriver driver(t.log, [&](QWidget* w) {
            opened.append(w->objectName());
            if (w->objectName() == QLatin1String("Form2")) {
                // A click as the window system delivers it, on the menu's third button.
                platform::Button* b = menu.controls().quizButtons[3];
                QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, b->mapTo(&menu, b->rect().center()));
                // Gives a click that wrongly got through the time to open the second quiz, which
                // would then appear in opened.
                QTest::qWait(50);
            }
            // The cast is unchecked and holds because nothing but quiz windows reaches the step in
            // this test.
            static_cast<QuizWindow*>(w)->quitWindow();
        });
        menu.controls().quizButtons[2]->press();
    }
    EXPECT_EQ(opened, (QStringList{"Form2"}));
    // With the quiz closed the same click opens the meridian diagram quiz.
    ModalDriver after(t.log, [&](QWidget* w) {
        opened.append(w->objectName());
        static_cast<QuizWindow*>(w)->quitWindow();
    });
    platform::Button* b = menu.controls().quizButtons[3];
    // The click is posted and not made directly, because the quiz it opens runs modally inside the
    // click. The wait below runs the event loop in which the click, the opening and the quitting
    // all take place.
    QTimer::singleShot(0, [&] {
        QTest::mouseClick(menu.windowHandle(), Qt::LeftButton, {}, b->mapTo(&menu, b->rect().center()));
    });
    QTest::qWait(300);
    EXPECT_EQ(opened, (QStringList{"Form2", "Form3"}));
}

TEST(QuizMenu, AQuizWhoseFileIsMissingLeavesTheMenuUsable)
{
    Folder empty;
    TestProgram t(empty.path());
    QuizMenu menu(*t.program);
    int opened = 0;
    ModalDriver driver(t.log, [&](QWidget* w) {
        // Message boxes are answered by the driver without calling this step, so the count covers
        // quiz windows only: two messages appear, yet opened ends at 1.
        ++opened;
        if (auto* q = dynamic_cast<QuizWindow*>(w))
            q->quitWindow();
    });
    menu.controls().quizButtons[3]->press();
    menu.controls().quizButtons[1]->press();
    menu.controls().quizButtons[2]->press();   // built in: opens all the same
    EXPECT_EQ(opened, 1);
    ASSERT_EQ(t.log.messages().size(), 2);
    EXPECT_TRUE(t.log.messages()[0].contains(QDir::toNativeSeparators(empty.dir.filePath("q2.txt"))));
    EXPECT_TRUE(t.log.messages()[1].contains(QDir::toNativeSeparators(empty.dir.filePath("q.txt"))));
    // Neither missing file ends the program; the menu stays open for the quiz that needs no file.
    EXPECT_EQ(t.ends, 0);
}

TEST(QuizMenu, EveryQuizRunsToItsEndFromTheMenu)
{
    // The shipped files: the coordinates quiz to its congratulation and the horizons quiz
    // it opens, then the meridian diagram quiz to its close. Each window closed by its own
    // end action is destroyed by the menu afterwards; the sanitizer build sees any touch.
    TestProgram t;
    // A fixed value for the draws makes the order of the questions, and so the whole run, the same
    // each time.
    t.random->after = 0.37f;
    QuizMenu menu(*t.program);
    std::map<QString, int> steps;
    ModalDriver driver(t.log, [&](QWidget* w) {
        ++steps[w->objectName()];
        if (auto* f1 = dynamic_cast<CoordinatesQuiz*>(w)) {
            // No open rows are left once the horizons quiz has come and gone and the coordinates
            // quiz is in front again. It does not close by itself, so without this Quit the run
            // would never return to the menu.
            if (f1->drill().openCount == 0)
                f1->controls().quitButton->press();   // the final totals seen: Quit
            else
                f1->controls().gradeButtons[0]->press();
        } else if (auto* f2 = dynamic_cast<HorizonsQuiz*>(w)) {
            f2->controls().showMeButton->press();
            f2->controls().checkButton->press();
            // The last right Check closes the quiz, so Next may be pressed only while it is still
            // open. The window object itself can still be asked here, as it is destroyed only
            // after its modal run has ended.
            if (!f2->isClosed())
                f2->controls().nextButton->press();
        } else if (auto* f3 = dynamic_cast<MeridianDiagramQuiz*>(w)) {
            f3->controls().showMeButton->press();
            f3->controls().checkButton->press();
            if (!f3->isClosed())
                f3->controls().nextButton->press();
        }
    });
    menu.controls().quizButtons[1]->press();
    menu.controls().quizButtons[3]->press();
    EXPECT_FALSE(driver.timedOut());
    // The order shows the nesting: the coordinates quiz congratulates first, then the horizons
    // quiz it opened finishes, and last comes the diagram quiz started from the menu.
    EXPECT_EQ(t.log.messages(), (QStringList{"message Congratulations, you've answered them all correctly!",
                                           "message Well done, you got all of them!",
                                           "message Well done, you got all of them!"}));
    EXPECT_EQ(t.log.sounds().count(QStringLiteral("sound welldone.wav")), 2);
    EXPECT_GE(steps[QStringLiteral("Form1")], 40);
    // Exactly one step for each element, as one step shows, checks and moves on. The bounds for
    // the other two are lower limits, since their questions come from the shipped files.
    EXPECT_EQ(steps[QStringLiteral("Form2")], 14);
    EXPECT_GE(steps[QStringLiteral("Form3")], 25);
    EXPECT_EQ(t.ends, 0);
}

TEST(QuizMenu, AQuizClosedByItsCloseBoxDuringASoundIsNotTouchedAgain)
{
    TestProgram t;
    QuizMenu menu(*t.program);
    // A QPointer turns null when its object is deleted, which lets the test see that the window is
    // gone without touching it.
    QPointer<QWidget> quiz;
    ModalDriver driver(t.log, [&](QWidget* w) {
        auto* f3 = dynamic_cast<MeridianDiagramQuiz*>(w);
        ASSERT_NE(f3, nullptr);
        quiz = f3;
        // Closes the window from within the blocking play call, while the Check handler is still
        // running on it.
        t.sound->duringPlay = [f3] { f3->close(); };
        f3->controls().myAnswer->setText(QStringLiteral("nowhere"));
        f3->controls().checkButton->press();   // wrong: the sound plays, the box closes it
    });
    menu.controls().quizButtons[3]->press();
    EXPECT_TRUE(quiz.isNull()) << "the menu unloaded the closed window";
    // The sound was started before the window closed, so it is logged; the message that would
    // follow it must not appear.
    EXPECT_EQ(t.log.sounds().size(), 1);
    EXPECT_TRUE(t.log.messages().isEmpty());
}

TEST(Sound, WithoutADeviceTheQuizWaitsNoLongerThanTheSound)
{
    // The real player on the shipped sounds: where there is no sound device it returns
    // at once; where there is one, within the sound's length and a margin.
    QuizProgram program(platform::programFolder(), std::make_unique<WaveSoundOutput>(),
                        std::make_unique<ProgramRandom>());
    for (const char* name : {"applaus", "toobad", "Sorry", "welldone"}) {
        // The time allowed is taken from each file's own length, so replacing a sound with a
        // longer one does not break the test.
        const long long ms = platform::waveDurationMs(program.dataFile(QString::fromLatin1(name) + ".wav"));
        QElapsedTimer clock;
        clock.start();
        program.playSound(QString::fromLatin1(name));
        EXPECT_LT(clock.elapsed(), ms + 2500 + 500) << name;
    }
    // With the setting on, playSound() must return without playing; the small limit below leaves
    // no room for waiting on a sound.
    program.soundOff = true;
    QElapsedTimer clock;
    clock.start();
    program.playSound(QStringLiteral("applaus"));
    EXPECT_LT(clock.elapsed(), 50);
}

TEST(Sound, TheExactFileNamesFromTheProgramFolder)
{
    // The folder need not exist, because the test sound output only records the path it is given.
    // A file found nowhere resolves to the program folder, so these paths come out there.
    TestProgram t(QStringLiteral("/some/folder"));
    for (const char* name : {"applaus", "toobad", "Sorry", "welldone"})
        t.program->playSound(QString::fromLatin1(name));
    // The case of the letters matters: "Sorry" has a capital and the others do not, and on a
    // case-sensitive file system another spelling would find no file.
    EXPECT_EQ(t.sound->files, (QStringList{"/some/folder/applaus.wav", "/some/folder/toobad.wav",
                                           "/some/folder/Sorry.wav", "/some/folder/welldone.wav"}));
}

} // namespace

namespace {

TEST(DataFiles, AnInstalledQuizFindsItsFilesInTheSharedDataFolder)
{
    // <prefix>/bin holds the program, <prefix>/share/celestial-navigation-suite/tallowin its files.
    Folder prefix;
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    const QString data = QStringLiteral("share/celestial-navigation-suite/tallowin");
    QDir(prefix.path()).mkpath(data);
    // A single record of two fields, enough for the diagram quiz to load with one question.
    prefix.write(data + QStringLiteral("/q2.txt"), "\"Point: the zenith\",\"Z\"\r\n");
    TestProgram t(prefix.dir.filePath(QStringLiteral("bin")));
    // Compared in canonical form, since the program may reach the folder by a path with other
    // spelling, such as one through "..". A file that does not exist has an empty canonical path,
    // so a failed lookup cannot pass as equal.
    EXPECT_EQ(QFileInfo(t.program->dataFile(QStringLiteral("q2.txt"))).canonicalFilePath(),
              QFileInfo(prefix.dir.filePath(data + QStringLiteral("/q2.txt"))).canonicalFilePath());
    MeridianDiagramQuiz form(*t.program);
    EXPECT_TRUE(form.load());
    EXPECT_EQ(form.controls().question->listCount(), 1);
    // A file found nowhere is named where the program looked first.
    EXPECT_EQ(t.program->dataFile(QStringLiteral("q.txt")), prefix.dir.filePath(QStringLiteral("bin/q.txt")));
}

} // namespace
