// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the three programs, the guides included: Ctrl+W closes it and Ctrl+Q
// quits from it, and no command takes, for anything else, a key that a desktop gives one
// of its standard commands (Open, Save, Print, Close, Quit, Undo, Redo, Cut, Copy,
// Paste, Select All, Find, Zoom In, Zoom Out, Help); nor does a window give one key to
// two commands, which would leave both dead.
#include <QAction>
#include <QApplication>
#include <QShortcut>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include "orlinde/form1.h"
#include "orlinde/almanacpages.h"
#include "orlinde/exerciseswindow.h"
#include "orlinde/plannerwindow.h"
#include "orlinde/sightwindow.h"
#include "suite/helpwindow.h"
#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/quizmenu.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"
#include "platform/files/datafiles.h"
#include "varnaby/form1.h"

namespace {

using K = QKeySequence;

struct StandardCommand {
    K::StandardKey key;
    const char* action;   // the objectName of the action that is this command
    // The keys the desktops' schemes give it in Qt's table (Windows, X11, KDE, GNOME),
    // beyond those of the platform the test runs on.
    std::vector<K> keys;
};

const std::vector<StandardCommand>& standardCommands()
{
    static const std::vector<StandardCommand> table = {
        {K::Open, "actionLoad", {K(Qt::CTRL | Qt::Key_O)}},
        {K::Save, "actionSave", {K(Qt::CTRL | Qt::Key_S)}},
        {K::Print, "actionPrint", {K(Qt::CTRL | Qt::Key_P)}},
        {K::Close, "actionClose", {K(Qt::CTRL | Qt::Key_W), K(Qt::CTRL | Qt::Key_F4)}},
        {K::Quit, "actionQuit", {K(Qt::CTRL | Qt::Key_Q)}},
        {K::Undo, "actionUndo", {K(Qt::CTRL | Qt::Key_Z), K(Qt::ALT | Qt::Key_Backspace), K(Qt::Key_F14)}},
        {K::Redo, "actionRedo",
         {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace)}},
        {K::Cut, "actionCut", {K(Qt::CTRL | Qt::Key_X), K(Qt::SHIFT | Qt::Key_Delete), K(Qt::Key_F20)}},
        {K::Copy, "actionCopy", {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert), K(Qt::Key_F16)}},
        {K::Paste, "actionPaste",
         {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert),
          K(Qt::Key_F18)}},
        {K::SelectAll, "actionSelectAll", {K(Qt::CTRL | Qt::Key_A)}},
        {K::Find, "actionFind", {K(Qt::CTRL | Qt::Key_F)}},
        {K::ZoomIn, "actionZoomIn", {K(Qt::CTRL | Qt::Key_Plus)}},
        {K::ZoomOut, "actionZoomOut", {K(Qt::CTRL | Qt::Key_Minus)}},
        {K::HelpContents, "actionGuide", {K(Qt::Key_F1)}},
    };
    return table;
}

// The standard command a key belongs to, if any.
const StandardCommand* commandOf(const K& key)
{
    for (const StandardCommand& c : standardCommands()) {
        std::vector<K> keys = c.keys;
        for (const K& k : K::keyBindings(c.key))
            keys.push_back(k);
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return &c;
    }
    return nullptr;
}

// A window's keys: each action's, and each shortcut object's of that window.
struct Binding {
    QString owner;   // an action's objectName, or "shortcut"
    K key;
};

std::vector<Binding> bindingsOf(QWidget& window)
{
    std::vector<Binding> out;
    for (const QAction* a : window.actions())
        for (const K& key : a->shortcuts())
            out.push_back({a->objectName(), key});
    for (const QShortcut* s : window.findChildren<QShortcut*>())
        if (s->parentWidget() && s->parentWidget()->window() == &window)
            for (const K& key : s->keys())
                out.push_back({QStringLiteral("shortcut"), key});
    return out;
}

void expectDesktopKeys(QWidget& window, const std::string& name)
{
    SCOPED_TRACE(name);
    const std::vector<Binding> bindings = bindingsOf(window);
    bool closes = false, quits = false;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const Binding& b = bindings[i];
        closes = closes || (b.owner == QLatin1String("actionClose") && b.key == K(Qt::CTRL | Qt::Key_W));
        quits = quits || (b.owner == QLatin1String("actionQuit") && b.key == K(Qt::CTRL | Qt::Key_Q));
        if (const StandardCommand* c = commandOf(b.key)) {
            EXPECT_EQ(b.owner.toStdString(), c->action)
                << b.key.toString().toStdString() << " is the desktop's key of " << c->action;
        }
        for (std::size_t j = i + 1; j < bindings.size(); ++j)
            EXPECT_FALSE(bindings[j].key == b.key) << b.key.toString().toStdString() << " is both "
                                                   << b.owner.toStdString() << "'s and "
                                                   << bindings[j].owner.toStdString() << "'s";
    }
    EXPECT_TRUE(closes) << "Ctrl+W does not close it";
    EXPECT_TRUE(quits) << "Ctrl+Q does not quit from it";
}

// The window and the guide its F1 opens.
void expectWindowAndGuide(QWidget& window, const std::string& name)
{
    expectDesktopKeys(window, name);
    for (QAction* a : window.actions())
        if (a->objectName() == QLatin1String("actionGuide"))
            a->trigger();
    suite::HelpWindow* guide = suite::helpWindowOf(window);
    ASSERT_NE(guide, nullptr) << name;
    expectDesktopKeys(*guide, name + "'s guide");
    guide->close();
}

TEST(DesktopKeys, Orlinde)
{
    orlinde::Form1 form;
    form.hooks().quit = [] {};
    expectWindowAndGuide(form, "orlinde's diagram window");
    form.openSightWindow();
    ASSERT_NE(form.sightWindow(), nullptr);
    expectWindowAndGuide(*form.sightWindow(), "the Sight window");
    form.openPlanner();
    ASSERT_NE(form.plannerWindow(), nullptr);
    expectWindowAndGuide(*form.plannerWindow(), "the planner");
    form.openAlmanacPages();
    ASSERT_NE(form.almanacPages(), nullptr);
    expectWindowAndGuide(*form.almanacPages(), "the Almanac Pages window");
    form.openExercisesWindow();
    ASSERT_NE(form.exercisesWindow(), nullptr);
    expectWindowAndGuide(*form.exercisesWindow(), "the Exercises window");
}

TEST(DesktopKeys, Varnaby)
{
    varnaby::Form1 form;
    form.hooks().quit = [] {};
    expectWindowAndGuide(form, "varnaby's plotting window");
}

TEST(DesktopKeys, Tallowin)
{
    tallowin::QuizProgram program(platform::programFolder(), nullptr, std::make_unique<tallowin::ProgramRandom>());
    program.hooks().quit = [] {};
    tallowin::QuizMenu menu(program);
    expectWindowAndGuide(menu, "the quiz menu");
    tallowin::CoordinatesQuiz coordinates(program, &menu);
    expectWindowAndGuide(coordinates, "the coordinates quiz");
    tallowin::HorizonsQuiz horizons(program, &menu);
    expectWindowAndGuide(horizons, "the horizons quiz");
    tallowin::MeridianDiagramQuiz meridian(program, &menu);
    expectWindowAndGuide(meridian, "the meridian diagram quiz");
}

} // namespace
