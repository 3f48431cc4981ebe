// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/quizwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"

namespace tallowin {

// Runs a drill whose current question is whatever row the list has selected: drawNextQuestion
// moves the selection and recordAnswer counts against it, so an answer must be recorded before the
// next draw. Quitting, the close box and done all set closed_, which the answer routines test
// after each sound before they go on. bindDrill and bindSoundOff must come first, since the
// pointers they fill start null.
QuizWindow::QuizWindow(QuizProgram& program, QWidget* parent)
    : QDialog(parent), program_(program)
{
    setModal(true);
    // A plain window frame: no help button, no size grip.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowSystemMenuHint);
}

void QuizWindow::bindDrill(platform::ComboBox* questions, platform::Label* tally)
{
    questions_ = questions;
    tally_ = tally;
}

void QuizWindow::bindSoundOff(platform::CheckBox* box)
{
    soundOff_ = box;
    connect(box, &platform::CheckBox::click, this, [this] { program_.soundOff = soundOff_->isTicked(); });
}

void QuizWindow::showSoundSetting()
{
    soundOff_->setValue(program_.soundOff ? platform::CheckValue::Checked : platform::CheckValue::Unchecked);
}

void QuizWindow::quitWindow()
{
    closed_ = true;
    close();
}

void QuizWindow::closeEvent(QCloseEvent* e)
{
    closed_ = true;
    QDialog::closeEvent(e);
}

void QuizWindow::done(int result)
{
    // Escape, accept and reject arrive here and need not send a close event, so the flag is set
    // here too.
    closed_ = true;
    QDialog::done(result);
}

bool QuizWindow::failLoad(const QString& message)
{
    program_.showMessage(parentWidget(), message);
    quitWindow();
    return false;
}

void QuizWindow::resetDrill()
{
    tallowin::resetDrill(drill_, questions_->listCount());
    tally_->setCaption(readyText());
}

QuizWindow::Drawn QuizWindow::drawNextQuestion()
{
    const int previous = questions_->listIndex();
    const std::optional<int> row = pickNextRow(drill_, previous, program_.random());
    // resetDrill sizes the drill from the list, so a row beyond the list means the two no longer
    // agree.
    if (!row || *row >= questions_->listCount()) {
        quitWindow();
        program_.endWithMessage(parentWidget(), QCoreApplication::translate("tallowin::QuizWindow", "Can't find last question!"));
        return Drawn::Failed;
    }
    // The selection stays put here, so a caller that waits for it to change must present the
    // question itself.
    if (*row == previous)
        return Drawn::SameRow;
    questions_->setListIndex(*row);
    return Drawn::NewRow;
}

bool QuizWindow::recordAnswer(bool right)
{
    if (countAnswer(drill_, questions_->listIndex(), right) == AnswerCount::AllDone) {
        allDoneAction();
        if (closed_)
            return false;
    }
    // When allDoneAction leaves the window open, the caption shows the drill as that action left
    // it.
    tally_->setCaption(tallyText(drill_));
    tally_->refresh();
    return !closed_;
}

bool QuizWindow::wrongAnswerFeedback()
{
    // One flip picks both the sound and the message, so the two agree.
    const bool tooBad = coinFlip(program_.random()) == 1;
    program_.playSound(tooBad ? QStringLiteral("toobad") : QStringLiteral("Sorry"));
    if (closed_)
        return false;
    program_.showMessage(this, tooBad ? QCoreApplication::translate("tallowin::QuizWindow", "Too bad") 
                                      : QCoreApplication::translate("tallowin::QuizWindow", "Sorry"));
    return !closed_;
}

// False covers a wrong answer as well as a closed window; isClosed() tells them apart.
bool QuizWindow::answerChecked(bool right)
{
    if (!right) {
        if (wrongAnswerFeedback())
            recordAnswer(false);
        return false;
    }
    program_.playSound(QStringLiteral("applaus"));
    // Closing during the applause leaves the answer uncounted.
    return !closed_ && recordAnswer(true);
}

void QuizWindow::wellDoneAndClose()
{
    program_.playSound(QStringLiteral("welldone"));
    if (!closed_)
        program_.showMessage(this, QCoreApplication::translate("tallowin::QuizWindow", "Well done, you got all of them!"));
    quitWindow();
}

} // namespace tallowin
