// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the three quiz windows have in common: a modal window that loads its questions
// and starts a drill, the drill routines on its question list and `tally` label, the
// answer feedback, and closing.
//
// A window may close in the middle of one of its own handlers: its end action closes
// it, or the user's close box is honoured while a sound plays. Every routine that can
// get there says so in its result, and its callers stop touching the window.

#include <QDialog>
#include "tallowin/quizdrill.h"

namespace platform {
class CheckBox;
class ComboBox;
class Label;
}

namespace suite {
class FormZoom;
}

namespace tallowin {

class QuizProgram;

class QuizWindow : public QDialog {
    Q_OBJECT
public:
    QuizWindow(QuizProgram& program, QWidget* parent);

    // Builds the question tables and puts the first question. False when the window
    // could not start and has closed again (its message has been shown).
    virtual bool load() = 0;

    QuizProgram& program() { return program_; }
    const QuizDrill& drill() const { return drill_; }
    QuizDrill& drill() { return drill_; }
    bool isClosed() const { return closed_; }
    // The window's zoom (made by each quiz at the end of its constructor).
    suite::FormZoom* zoom() const { return zoom_; }
    // Closes the window as its Quit button does.
    void quitWindow();

    // ---- the drill on the question list ----------------------------------------------
    void resetDrill();
    enum class Drawn { NewRow, SameRow, Failed };
    // Selects a random open question other than the current one (the current one when
    // it is the only one open). Failed: none was open; the program is ending.
    Drawn drawNextQuestion();
    // Counts the answer on the selected question; runs allDoneAction when it retired the
    // last one. False when the window closed meanwhile.
    bool recordAnswer(bool right);
    // "Too bad" or "Sorry", each after its sound. False when the window closed meanwhile.
    bool wrongAnswerFeedback();
    // What the diagram quizzes do with a checked answer: applaus and the count for a
    // right one, wrongAnswerFeedback and the count for a wrong one. True when the answer
    // was right and the window is still open, for the quiz to show it.
    bool answerChecked(bool right);
    // The end action of the diagram quizzes: welldone, the message, and closing.
    void wellDoneAndClose();

protected:
    void bindDrill(platform::ComboBox* questions, platform::Label* tally);
    // The window's "Sound Off" box shows the program's setting and sets it when clicked.
    void bindSoundOff(platform::CheckBox* box);
    void showSoundSetting();
    virtual void allDoneAction() = 0;
    // The message of a file that cannot be used, then the window closes; gives false.
    bool failLoad(const QString& message);

    suite::FormZoom* zoom_ = nullptr;

    void closeEvent(QCloseEvent* e) override;
    void done(int result) override;

private:
    QuizProgram& program_;
    QuizDrill drill_;
    platform::ComboBox* questions_ = nullptr;
    platform::Label* tally_ = nullptr;
    platform::CheckBox* soundOff_ = nullptr;
    bool closed_ = false;
};

} // namespace tallowin
