// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/meridiandiagramquiz.h"

#include "tallowin/diagramanswer.h"
#include "terms/questionfiles.h"
#include "tallowin/quizprogram.h"
#include "tallowin/taborder.h"
#include "tallowin/windowshell.h"
#include "suite/formzoom.h"
#include <QCoreApplication>
#include "suite/accessiblenames.h"
#include "suite/standardkeys.h"
#include "suite/tooltips.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"

namespace tallowin {

namespace {

// What a screen reader says for each control; the tips, where they say more, become the
// descriptions. The drawing's buttons are named by their place alone: the letter of the
// point they stand for would give the answer away.
const suite::AccessibleNameRow meridianNames[] = {
    {"Picture1", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Meridian diagram")},
    {"question", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Question")},
    {"answer", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Answers")},
    {"myAnswer", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Your answer")},
    {"hint", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "How answers are typed")},
    {"soundOff", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Sound off")},
    {"tally", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Tally")},
    {"Command1", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Check my answer")},
    {"Command2", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Next")},
    {"Command4", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Show me")},
    {"Command3", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Quit")},
    {"pick_", QT_TRANSLATE_NOOP("tallowin::MeridianDiagramQuiz", "Point %1 of the drawing")},
};

} // namespace

// buildControls comes first because the other steps use the pointers it stores in ui. The picture
// is drawn once at the end, since the connection made in installShell redraws it only when the
// zoom changes. Questions wait for load(), which can fail.
MeridianDiagramQuiz::MeridianDiagramQuiz(QuizProgram& program, QWidget* parent)
    : QuizWindow(program, parent)
{
    buildControls();
    bindDrill(ui.question, ui.tally);
    bindSoundOff(ui.soundOff);
    connectEvents();
    installShell();
    drawPicture();
}

// Ties the buttons to commands and keys, then sets tips, spoken names and tab order. The tips
// precede setAccessibleNames, as they supply the descriptions.
void MeridianDiagramQuiz::installShell()
{
    const ButtonCommand commands[] = {
        {ui.checkButton, "actionCheckAnswer", QT_TRANSLATE_NOOP("suite::WindowActions", "Check My Answer"), QT_TRANSLATE_NOOP("suite::WindowActions", "Check your answer"),
         {QKeySequence(Qt::CTRL | Qt::Key_Return)}},
        {ui.nextButton, "actionNext", QT_TRANSLATE_NOOP("suite::WindowActions", "Next"), QT_TRANSLATE_NOOP("suite::WindowActions", "Go on to another question"), {QKeySequence(Qt::CTRL | Qt::Key_N)}},
        {ui.showMeButton, "actionShowMe", QT_TRANSLATE_NOOP("suite::WindowActions", "Show Me"), QT_TRANSLATE_NOOP("suite::WindowActions", "Show the answer"), {QKeySequence(Qt::CTRL | Qt::Key_M)}},
        {ui.quitButton, "actionClose", QT_TRANSLATE_NOOP("suite::WindowActions", "Close"), QT_TRANSLATE_NOOP("suite::WindowActions", "Close this quiz and go back to the menu"), suite::closeKeys()},
    };
    zoom_ = installWindowShell(*this, commands, [this] { program().endProgram(); });
    // The picture is drawn afresh at each zoom, never an enlarged bitmap.
    connect(zoom_, &suite::FormZoom::zoomChanged, this, &MeridianDiagramQuiz::drawPicture);

    suite::setToolTip(ui.diagramBox, tr("The diagram on the plane of the meridian"));
    suite::setToolTip(ui.question, tr("The question; you may pick another at any time"));
    suite::setToolTip(ui.answer, tr("The answers, row for row"));
    // The key given here is for the tip to show; the checking on Return comes from the
    // returnPressed connection in connectEvents.
    suite::setToolTip(ui.myAnswer, tr("Your answer: the letters of its points"), QKeySequence(Qt::Key_Return));
    suite::setToolTip(ui.hint, tr("How answers are typed"));
    suite::setToolTip(ui.soundOff, tr("Silence the applause and the other sounds"));
    suite::setToolTip(ui.tally, tr("Your right and wrong answers so far"));
    // Neutral: a tip that named the button's letter would give the answer away.
    std::vector<QWidget*> buttons;
    ui.pick.forEach([&](int, platform::ToggleButton* b) {
        suite::setToolTip(b, tr("a point of the drawing"));
        buttons.push_back(b);
    });
    suite::setAccessibleNames(this, "tallowin::MeridianDiagramQuiz", meridianNames);
    // The question alone: the answer list beside it is the quiz's secret.
    connect(ui.question, &QComboBox::currentTextChanged, this, [this](const QString& question) {
        // Connected before load() fills the list, so the first question reaches the description as
        // well as later ones.
        ui.diagramBox->setAccessibleDescription(tr("The diagram on the plane of the meridian; the question: %1").arg(question));
    });
    // The centre is in the box's own coordinates, where its top left is (0, 0), not the window's.
    // Going through QRectF keeps the half: a box 101 pixels wide gives 50.5, where QRect::center()
    // would give 50.
    setTabRoundPicture(ui.question, buttons, QRectF(ui.diagramBox->rect()).center(),
                       {ui.myAnswer, ui.checkButton, ui.nextButton, ui.showMeButton, ui.quitButton, ui.soundOff});
}

void MeridianDiagramQuiz::connectEvents()
{
    // A button's tag holds the letter of its point. Pressing adds that letter to the answer field
    // and releasing takes it out, also when setValue does the pressing, as in releaseAll and
    // showMeClick.
    ui.pick.connectEach(&platform::ToggleButton::click, this, [this](int index, bool pressed) {
        updateAnswerText(ui.pick[index]->tag(), pressed);
    });
    connect(ui.checkButton, &platform::Button::click, this, &MeridianDiagramQuiz::checkClick);
    // Return in the answer field checks the answer, as the button does.
    connect(ui.myAnswer, &QLineEdit::returnPressed, this, &MeridianDiagramQuiz::checkClick);
    connect(ui.nextButton, &platform::Button::click, this, &MeridianDiagramQuiz::nextClick);
    connect(ui.showMeButton, &platform::Button::click, this, &MeridianDiagramQuiz::showMeClick);
    connect(ui.quitButton, &platform::Button::click, this, &MeridianDiagramQuiz::quitWindow);
}

// Run by the constructor and again at each zoomChanged. The drawing goes onto the box's surface
// first, and refresh() then brings it to the screen.
void MeridianDiagramQuiz::drawPicture()
{
    drawMeridianPicture(ui.diagramBox->surface(), pic);
    ui.diagramBox->refresh();
}

// A file that cannot be read ends the load before any question is drawn. The threshold is set
// before loadDiagramFile, which resets the drill, and one right answer then puts a question away.
bool MeridianDiagramQuiz::load()
{
    drill().threshold = 1;
    showSoundSetting();
    if (!loadDiagramFile(program().dataFile(QStringLiteral("q2.txt"))))
        return false;
    ui.tally->setCaption(QString());
    nextClick();
    // nextClick has no result of its own, so a window closed during the first draw is noticed
    // here.
    return !isClosed();
}

// Fills the two lists row for row, so that row r of answer belongs to row r of question. On an
// error it returns before the lists are cleared and they keep what they held.
bool MeridianDiagramQuiz::loadDiagramFile(const QString& path)
{
    auto read = terms::readDiagramTable(path);
    if (auto* error = std::get_if<terms::FileError>(&read))
        return failLoad(error->message);
    // Reached only when read holds no FileError; std::get would throw std::bad_variant_access if
    // it did.
    const terms::DiagramTable& t = std::get<terms::DiagramTable>(read);
    ui.question->clear();
    ui.answer->clear();
    ui.question->addItems(t.question);
    ui.answer->addItems(t.answer);
    // Comes after the new rows are in, so the drill starts afresh on them and not on the old ones.
    QuizWindow::resetDrill();
    return true;
}

// Works on whatever the field holds at the moment, so letters typed by hand and letters from
// buttons can be mixed in one answer.
void MeridianDiagramQuiz::updateAnswerText(const QString& tag, bool pressed)
{
    const QString text = ui.myAnswer->text();
    ui.myAnswer->setText(pressed ? withPointAdded(text, tag) : withPointRemoved(text, tag));
}

// Each button that goes up takes its letter out of the answer field through the click handler;
// letters typed without a button are left there.
void MeridianDiagramQuiz::releaseAll()
{
    ui.pick.forEach([](int, platform::ToggleButton* b) { b->setValue(false); });
}

// A failed draw leaves the field and the buttons alone. Otherwise the field is emptied first, and
// the releases that follow find no letters left to remove.
void MeridianDiagramQuiz::nextClick()
{
    if (drawNextQuestion() == Drawn::Failed)
        return;
    ui.myAnswer->setText(QString());
    releaseAll();
}

// The field's text is what counts, not the buttons, so typed answers are judged like pressed ones.
// By the guide's rule an arc A,B may also be given as B,A, and an angle A,B,C as C,B,A, but not as
// B,A,C, which has another vertex.
void MeridianDiagramQuiz::checkClick()
{
    const QStringList answer = answerPoints(ui.answer->list(ui.question->listIndex()));
    // A right answer takes the pressed buttons' letters out of the field; a wrong one
    // leaves buttons and text for correction.
    if (answerChecked(answerMatches(answer, ui.myAnswer->text())))
        releaseAll();
}

// The buttons are released first, so that one already down is pressed anew in its turn. The outer
// loop runs over the answer and not over the buttons, because each press adds its letter: for an
// angle P,Z,X the presses come as P, Z, X and the vertex stays in the middle, whatever order the
// buttons have. Nothing is counted as answered.
void MeridianDiagramQuiz::showMeClick()
{
    const QStringList answer = answerPoints(ui.answer->list(ui.question->listIndex()));
    releaseAll();
    for (const QString& point : answer) {
        ui.pick.forEach([&](int, platform::ToggleButton* b) {
            // A point that matches no button's tag presses nothing, and the loop goes on to the
            // next point.
            if (b->tag() == point)
                b->setValue(true);
        });
    }
}

// Called through QuizWindow once no question is left; the quiz then closes, and no other follows
// it.
void MeridianDiagramQuiz::allDoneAction()
{
    wellDoneAndClose();
}

} // namespace tallowin
