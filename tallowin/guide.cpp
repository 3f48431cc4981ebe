// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/guide.h"

#include <QAction>
#include <QCoreApplication>
#include <QWidget>

namespace tallowin {

namespace {

// Written for a student at the windows; the names in bold are their captions. Each
// section's anchor is the object name of the window it describes; the menu's is the
// guide's start.
const char guideHtml[] = QT_TRANSLATE_NOOP("tallowin::Guide", R"(
<h1><a name="Form4"></a>Tallowin: the navigation quiz</h1>
<p>Tallowin drills the words and figures of celestial navigation in three quizzes.
Each quiz asks its questions in random order, keeps a tally of your right and wrong
answers, and puts a question away once you have answered it right often enough. When
all are put away, the quiz is done.</p>

<h2>The menu</h2>
<ul>
<li><b>Navigational Items</b> opens the quiz on the navigational coordinates and the
terms of the celestial sphere.</li>
<li><b>Horizons and Angles</b> opens the quiz on the horizons and the altitudes and
corrections of a sight.</li>
<li><b>Meridian Diagram</b> opens the quiz on the points, arcs and angles of the
diagram on the plane of the meridian.</li>
<li><b>Quit</b> ends the program. One quiz window is open at a time; close it to come
back to the menu.</li>
</ul>

<h2><a name="Form1"></a>Navigational Coordinates</h2>
<ul>
<li>The list under <b>Navigational Item</b> shows the item asked. You may pick
another item from it at any time.</li>
<li>For a coordinate, say what it is measured from, along what circle, and to what:
write your answers into the boxes under <b>Your Answers</b>, beside the questions
<b>Measure From</b>, <b>Measure Along</b> and <b>Measure To</b>. For a term, the
question is its <b>Definition</b>.</li>
<li><b>Show Answer</b> shows the correct answers. Compare them with yours and grade
yourself: <b>Right</b> or <b>Wrong</b>. The next item follows.</li>
<li><b>Correct Answer Threshold</b> is how many right answers put an item away;
changing it starts the drill afresh. The tally shows your totals.</li>
<li>When all items are put away, the quiz on horizons and altitudes follows.</li>
</ul>

<h2><a name="Form2"></a>Horizons and Altitudes</h2>
<ul>
<li>The drawing shows an observer's eye above the earth, the horizons, and the lines of
sight to the Sun in its apparent and true places. The small buttons sit on its lines
and points.</li>
<li>The list at the top names an element: a horizon, the height of eye, or an altitude
or a correction such as Dip or Parallax. Press the buttons that make up that element,
then <b>Check My Answer</b>. A right answer colours the element's lines.</li>
<li><b>Show Me</b> presses the right buttons for you; <b>Next</b> goes on to another
element. You may pick an element from the list at any time.</li>
<li>Each element must be answered right once. <b>Sound Off</b> silences the
applause and the other sounds.</li>
</ul>

<h2><a name="Form3"></a>Meridian Diagram</h2>
<ul>
<li>The drawing is the diagram on the plane of the observer's meridian, with a small
button on each of its lettered points.</li>
<li>The list asks for a point, an arc (two points) or an angle (three points, its
vertex in the middle). Answer by pressing the points' buttons in turn, which writes
their letters into the answer field, or type the letters there, separated by commas.
Then press <b>Check My Answer</b>. An arc's two points may come in either order, and
so may the outer points of an angle.</li>
<li><b>Show Me</b> shows the answer; <b>Next</b> goes on to another question;
<b>Quit</b> closes the quiz. Each question must be answered right once.</li>
</ul>

<h2>Keys</h2>
<ul>
<li><b>Tab</b> moves from control to control (round the picture clockwise from its top
left in the horizons and meridian quizzes); <b>Return</b> or <b>Space</b> presses the
button that has the focus.</li>
<li>Each button has a key of its own, shown in its tooltip: <b>Ctrl+1</b>, <b>Ctrl+2</b>
and <b>Ctrl+3</b> open the quizzes from the menu. <b>Ctrl+M</b> shows the answer; in the coordinates quiz
<b>Alt+R</b> and <b>Alt+W</b> grade yours right or wrong; in the other two
<b>Ctrl+Return</b> checks your answer and <b>Ctrl+N</b> goes on to another question.</li>
<li>In the meridian quiz's answer field, <b>Return</b> checks the answer.</li>
<li><b>Ctrl+W</b> (or <b>Esc</b>) closes a quiz, as its <b>Quit</b> button does, and
brings you back to the menu; from the menu it ends the program. <b>Ctrl+Q</b> ends the
program from any window, as the menu's <b>Quit</b> does. In this guide, <b>Esc</b> or
<b>Ctrl+W</b> closes it.</li>
<li><b>F1</b> opens this guide at the section of the window you are in.</li>
<li>A right click on a window, outside its picture and its text fields, or
<b>Shift+F10</b> or the Menu key, opens a menu of all its commands with their keys,
About among them.</li>
<li><b>Ctrl++</b> (or <b>Ctrl+=</b>) makes the window and everything in it larger,
<b>Ctrl+&minus;</b> smaller, and <b>Ctrl+0</b> brings it back to its first size; dragging
the window's edge does the same, never larger than the screen. Each window keeps its size
for the next time.</li>
</ul>
)");

} // namespace

// Gives the help window what it shows: the translated title, the translated HTML and the anchor to
// open at. The work is done at each call, because guideHtml is merely marked with
// QT_TRANSLATE_NOOP, which leaves the English text as it is; that English text is also the key
// under which its translation is looked up, so a change of one character in guideHtml parts it
// from its translation and the English is shown until that is renewed. Called without an argument,
// it passes on an empty anchor, which names no section.
suite::HelpPage guidePage(const QString& anchor)
{
    // The context "tallowin::Guide" must be the same here as in the mark around guideHtml: under
    // another context translate() finds no entry and returns the English unchanged. The anchor
    // goes through untranslated, so a translated guide has to keep the anchor names of the English
    // one. With anchor "Form2", for example, the section wanted is the one headed by the name
    // "Form2", Horizons and Altitudes, whatever language its heading is in.
    return {QCoreApplication::translate("tallowin::Guide", "Tallowin Guide"), QCoreApplication::translate("tallowin::Guide", guideHtml), anchor};
}

// The window's name is read inside the lambda, when the page is asked for, and not when the action
// is added, so a name set or changed after this call still counts. The lambda holds a reference to
// window and must not outlive it; the action belongs to the window for that reason. The name has
// to be one of the anchors in guideHtml, Form1 to Form4: HorizonsQuiz calls itself "Form2" in
// buildControls, and renaming it there without renaming the anchor would leave F1 with no section
// to find.
QAction* addGuideAction(QWidget& window)
{
    // Each window opens the guide at its own section.
    return suite::addGuideAction(window, [&window] { return guidePage(window.objectName()); },
                                 QCoreApplication::translate("tallowin::Guide", "Open the guide at this window's section"));
}

} // namespace tallowin
