#include "tallowin/meridiandiagramquiz.h"

#include "tallowin/diagramanswer.h"
#include "terms/questionfiles.h"
#include "tallowin/quizprogram.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/picturebox.h"
#include "platform/controls/textbox.h"
#include "platform/controls/togglebutton.h"

namespace tallowin {

MeridianDiagramQuiz::MeridianDiagramQuiz(QuizProgram& program, QWidget* parent)
    : QuizWindow(program, parent)
{
    buildControls();
    bindDrill(ui.question, ui.tally);
    bindSoundOff(ui.soundOff);
    connectEvents();
    drawPicture();
}

void MeridianDiagramQuiz::connectEvents()
{
    ui.pick.connectEach(&platform::ToggleButton::click, this, [this](int index, bool pressed) {
        updateAnswerText(ui.pick[index]->tag(), pressed);
    });
    connect(ui.Command1, &platform::Button::click, this, &MeridianDiagramQuiz::command1Click);
    connect(ui.Command2, &platform::Button::click, this, &MeridianDiagramQuiz::command2Click);
    connect(ui.Command4, &platform::Button::click, this, &MeridianDiagramQuiz::command4Click);
    connect(ui.Command3, &platform::Button::click, this, &MeridianDiagramQuiz::quitWindow);
}

void MeridianDiagramQuiz::drawPicture()
{
    drawMeridianPicture(ui.Picture1->surface(), pic);
    ui.Picture1->refresh();
}

bool MeridianDiagramQuiz::load()
{
    drill().threshold = 1;
    showSoundSetting();
    if (!loadDiagramFile(program().dataFile(QStringLiteral("q2.txt"))))
        return false;
    ui.tally->setCaption(QString());
    command2Click();
    return !isClosed();
}

bool MeridianDiagramQuiz::loadDiagramFile(const QString& path)
{
    auto read = terms::readDiagramTable(path);
    if (auto* error = std::get_if<terms::FileError>(&read))
        return failLoad(error->message);
    const terms::DiagramTable& t = std::get<terms::DiagramTable>(read);
    ui.question->clear();
    ui.answer->clear();
    ui.question->addItems(t.question);
    ui.answer->addItems(t.answer);
    QuizWindow::resetDrill();
    return true;
}

void MeridianDiagramQuiz::updateAnswerText(const QString& tag, bool pressed)
{
    const QString text = ui.myAnswer->text();
    ui.myAnswer->setText(pressed ? withPointAdded(text, tag) : withPointRemoved(text, tag));
}

void MeridianDiagramQuiz::releaseAll()
{
    ui.pick.forEach([](int, platform::ToggleButton* b) { b->setValue(false); });
}

void MeridianDiagramQuiz::command2Click()
{
    if (drawNextQuestion() == Drawn::Failed)
        return;
    ui.myAnswer->setText(QString());
    releaseAll();
}

void MeridianDiagramQuiz::command1Click()
{
    const QStringList answer = answerPoints(ui.answer->list(ui.question->listIndex()));
    // A right answer takes the pressed buttons' letters out of the field; a wrong one
    // leaves buttons and text for correction.
    if (answerChecked(answerMatches(answer, ui.myAnswer->text())))
        releaseAll();
}

void MeridianDiagramQuiz::command4Click()
{
    const QStringList answer = answerPoints(ui.answer->list(ui.question->listIndex()));
    releaseAll();
    for (const QString& point : answer) {
        ui.pick.forEach([&](int, platform::ToggleButton* b) {
            if (b->tag() == point)
                b->setValue(true);
        });
    }
}

void MeridianDiagramQuiz::allDoneAction()
{
    wellDoneAndClose();
}

} // namespace tallowin
