// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meridian diagram quiz: a picture of the diagram on the plane of the observer's
// meridian with toggle buttons on its lettered points. The questions come from
// "q2.txt"; each answer is one to three points, which the user presses or types into
// `myAnswer`, separated by commas, and asks for a check.

#include "tallowin/meridianpicture.h"
#include "tallowin/quizwindow.h"
#include "platform/controls/controlarray.h"

namespace platform {
class Button;
class CheckBox;
class ComboBox;
class Label;
class PictureBox;
class TextBox;
class ToggleButton;
}

namespace tallowin {

// The members are named for their roles; the objectNames are the designed names
// (diagramBox "Picture1", checkButton "Command1", nextButton "Command2", quitButton
// "Command3", showMeButton "Command4").
struct MeridianDiagramQuizControls {
    platform::PictureBox* diagramBox = nullptr;
    platform::ControlArray<platform::ToggleButton> pick{QStringLiteral("pick")};   // 0 .. 11, in diagramBox
    platform::ComboBox* question = nullptr;
    platform::ComboBox* answer = nullptr;    // hidden: the answers, row for row
    platform::TextBox* myAnswer = nullptr;
    platform::Label* hint = nullptr;         // under myAnswer: how answers are typed
    platform::Button* checkButton = nullptr;    // Check My Answer
    platform::Button* nextButton = nullptr;
    platform::Button* showMeButton = nullptr;
    platform::Button* quitButton = nullptr;
    platform::CheckBox* soundOff = nullptr;
    platform::Label* tally = nullptr;
};

constexpr int diagramPickCount = 12;

class MeridianDiagramQuiz : public QuizWindow {
    Q_OBJECT
public:
    MeridianDiagramQuiz(QuizProgram& program, QWidget* parent = nullptr);

    const MeridianDiagramQuizControls& controls() const { return ui; }
    const MeridianPicture& picture() const { return pic; }

    bool load() override;

    // ---- routines -------------------------------------------------------------
    bool loadDiagramFile(const QString& path);
    void updateAnswerText(const QString& tag, bool pressed);
    void drawPicture();

    // ---- event handlers -------------------------------------------------------------
    void checkClick();
    void nextClick();
    void showMeClick();

protected:
    void allDoneAction() override;

private:
    void buildControls();
    void connectEvents();
    void installShell();
    void releaseAll();

    MeridianDiagramQuizControls ui;
    MeridianPicture pic;
};

// The Tag of each pick button, by index.
QString diagramPickTag(int index);

} // namespace tallowin
