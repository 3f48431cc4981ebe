// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu window: opens the three quizzes, one at a time and modally, and ends the
// program. Closing it ends the program too.

#include <QWidget>
#include "platform/controls/controlarray.h"
#include "suite/formzoom.h"

namespace platform {
class Button;
class Label;
}

namespace tallowin {

class QuizProgram;

// The members are named for their roles; the objectNames are the designed names
// (quizButtons are the control array "Command1", quitButton "Command4", versionLabel "Label1").
struct QuizMenuControls {
    platform::ControlArray<platform::Button> quizButtons{QStringLiteral("Command1")};   // 1 to 3
    platform::Button* quitButton = nullptr;
    platform::Label* versionLabel = nullptr;
};

class QuizMenu : public QWidget {
    Q_OBJECT
public:
    // start: Designed for a screenshot, which must neither show nor change the kept zoom.
    explicit QuizMenu(QuizProgram& program, QWidget* parent = nullptr, suite::StartZoom start = suite::StartZoom::Kept);

    const QuizMenuControls& controls() const { return ui; }
    suite::FormZoom* zoom() const { return zoom_; }

    // Index 1 opens the coordinates quiz, 2 horizons and altitudes, 3 the meridian
    // diagram; each returns when that window has closed.
    void quizButtonClick(int index);
    void quitClick();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void installShell(suite::StartZoom start);
    QuizProgram& program;
    QuizMenuControls ui;
    suite::FormZoom* zoom_ = nullptr;
};

} // namespace tallowin
