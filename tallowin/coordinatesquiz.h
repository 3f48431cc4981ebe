// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The navigational coordinates quiz: a navigational item from "q.txt" is asked either
// for its definition or for what it is measured from, along and to. The user writes
// the answers, asks for the correct ones, compares, and grades the answer with Right
// or Wrong; the program checks nothing and plays no sound. An item is retired after
// `threshold` right answers; when all are, the quiz congratulates and opens the
// horizons and altitudes quiz.

#include "tallowin/quizwindow.h"
#include "platform/controls/controlarray.h"

namespace platform {
class Button;
class ComboBox;
class Frame;
class Label;
class TextBox;
}

namespace tallowin {

// The members are named for their roles; the objectNames are the designed names
// (itemFrame "Frame2", thresholdLabel "Label1", answerFrame "Frame1", the control arrays
// answerBoxes "Text1" and gradeButtons "Command2", showAnswerButton "Command1",
// quitButton "Command5").
struct CoordinatesQuizControls {
    platform::Frame* itemFrame = nullptr;
    platform::ComboBox* coordinate = nullptr;
    platform::Label* thresholdLabel = nullptr;
    platform::TextBox* txtThreshold = nullptr;
    platform::Frame* lblQA = nullptr;
    platform::ControlArray<platform::Label> lblQuestion{QStringLiteral("lblQuestion")};
    platform::ComboBox* measurefrom = nullptr;
    platform::ComboBox* measureAlong = nullptr;
    platform::ComboBox* measureTo = nullptr;
    platform::Frame* answerFrame = nullptr;
    platform::ControlArray<platform::TextBox> answerBoxes{QStringLiteral("Text1")};
    platform::Button* showAnswerButton = nullptr;
    platform::ControlArray<platform::Button> gradeButtons{QStringLiteral("Command2")};   // 0 Right, 1 Wrong
    platform::Label* tally = nullptr;
    platform::Button* quitButton = nullptr;
};

class CoordinatesQuiz : public QuizWindow {
    Q_OBJECT
public:
    CoordinatesQuiz(QuizProgram& program, QWidget* parent = nullptr);

    const CoordinatesQuizControls& controls() const { return ui; }

    bool load() override;

    // ---- routines -------------------------------------------------------------
    // The item file into the four lists, then a new drill. False when the file cannot
    // be used (the window has closed with a message).
    bool loadItemFile(const QString& path);
    void showQuestion();
    void nextQuestion();

    // ---- event handlers -------------------------------------------------------------
    void txtThresholdChange();
    void showAnswerClick();
    void gradeClick(int index);        // 0 Right, 1 Wrong
    void answerBoxGotFocus(int index);

protected:
    void allDoneAction() override;

private:
    void buildControls();
    void connectEvents();
    void installShell();
    void clearDisplays();

    CoordinatesQuizControls ui;
};

} // namespace tallowin
