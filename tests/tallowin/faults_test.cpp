// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged files beside the quiz: question files cut short, and sounds missing or cut
// short. Each ends in a clear message or in silence, never in a wait or a broken menu.
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include "quiztest.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/togglebutton.h"
#include "platform/waveplayer.h"

using namespace quiztest;
using namespace tallowin;

namespace {

QByteArray shipped(const QString& name)
{
    QFile f(QDir(platform::programFolder()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The offset of the n-th line's start (from 0) in a file of CR LF lines.
qsizetype lineStart(const QByteArray& bytes, int n)
{
    qsizetype at = 0;
    for (int k = 0; k < n; ++k)
        at = bytes.indexOf("\r\n", at) + 2;
    return at;
}

TEST(QuizFaults, ACutQuestionFileClosesItsQuizWithAMessageAndTheMenuGoesOn)
{
    // Cut points inside a record of each shipped file, whose records stand one to a
    // line with quoted items.
    enum class Cut { InTheFirstItem, AfterTheFirstItem, AfterTheComma, InTheSecondItem };
    const struct {
        const char* file;
        int menuButton;     // the menu's button for the quiz that reads the file
        int line;           // the record's line, from 0
        Cut cut;
    } rows[] = {
        {"q.txt", 1, 9, Cut::InTheFirstItem},
        {"q.txt", 1, 0, Cut::AfterTheFirstItem},
        {"q.txt", 1, 20, Cut::AfterTheComma},
        {"q.txt", 1, 59, Cut::InTheSecondItem},
        {"q2.txt", 3, 5, Cut::InTheFirstItem},
        {"q2.txt", 3, 0, Cut::AfterTheFirstItem},
        {"q2.txt", 3, 30, Cut::InTheSecondItem},
    };
    for (const auto& row : rows) {
        const QString file = QString::fromLatin1(row.file);
        SCOPED_TRACE(row.file + std::string(" cut in line ") + std::to_string(row.line) + ", case "
                     + std::to_string(int(row.cut)));
        const QByteArray whole = shipped(file);
        ASSERT_FALSE(whole.isEmpty());
        const qsizetype start = lineStart(whole, row.line);
        const qsizetype comma = whole.indexOf("\",\"", start) + 1;
        ASSERT_GT(comma, start);
        const qsizetype cut = row.cut == Cut::InTheFirstItem      ? start + 4
                              : row.cut == Cut::AfterTheFirstItem ? comma
                              : row.cut == Cut::AfterTheComma     ? comma + 1
                                                                  : comma + 4;
        Folder dir;
        dir.write(file, whole.left(cut));

        TestProgram t(dir.path());
        QuizMenu menu(*t.program);
        QStringList opened;
        ModalDriver driver(t.log, [&](QWidget* w) {
            opened << w->objectName();
            if (auto* q = dynamic_cast<QuizWindow*>(w))
                q->quitWindow();
        });
        menu.controls().quizButtons[row.menuButton]->press();
        ASSERT_EQ(t.log.messages().size(), 1);
        const QString message = t.log.messages()[0];
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(dir.dir.filePath(file)))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("ends inside record ") + QString::number(row.line + 1)))
            << message.toStdString();
        EXPECT_TRUE(opened.isEmpty()) << "no quiz window shown";
        // The menu still opens a quiz: the horizons quiz has its questions built in.
        menu.controls().quizButtons[2]->press();
        EXPECT_EQ(opened, QStringList{"Form2"});
        EXPECT_EQ(t.ends, 0);
        EXPECT_FALSE(driver.timedOut());
    }
}

// The real wave player over sounds that are missing or cut short.
struct SoundFolder {
    enum class Damage { Missing, CutInTheHeader, CutInTheSound };
    explicit SoundFolder(Damage d)
    {
        for (const char* name : {"applaus", "toobad", "Sorry", "welldone"}) {
            const QString file = QString::fromLatin1(name) + QStringLiteral(".wav");
            const QByteArray whole = shipped(file);
            if (d == Damage::CutInTheHeader)
                dir.write(file, whole.left(30));
            else if (d == Damage::CutInTheSound)
                dir.write(file, whole.left(44 + 1600));
        }
        dir.write(QStringLiteral("q2.txt"), shipped(QStringLiteral("q2.txt")));
    }
    Folder dir;
};

TEST(QuizFaults, MissingOrCutSoundsPlaySilentlyWithoutAWait)
{
    const struct {
        const char* what;
        SoundFolder::Damage damage;
        long long longestMs;   // the most the player may take for one sound
    } rows[] = {
        {"missing", SoundFolder::Damage::Missing, 500},
        {"cut inside the header", SoundFolder::Damage::CutInTheHeader, 500},
        // What is left of the sound is short; its header's promise of more is not waited for.
        {"cut inside the sound", SoundFolder::Damage::CutInTheSound, 100 + 2500 + 500},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SoundFolder sounds(row.damage);
        EventLog log;
        auto random = std::make_unique<ScriptedRandom>();
        ScriptedRandom* draws = random.get();
        QuizProgram program(sounds.dir.path(), std::make_unique<WaveSoundOutput>(), std::move(random));
        for (const char* name : {"applaus", "toobad", "Sorry", "welldone"}) {
            EXPECT_LT(platform::waveDurationMs(program.dataFile(QString::fromLatin1(name) + ".wav")), 100) << name;
            QElapsedTimer clock;
            clock.start();
            program.playSound(QString::fromLatin1(name));
            EXPECT_LT(clock.elapsed(), row.longestMs) << name;
        }

        // A wrong answer in the diagram quiz still says so, after the silent sound.
        ModalDriver driver(log);
        MeridianDiagramQuiz form(program);
        ASSERT_TRUE(form.load());
        form.controls().question->setListIndex(0);
        form.controls().pick.forEach([](int, platform::ToggleButton* b) {
            if (b->tag() == QLatin1String("Na"))
                b->setValue(true);
        });
        draws->script = {0.9f};
        QElapsedTimer clock;
        clock.start();
        form.controls().checkButton->press();
        EXPECT_LT(clock.elapsed(), row.longestMs + 1000);
        EXPECT_EQ(log.messages(), QStringList{"message Too bad"});
    }
}

} // namespace
