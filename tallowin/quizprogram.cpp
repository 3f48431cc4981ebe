// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/quizprogram.h"

#include "tallowin/coordinatesquiz.h"
#include "tallowin/horizonsquiz.h"
#include "tallowin/meridiandiagramquiz.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"
#include "platform/files/datafiles.h"

namespace tallowin {

namespace {

// Each opening builds the window from scratch, as a form loads again after it was
// unloaded; it lives until its modal run has returned.
template <class Form>
void runModal(QuizProgram& program, QWidget* parent)
{
    // The window is a local object, so it is destroyed on return and no answers or counts carry
    // over to the next opening.
    Form form(program, parent);
    if (form.load())
        form.exec();
}

} // namespace

// random must not be null, since random() dereferences it unchecked; sound may be null, and
// playSound is then silent.
QuizProgram::QuizProgram(QString folder, std::unique_ptr<SoundOutput> sound, std::unique_ptr<RandomSource> random)
    : folder_(std::move(folder)), sound_(std::move(sound)), random_(std::move(random))
{
}

// Defined here, where SoundOutput and RandomSource are complete types, as their unique_ptrs need
// for deletion.
QuizProgram::~QuizProgram() = default;

QString QuizProgram::dataFile(const QString& name) const
{
    return platform::dataFilePathFrom(folder_, QStringLiteral("tallowin"), name);
}

void QuizProgram::playSound(const QString& name)
{
    if (soundOff || !sound_)
        return;
    sound_->play(dataFile(name + QStringLiteral(".wav")));
}

void QuizProgram::showMessage(QWidget* parent, const QString& text) const
{
    hooks_.message(parent, text);
}

void QuizProgram::openQuiz(Quiz quiz, QWidget* parent)
{
    // Once the program is ending, a late click opens no new window.
    if (ended_)
        return;
    switch (quiz) {
    case Quiz::Coordinates:
        runModal<CoordinatesQuiz>(*this, parent);
        break;
    case Quiz::Horizons:
        runModal<HorizonsQuiz>(*this, parent);
        break;
    case Quiz::MeridianDiagram:
        runModal<MeridianDiagramQuiz>(*this, parent);
        break;
    }
}

void QuizProgram::endWithMessage(QWidget* parent, const QString& text)
{
    // The message comes first, while its parent window is still open; endProgram closes the
    // windows.
    showMessage(parent, text);
    endProgram();
}

void QuizProgram::endProgram()
{
    // Set before the hook runs, so that close events raised by quitting already see ended() as
    // true.
    ended_ = true;
    hooks_.quit();
}

} // namespace tallowin
