// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz's four windows as test cases: how each is made, one of its designed controls
// with its place in twips, and the actions its context menu lists, in order. Each
// window's zoom goes back to 100 % when the case's window is destroyed, since the zoom
// is kept between windows of a run.

#include <functional>
#include <memory>
#include <QRectF>
#include <QWidget>
#include "quiztest.h"
#include "suite/formzoom.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"

namespace quiztest {

struct WindowCase {
    const char* form;
    std::function<std::unique_ptr<QWidget>(TestProgram&)> make;
    const char* control;   // a designed control and its place on the form
    QRectF twips;
    std::vector<const char*> actions;
};

template <class Quiz>
std::unique_ptr<QWidget> makeLoaded(TestProgram& t)
{
    auto q = std::make_unique<Quiz>(*t.program);
    EXPECT_TRUE(q->load());
    return q;
}

inline const std::vector<WindowCase>& windowCases()
{
    static const std::vector<WindowCase> cases = {
        {"Form4", [](TestProgram& t) -> std::unique_ptr<QWidget> { return std::make_unique<tallowin::QuizMenu>(*t.program); },
         "Command4", {1170, 1905, 870, 420},
         {"actionNavigationalItems", "actionHorizonsAndAngles", "actionMeridianDiagram", "actionQuit", "actionClose",
          "actionGuide",
          "actionZoomIn", "actionZoomOut", "actionZoomReset", "actionAbout"}},
        {"Form1", makeLoaded<tallowin::CoordinatesQuiz>, "Command1", {3000, 3420, 1770, 450},
         {"actionShowAnswer", "actionRight", "actionWrong", "actionClose", "actionQuit", "actionGuide", "actionZoomIn",
          "actionZoomOut", "actionZoomReset", "actionAbout"}},
        {"Form2", makeLoaded<tallowin::HorizonsQuiz>, "Command3", {7380, 4980, 735, 510},
         {"actionCheckAnswer", "actionNext", "actionShowMe", "actionClose", "actionQuit", "actionGuide", "actionZoomIn",
          "actionZoomOut", "actionZoomReset", "actionAbout"}},
        {"Form3", makeLoaded<tallowin::MeridianDiagramQuiz>, "Command3", {7095, 3405, 765, 435},
         {"actionCheckAnswer", "actionNext", "actionShowMe", "actionClose", "actionQuit", "actionGuide", "actionZoomIn",
          "actionZoomOut", "actionZoomReset", "actionAbout"}},
    };
    return cases;
}

inline suite::FormZoom* zoomOf(const QWidget& w)
{
    return w.findChild<suite::FormZoom*>(QStringLiteral("formZoom"));
}

// A case's window, its zoom back at 100 % when it goes.
struct CaseWindow {
    explicit CaseWindow(const WindowCase& c) : window(c.make(t)) {}
    ~CaseWindow()
    {
        if (window && zoomOf(*window))
            zoomOf(*window)->setZoomPercent(100);
    }
    suite::FormZoom* zoom() const { return zoomOf(*window); }
    TestProgram t;
    // Answers the messages; a quiz that the menu opens is closed again.
    ModalDriver driver{t.log, [this](QWidget* modal) {
        if (modal != window.get() && dynamic_cast<tallowin::QuizWindow*>(modal))
            modal->close();
    }};
    std::unique_ptr<QWidget> window;
};

} // namespace quiztest
