// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the quiz tests share: a program whose sounds are recorded and whose random
// draws follow a script, a log of the sounds and messages in the order they came, and
// a driver that answers the message boxes and steps the quiz windows that the code
// under test opens modally.

#include <deque>
#include <functional>
#include <ostream>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"
#include "platform/files/datafiles.h"

// Readable texts in the test messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace quiztest {

// Sounds as "sound <file name>", messages as "message <text>", in the order they came.
struct EventLog {
    QStringList events;
    QStringList captions;   // of the message boxes
    QStringList sounds() const { return events.filter(QStringLiteral("sound ")); }
    QStringList messages() const { return events.filter(QStringLiteral("message ")); }
};

class RecordingSound : public tallowin::SoundOutput {
public:
    explicit RecordingSound(EventLog& log) : log_(log) {}
    void play(const QString& file) override
    {
        files.append(file);
        log_.events.append(QStringLiteral("sound ") + QFileInfo(file).fileName());
        if (duringPlay)
            duringPlay();
    }
    QStringList files;
    std::function<void()> duringPlay;   // runs while the "sound" plays

private:
    EventLog& log_;
};

// Replays its script, then keeps giving `after`.
class ScriptedRandom : public tallowin::RandomSource {
public:
    float draw() override
    {
        ++draws;
        if (script.empty())
            return after;
        const float u = script.front();
        script.pop_front();
        return u;
    }
    void seedFromClock() override { ++seeds; }
    std::deque<float> script;
    float after = 0.0f;
    int draws = 0;
    int seeds = 0;
};

// A program over `folder`, with its sound and random draws under the test's control.
struct TestProgram {
    explicit TestProgram(const QString& folder = platform::programFolder())
    {
        auto s = std::make_unique<RecordingSound>(log);
        auto r = std::make_unique<ScriptedRandom>();
        sound = s.get();
        random = r.get();
        program = std::make_unique<tallowin::QuizProgram>(folder, std::move(s), std::move(r));
        program->hooks().quit = [this] { ++ends; };
    }
    EventLog log;
    RecordingSound* sound = nullptr;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<tallowin::QuizProgram> program;
    int ends = 0;
};

// Answers every message box with OK, logging it, and gives each other modal window to
// `step` to take one action in it. After `limitMs` it closes whatever is open, so a
// test fails rather than hangs.
class ModalDriver {
public:
    using Step = std::function<void(QWidget* modal)>;
    ModalDriver(EventLog& log, Step step = {}, int limitMs = 60000);
    ~ModalDriver();
    int steps() const { return steps_; }
    bool timedOut() const { return timedOut_; }

private:
    void poll();
    EventLog& log_;
    Step step_;
    QTimer timer_;
    int remainingMs_;
    int steps_ = 0;
    bool timedOut_ = false;
    QList<QWidget*> stepping_;   // windows whose step has not returned
};

// A folder with the given files (name, bytes).
struct Folder {
    QTemporaryDir dir;
    QString path() const { return dir.path(); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
};

} // namespace quiztest
