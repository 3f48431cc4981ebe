// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command-line look the three programs share, on Qt's QCommandLineParser:
//
//   Usage: <name> [options] [<words>]
//   <description>
//
//   Options:
//     -h, --help           Show this help and quit.
//     -v, --version        Show the version and quit.
//     --screenshot <FILE>  Save the window as a picture once it is up, then quit.
//     <the program's own options>
//
// --version prints "<name> <version>". A refused command line prints
// "<name>: <what is wrong>" and "Try '<name> --help'." and ends with status 2; help and
// version end with 0; a run that fails after a good command line (an export or a
// screenshot that cannot be written) prints "<name>: <why>" and ends with 1.
// Plain words (positional arguments) are refused unless the program takes them, and so
// are an option given twice and a screenshot asked of a run that opens no window.
//
// The parser is used twice: once on argv before the QApplication exists, only to choose
// the display (help, version and exports need none), and once on
// QApplication::arguments(), from which Qt has taken its own options such as -platform.

#include <functional>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class QTextStream;
class QWidget;

namespace suite {

struct ProgramIdentity {
    const char* name;          // the command, as typed: "orlinde"
    const char* description;   // a sentence or two for --help, marked QT_TRANSLATE_NOOP("suite::CommandLine", ...)
};

// The suite's version, as every program's --version prints it.
QString suiteVersion();

struct StartOutcome {
    bool exitNow = false;   // the program ends with exitCode instead of showing its window
    int exitCode = 0;
};

class CommandLine {
public:
    // Also sets the application's name and version (QCoreApplication) for the program.
    explicit CommandLine(const ProgramIdentity& program);
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // The program adds its own options here.
    QCommandLineParser& parser() { return parser_; }
    const QCommandLineParser& parser() const { return parser_; }
    // An option that makes the run end without a window (an export): with it, as with
    // help and version, the program needs no display.
    void addWindowlessOption(const QCommandLineOption& option);
    // The program takes plain words, which it reads from parser().positionalArguments().
    void acceptWords(const QString& name, const QString& description, const QString& syntax);

    // A rewrite of the arguments (program name first, Qt's own options taken out) that
    // each parse reads instead of them: a program that takes words written like options
    // moves them behind "--".
    void setArgumentRewrite(std::function<QStringList(const QStringList&)> rewrite)
    {
        rewrite_ = std::move(rewrite);
    }

    // The program's own checks of its options' values, run after every parse: the text
    // of a refusal ("--lat: ..."), or an empty text for values it takes.
    void setValueCheck(std::function<QString()> check) { valueCheck_ = std::move(check); }

    // Before the QApplication exists: unless a platform is chosen already
    // (QT_QPA_PLATFORM), chooses the offscreen one for a run that shows no window, and
    // for a screenshot when there is no display to show it on.
    void chooseDisplay(int argc, char** argv);

    // With the QApplication up: names the program to the desktop (announceToDesktop).
    // Help and version go to `out`, a refusal to `err`. Refuses plain words unless the
    // program takes them, a screenshot file whose name is not of a picture type, and
    // what the value check refuses.
    StartOutcome parse(const QStringList& arguments, QTextStream& out, QTextStream& err);
    // A run that failed after a good command line: status 1.
    StartOutcome fail(const QString& message, QTextStream& err) const;

    // After parse: the file --screenshot names; empty when not asked for.
    QString screenshotFile() const;
    // After parse, with the window shown: once it has been painted, saves it to the
    // screenshot file and ends the event loop with 0, or with 1 after a message on
    // stderr when the file cannot be written.
    void screenshotAndQuit(QWidget& window) const;

    QString name() const { return name_; }

private:
    QString helpText() const;
    // After a parse that succeeded: why the command line is refused; empty when it is not.
    QString refusal() const;
    StartOutcome refuse(const QString& message, QTextStream& err) const;

    QString name_;
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption screenshot_;
    const char* description_;
    QList<QCommandLineOption> windowless_;
    bool takesWords_ = false;
    std::function<QString()> valueCheck_;
    std::function<QStringList(const QStringList&)> rewrite_;
    QStringList rewritten(const QStringList& arguments) const { return rewrite_ ? rewrite_(arguments) : arguments; }
};

// Once `window` (shown) has been painted for the first time, and the paint has run to
// its end, calls `painted`; a window never painted counts as painted after ten seconds.
void whenFirstPainted(QWidget& window, std::function<void()> painted);

// Once `window` has been painted for the first time (it must be shown), grabs it,
// writes the picture to `file` (its type by the file name's extension) and calls
// `finished` with an empty text, or with the reason the file could not be written.
void saveWhenPainted(QWidget& window, const QString& file, std::function<void(const QString& error)> finished);

} // namespace suite
