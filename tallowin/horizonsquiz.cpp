#include "tallowin/horizonsquiz.h"

#include "tallowin/quizprogram.h"
#include "platform/controls/button.h"
#include "platform/controls/checkbox.h"
#include "platform/controls/combobox.h"
#include "platform/controls/label.h"
#include "platform/controls/linecontrol.h"
#include "platform/controls/togglebutton.h"

namespace tallowin {

namespace {
constexpr platform::Color darkRed = platform::rgb(128, 0, 0);
using platform::black;
}

HorizonsQuiz::HorizonsQuiz(QuizProgram& program, QWidget* parent)
    : QuizWindow(program, parent)
{
    buildControls();
    bindDrill(ui.component, ui.tally);
    bindSoundOff(ui.soundOff);
    connectEvents();
}

void HorizonsQuiz::connectEvents()
{
    connect(ui.Command1, &platform::Button::click, this, &HorizonsQuiz::command1Click);
    connect(ui.Command2, &platform::Button::click, this, &HorizonsQuiz::command2Click);
    connect(ui.Command4, &platform::Button::click, this, &HorizonsQuiz::command4Click);
    connect(ui.Command3, &platform::Button::click, this, &HorizonsQuiz::quitWindow);
}

bool HorizonsQuiz::load()
{
    showSoundSetting();
    drill().threshold = 1;
    fillElementTable();
    QuizWindow::resetDrill();
    // The tally stays empty until the first answer.
    ui.tally->setCaption(QString());
    command2Click();
    return !isClosed();
}

void HorizonsQuiz::fillElementTable()
{
    ui.component->clear();
    ui.parts->clear();
    for (const HorizonElement& e : elementTable()) {
        ui.component->addItem(QString::fromLatin1(e.name));
        ui.parts->addItem(QString::fromLatin1(e.code));
    }
}

void HorizonsQuiz::clearHighlight()
{
    for (platform::LineControl* l : ui.lines)
        l->setBorderColor(black);
}

void HorizonsQuiz::highlightElement(int row)
{
    const auto& table = elementTable();
    if (row < 0 || row >= int(table.size()))
        return;
    for (HorizonLine l : table[std::size_t(row)].lines)
        line(l)->setBorderColor(darkRed);
}

void HorizonsQuiz::releaseAll()
{
    ui.pick.forEach([](int, platform::ToggleButton* b) { b->setValue(false); });
}

void HorizonsQuiz::command2Click()
{
    clearHighlight();
    if (drawNextQuestion() == Drawn::Failed)
        return;
    releaseAll();
}

void HorizonsQuiz::command1Click()
{
    const int r = ui.component->listIndex();
    std::array<bool, pickCount> pressed{};
    ui.pick.forEach([&](int k, platform::ToggleButton* b) { pressed[std::size_t(k)] = b->value(); });
    // A wrong answer leaves the buttons for correction.
    if (answerChecked(pressedMatchCode(pressed, ui.parts->list(r)))) {
        highlightElement(r);
        releaseAll();
    }
}

void HorizonsQuiz::command4Click()
{
    const QString code = ui.parts->list(ui.component->listIndex());
    ui.pick.forEach([&](int k, platform::ToggleButton* b) { b->setValue(code.contains(pickToken(k))); });
}

void HorizonsQuiz::allDoneAction()
{
    wellDoneAndClose();
}

} // namespace tallowin
