// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the quiz windows share for the whole run: the sound-off setting, the random
// generator, the sound output, the folder the data files lie in, the ways to open a
// quiz window and to end the program, and the hooks every window ends the program and
// shows its messages through. Nothing of it is saved.

#include <memory>
#include <QCoreApplication>
#include <QString>
#include "suite/windowhooks.h"

class QWidget;

namespace tallowin {

class RandomSource;
class SoundOutput;

enum class Quiz {
    Coordinates = 1,
    Horizons = 2,
    MeridianDiagram = 3,
};

class QuizProgram {
public:
    // `folder` is the program's folder (no trailing separator). The data files are
    // looked for beside it, then in the installed data folder of the suite.
    QuizProgram(QString folder, std::unique_ptr<SoundOutput> sound, std::unique_ptr<RandomSource> random);
    ~QuizProgram();

    // Set once the user ticked "Sound Off": the quizzes then play no sounds.
    bool soundOff = false;

    // Where the data file of this name is read from; beside the program when it is
    // found nowhere, so that a message names the first place looked in.
    QString dataFile(const QString& name) const;
    RandomSource& random() { return *random_; }

    // name + ".wav" from the data folder, unless sound is off; returns when it has ended.
    void playSound(const QString& name);
    // A modal message under the caption "Tallowin" (the message hook); returns when the
    // user pressed OK.
    void showMessage(QWidget* parent, const QString& text) const;

    // Loads the quiz window afresh, shows it modally and returns when it has closed.
    // A window whose load fails has closed already and is not shown.
    void openQuiz(Quiz quiz, QWidget* parent);

    // The drill found no open question where it must have one: the message, then the
    // program ends as by the menu's Quit.
    void endWithMessage(QWidget* parent, const QString& text);
    // Ends the program through the quit hook: every window closes and the event loops return.
    void endProgram();
    bool ended() const { return ended_; }
    // The four windows' one set of hooks, since the program record spans them: tests put
    // their own quit and messages in place of the platform's.
    suite::WindowHooks& hooks() { return hooks_; }

    static QString title() { return QCoreApplication::translate("tallowin::QuizProgram", "Tallowin"); }

private:
    QString folder_;
    std::unique_ptr<SoundOutput> sound_;
    std::unique_ptr<RandomSource> random_;
    suite::WindowHooks hooks_{title()};
    bool ended_ = false;
};

} // namespace tallowin
