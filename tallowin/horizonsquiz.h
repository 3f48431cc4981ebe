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

struct HorizonsQuizControls {
    platform::ComboBox* component = nullptr;
    platform::ComboBox* parts = nullptr;   // hidden: the element codes, row for row
    platform::CheckBox* soundOff = nullptr;
    platform::Label* tally = nullptr;
    platform::Button* Command1 = nullptr;  // Check My Answer
    platform::Button* Command2 = nullptr;  // Next
    platform::Button* Command4 = nullptr;  // Show Me
    platform::Button* Command3 = nullptr;  // Quit
    platform::Label* Label1 = nullptr;
    // The drawing's lines in HorizonLine order, then Line1, which is never recoloured.
    std::array<platform::LineControl*, 10> lines{};
    platform::LineControl* Line1 = nullptr;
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
    // Line1 black and 1 pixel wide.
    void highlightElement(int row);
    void clearHighlight();

    // ---- event handlers -------------------------------------------------------------
    void command1Click();   // Check My Answer
    void command2Click();   // Next
    void command4Click();   // Show Me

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
