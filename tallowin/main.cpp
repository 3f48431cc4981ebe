#include <memory>
#include <QApplication>
#include "tallowin/form4.h"
#include "tallowin/quizprogram.h"
#include "tallowin/randomsource.h"
#include "tallowin/soundoutput.h"
#include "platform/fonts.h"
#include "platform/programenv.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::installDesignFonts();

    tallowin::QuizProgram program(platform::programFolder(), std::make_unique<tallowin::WaveSoundOutput>(),
                                  std::make_unique<tallowin::ProgramRandom>());
    tallowin::Form4 menu(program);
    menu.show();
    return app.exec();
}
