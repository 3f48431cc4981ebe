// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/coordinatesquiz.h"

#include <QLineEdit>
#include <QTimer>
#include <QCoreApplication>
#include "terms/questionfiles.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/threshold.h"
#include "tallowin/windowshell.h"
#include "suite/accessiblenames.h"
#include "suite/standardkeys.h"
#include "suite/tooltips.h"
#include "platform/controls/button.h"
#include "platform/controls/combobox.h"
#include "platform/controls/frame.h"
#include "platform/controls/label.h"
#include "numbers/numberformat.h"
#include "platform/controls/textbox.h"

namespace tallowin {

namespace {

// What a screen reader says for each control; the tips, where they say more, become the
// descriptions. The questions and answers are numbered by their row.
const suite::AccessibleNameRow coordinatesNames[] = {
    {"Frame2", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Navigational item")},
    {"coordinate", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Item asked")},
    {"Label1", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Correct answer threshold label")},
    {"txtThreshold", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Correct answer threshold")},
    {"lblQA", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Questions")},
    {"lblQuestion_", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Question %1")},
    {"measurefrom", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Correct answer 1")},
    {"measureAlong", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Correct answer 2")},
    {"measureTo", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Correct answer 3")},
    {"Frame1", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Your answers")},
    {"Text1_", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Your answer %1")},
    {"Command1", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Show answer")},
    {"Command2_0", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Right")},
    {"Command2_1", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Wrong")},
    {"tally", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Tally")},
    {"Command5", QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Quit")},
};

} // namespace

CoordinatesQuiz::CoordinatesQuiz(QuizProgram& program, QWidget* parent)
    : QuizWindow(program, parent)
{
    // buildControls fills the pointers in ui, so it must come first: the three calls below read
    // them. The threshold's design text "1" is also set here, before connectEvents, so it starts
    // no drill. The lists stay empty until load().
    buildControls();
    bindDrill(ui.coordinate, ui.tally);
    connectEvents();
    installShell();
}

void CoordinatesQuiz::installShell()
{
    // Right and Wrong take Alt with their initials: every Ctrl letter they might take
    // closes, quits or edits in some desktop, and a stray Ctrl+W must not grade.
    const ButtonCommand commands[] = {
        {ui.showAnswerButton, "actionShowAnswer", QT_TRANSLATE_NOOP("suite::WindowActions", "Show Answer"), QT_TRANSLATE_NOOP("suite::WindowActions", "Show the correct answers"),
         {QKeySequence(Qt::CTRL | Qt::Key_M)}},
        {ui.gradeButtons[0], "actionRight", QT_TRANSLATE_NOOP("suite::WindowActions", "Right"), QT_TRANSLATE_NOOP("suite::WindowActions", "Grade your answer right; the next item follows"),
         {QKeySequence(Qt::ALT | Qt::Key_R)}},
        {ui.gradeButtons[1], "actionWrong", QT_TRANSLATE_NOOP("suite::WindowActions", "Wrong"), QT_TRANSLATE_NOOP("suite::WindowActions", "Grade your answer wrong; the next item follows"),
         {QKeySequence(Qt::ALT | Qt::Key_W)}},
        {ui.quitButton, "actionClose", QT_TRANSLATE_NOOP("suite::WindowActions", "Close"), QT_TRANSLATE_NOOP("suite::WindowActions", "Close this quiz and go back to the menu"), suite::closeKeys()},
    };
    zoom_ = installWindowShell(*this, commands, [this] { program().endProgram(); });
    // The four buttons have no row here, because their texts stand in the commands above.
    const struct {
        QWidget* control;
        const char* tip;
    } tips[] = {
        {ui.itemFrame, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "The navigational item asked")},
        {ui.coordinate, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "The item asked; you may pick another at any time")},
        {ui.thresholdLabel, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "How many right answers put an item away")},
        {ui.txtThreshold, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Right answers that put an item away; a change starts the drill afresh")},
        {ui.lblQA, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "The questions on the item, then its correct answers")},
        {ui.measurefrom, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "The first correct answer, shown by Show Answer")},
        {ui.measureAlong, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "The second correct answer, shown by Show Answer")},
        {ui.measureTo, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "The third correct answer, shown by Show Answer")},
        {ui.answerFrame, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Your answers")},
        {ui.tally, QT_TRANSLATE_NOOP("tallowin::CoordinatesQuiz", "Your right and wrong answers so far")},
    };
    for (const auto& t : tips)
        suite::setToolTip(t.control, tr(t.tip));
    ui.lblQuestion.forEach([](int, platform::Label* l) { suite::setToolTip(l, tr("The question on the item")); });
    ui.answerBoxes.forEach([](int, platform::TextBox* box) {
        suite::setToolTip(box, tr("Your answer to the question beside it"));
    });
    // The rows know the controls by the objectNames that buildControls gives them, so a control
    // renamed there needs its row in coordinatesNames renamed too.
    suite::setAccessibleNames(this, "tallowin::CoordinatesQuiz", coordinatesNames);
}

void CoordinatesQuiz::connectEvents()
{
    connect(ui.txtThreshold, &platform::TextBox::change, this, &CoordinatesQuiz::txtThresholdChange);
    // This signal puts the question both when the user picks an item and when drawNextQuestion
    // moves the list to a new row. Without it a drawn item would show the last item's questions.
    connect(ui.coordinate, &platform::ComboBox::click, this, &CoordinatesQuiz::showQuestion);
    connect(ui.showAnswerButton, &platform::Button::click, this, &CoordinatesQuiz::showAnswerClick);
    ui.gradeButtons.connectEach(&platform::Button::click, this, [this](int index) { gradeClick(index); });
    ui.answerBoxes.connectEach(&platform::TextBox::gotFocus, this, [this](int index) { answerBoxGotFocus(index); });
    connect(ui.quitButton, &platform::Button::click, this, &CoordinatesQuiz::quitWindow);
}

bool CoordinatesQuiz::load()
{
    // Seeding comes before the first draw, which happens inside the setText below.
    program().random().seedFromClock();
    // The lists must be full before the threshold text is set, since that text's change handler
    // draws an item from them.
    if (!loadItemFile(program().dataFile(QStringLiteral("q.txt"))))
        return false;
    drill().threshold = 1;
    // Differs from the design text "1", so the change handler starts the drill and puts
    // the first question.
    ui.txtThreshold->setText(numbers::signedText(int(drill().threshold)));
    // The change handler has run by the time setText returns, first draw included, and the window
    // may have closed in it; the caller then gets false just as for a bad file.
    return !isClosed();
}

bool CoordinatesQuiz::loadItemFile(const QString& path)
{
    auto read = terms::readItemTable(path);
    if (auto* error = std::get_if<terms::FileError>(&read))
        return failLoad(error->message);
    // t refers into read, so read must outlive the filling of the lists.
    const terms::ItemTable& t = std::get<terms::ItemTable>(read);
    // Cleared first, so that loading a second file replaces the items and does not append to them.
    for (platform::ComboBox* list : {ui.coordinate, ui.measurefrom, ui.measureTo, ui.measureAlong})
        list->clear();
    // Row r of the four lists belongs to one item: showQuestion and showAnswerClick use the row of
    // coordinate to look into the other three. Sorting one list, or leaving out its empty cells,
    // would pair items with the wrong answers.
    ui.coordinate->addItems(t.coordinate);
    ui.measurefrom->addItems(t.measurefrom);
    ui.measureAlong->addItems(t.measureAlong);
    ui.measureTo->addItems(t.measureTo);
    QuizWindow::resetDrill();
    return true;
}

void CoordinatesQuiz::txtThresholdChange()
{
    // Text that yields no threshold leaves the running drill, its tally and its old threshold as
    // they are.
    const std::optional<std::int16_t> v = thresholdOfText(ui.txtThreshold->text());
    if (!v)
        return;
    // The new threshold is stored before the reset and the draw, so the fresh drill runs on it
    // from its first question.
    drill().threshold = *v;
    QuizWindow::resetDrill();
    nextQuestion();
}

void CoordinatesQuiz::clearDisplays()
{
    // Row -1 takes the selection away and the empty text clears what is shown. The rows themselves
    // stay, because showQuestion still tests them and showAnswerClick selects from them.
    for (platform::ComboBox* d : {ui.measurefrom, ui.measureAlong, ui.measureTo}) {
        d->setListIndex(-1);
        d->setText(QString());
    }
}

void CoordinatesQuiz::showQuestion()
{
    const int r = ui.coordinate->listIndex();
    // The measureTo cell decides the kind of item. If it is filled, the item is a measurement; if
    // it is empty, the item is a definition, whose text is held in the measurefrom column and so
    // appears under the first caption.
    if (!ui.measureTo->list(r).isEmpty()) {
        ui.lblQuestion[0]->setCaption(tr("Measure From"));
        // A measurement may lack its "along" part; the middle caption is then blank, while the
        // first and third remain.
        ui.lblQuestion[1]->setCaption(ui.measureAlong->list(r).isEmpty() ? QString() : tr("Measure Along"));
        ui.lblQuestion[2]->setCaption(tr("Measure To"));
    } else {
        ui.lblQuestion[0]->setCaption(tr("Definition"));
        ui.lblQuestion[1]->setCaption(QString());
        ui.lblQuestion[2]->setCaption(QString());
    }
    // The answers go whenever a question is put, or those of the item before would stand under the
    // new one.
    clearDisplays();
}

void CoordinatesQuiz::nextQuestion()
{
    // Takes back the title that showAnswerClick set.
    ui.lblQA->setTitle(tr("Questions"));
    // On a new row the list's click has already run showQuestion, so only an unchanged row needs
    // the call here. A failed draw leaves at once, with the user's answers untouched.
    switch (drawNextQuestion()) {
    case Drawn::Failed:
        return;
    case Drawn::SameRow:
        // The list raises no click for an unchanged row; the question is put again all the same.
        showQuestion();
        break;
    case Drawn::NewRow:
        break;
    }
    // The user's answers are emptied here and not in showQuestion, so picking another item by hand
    // keeps what was typed.
    for (int k = 0; k < 3; ++k)
        ui.answerBoxes[k]->setText(QString());
}

void CoordinatesQuiz::showAnswerClick()
{
    ui.lblQA->setTitle(tr("Correct Answers"));
    const int r = ui.coordinate->listIndex();
    for (platform::ComboBox* d : {ui.measurefrom, ui.measureAlong, ui.measureTo}) {
        // Selecting the item's own row brings up its answer; an empty cell, such as the second and
        // third of a definition, shows as empty.
        d->setListIndex(r);
        // A long answer shows its start.
        if (QLineEdit* edit = d->lineEdit())
            edit->setCursorPosition(0);
    }
}

void CoordinatesQuiz::gradeClick(int index)
{
    // Index 0 is Right, so the comparison turns the button into the right-or-wrong flag. When
    // recordAnswer returns false, no further question is put.
    if (!recordAnswer(index == 0))
        return;
    // With a threshold of 1 and two items open, the first Right leaves one open and draws it; the
    // second leaves none, and a draw would have nothing to choose from.
    if (drill().openCount != 0)
        nextQuestion();
}

void CoordinatesQuiz::answerBoxGotFocus(int index)
{
    platform::TextBox* box = ui.answerBoxes[index];
    // box is captured by value because the lambda runs again from the timer, after this method has
    // returned.
    const auto selectAll = [box] {
        box->setSelStart(0);
        box->setSelLength(int(box->text().size()));
    };
    // This call serves focus that comes by Tab, where no press follows. With the whole text
    // selected, typing replaces the old answer.
    selectAll();
    // A click gives the focus before the box sees the press, which then puts the caret
    // where it fell: select again once the press has been handled.
    QTimer::singleShot(0, box, [box, selectAll] {
        // The focus may have moved on before the timer fires, and a box that has lost it is left
        // alone. As box is also the timer's context object, nothing runs once it is destroyed.
        if (box->hasFocus())
            selectAll();
    });
}

void CoordinatesQuiz::allDoneAction()
{
    // The window may have closed by the time the message returns, so isClosed is asked afterwards;
    // a closed quiz does not open the next one.
    program().showMessage(this, tr("Congratulations, you've answered them all correctly!"));
    if (!isClosed())
        program().openQuiz(Quiz::Horizons, this);
}

} // namespace tallowin
