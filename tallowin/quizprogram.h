#pragma once
// What the quiz windows share for the whole run: the sound-off setting, the random
// generator, the sound output, the folder the data files lie in, and the ways to open
// a quiz window and to end the program. Nothing of it is saved.

#include <cstdint>
#include <functional>
#include <memory>
#include <QString>

class QWidget;

namespace tallowin {

class RandomSource;
class SoundOutput;

enum class Quiz {
    Coordinates = 1,
    Horizons = 2,
    MeridianDiagram = 3,
};

class QuizProgram {
public:
    // `folder` is the program's folder (no trailing separator). The data files are
    // looked for beside it, then in the installed data folder of the suite.
    QuizProgram(QString folder, std::unique_ptr<SoundOutput> sound, std::unique_ptr<RandomSource> random);
    ~QuizProgram();

    // 0 while the quizzes play their sounds; 1 after the user ticked "Sound Off".
    std::int16_t soundOffFlag = 0;

    // Where the data file of this name is read from; beside the program when it is
    // found nowhere, so that a message names the first place looked in.
    QString dataFile(const QString& name) const;
    RandomSource& random() { return *random_; }

    // name + ".wav" from the data folder, unless sound is off; returns when it has ended.
    void playSound(const QString& name);
    // A modal message under the caption "Tallowin"; returns when the user pressed OK.
    void showMessage(QWidget* parent, const QString& text) const;

    // Loads the quiz window afresh, shows it modally and returns when it has closed.
    // A window whose load fails has closed already and is not shown.
    void openQuiz(Quiz quiz, QWidget* parent);

    // The drill found no open question where it must have one: the message, then the
    // program ends as by the menu's Quit.
    void endWithMessage(QWidget* parent, const QString& text);
    // Ends the program: every window closes and the event loops return.
    void endProgram();
    bool ended() const { return ended_; }
    // Tests put their own ending in place of quitting the application.
    void setEndAction(std::function<void()> action) { endAction_ = std::move(action); }

    static QString title() { return QStringLiteral("Tallowin"); }

private:
    QString folder_;
    std::unique_ptr<SoundOutput> sound_;
    std::unique_ptr<RandomSource> random_;
    std::function<void()> endAction_;
    bool ended_ = false;
};

} // namespace tallowin
