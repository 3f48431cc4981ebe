// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The horizons and altitudes quiz: a drawing of the observer's eye above the earth,
// the horizons, the lines of sight and the sun, with fourteen toggle buttons on its
// lines and points. The quiz names an element; the user presses the buttons that make
// it up and asks for a check, which plays its sound and counts the answer.

#include <array>
#include "tallowin/elementtable.h"
#include "tallowin/quizwindow.h"
#include "platform/controls/controlarray.h"

namespace platform {
class Button;
class CheckBox;
class ComboBox;
class Label;
class LineControl;
class ShapeControl;
class ToggleButton;
}

namespace tallowin {

// The members are named for their roles; the objectNames are the designed names
// (checkButton "Command1", nextButton "Command2", quitButton "Command3", showMeButton
// "Command4", instructions "Label1", earthRadius "Line1").
struct HorizonsQuizControls {
    platform::ComboBox* component = nullptr;
    platform::ComboBox* parts = nullptr;   // hidden: the element codes, row for row
    platform::CheckBox* soundOff = nullptr;
    platform::Label* tally = nullptr;
    platform::Button* checkButton = nullptr;    // Check My Answer
    platform::Button* nextButton = nullptr;
    platform::Button* showMeButton = nullptr;
    platform::Button* quitButton = nullptr;
    platform::Label* instructions = nullptr;
    // The drawing's lines in HorizonLine order, then the earth's radius up to the
    // observer, which is never recoloured.
    std::array<platform::LineControl*, 10> lines{};
    platform::LineControl* earthRadius = nullptr;
    std::array<platform::ShapeControl*, 4> shapes{};   // Shape1 .. Shape4
    platform::ControlArray<platform::ToggleButton> pick{QStringLiteral("pick")};       // 0 .. 13
};

class HorizonsQuiz : public QuizWindow {
    Q_OBJECT
public:
    HorizonsQuiz(QuizProgram& program, QWidget* parent = nullptr);

    const HorizonsQuizControls& controls() const { return ui; }
    platform::LineControl* line(HorizonLine l) const { return ui.lines[std::size_t(l)]; }

    bool load() override;

    // ---- routines -------------------------------------------------------------
    void fillElementTable();
    // The element's lines dark red and 3 pixels wide; with no element every line but
    // the earth's radius black and 1 pixel wide.
    void highlightElement(int row);
    void clearHighlight();

    // ---- event handlers -------------------------------------------------------------
    void checkClick();
    void nextClick();
    void showMeClick();

protected:
    void allDoneAction() override;

private:
    void buildControls();
    void buildDrawing();
    void connectEvents();
    void installShell();
    void releaseAll();

    HorizonsQuizControls ui;
};

} // namespace tallowin
