// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line look the programs share: help, version, refusals and their exit
// statuses, plain words, the display chosen before the application exists, and the
// screenshot of a shown window.
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include "suite/commandline.h"

using suite::CommandLine;

namespace {

// The application's name and version as they were, for the tests that follow.
class AppIdentityGuard {
public:
    // Making a CommandLine changes the application's name and version for the whole process; this
    // puts back what the members read when the guard was made.
    ~AppIdentityGuard()
    {
        QCoreApplication::setApplicationName(name);
        QCoreApplication::setApplicationVersion(version);
    }

private:
    QString name = QCoreApplication::applicationName();
    QString version = QCoreApplication::applicationVersion();
};

// What one parse gave: its outcome, and the texts for stdout and stderr caught in strings.
struct Parsed {
    suite::StartOutcome outcome;
    QString out, err;
};

// A program "demo" with one option of its own; `words` makes it take plain words.
struct Demo {
    // Has to stay the first member: members are built in order, so it reads the old name before
    // cli replaces it, and it is destroyed last.
    AppIdentityGuard guard;
    CommandLine cli{{"demo", "A demonstration."}};
    QCommandLineOption level{QStringLiteral("level"), QStringLiteral("A level."), QStringLiteral("n")};
    QCommandLineOption print{QStringLiteral("print"), QStringLiteral("Print, without a window."), QStringLiteral("FILE")};

    explicit Demo(bool words)
    {
        cli.parser().addOption(level);
        cli.addWindowlessOption(print);
        if (words)
            cli.acceptWords(QStringLiteral("TEST"), QStringLiteral("Show the test button."), QStringLiteral("[TEST]"));
        // An empty string accepts the values; any other text is the refusal, printed after the
        // program's name with status 2. For --level 7 that is: demo: --level: "7" is not 1. The
        // check holds this, so it is tied to the Demo it was made in.
        cli.setValueCheck([this] {
            return cli.parser().isSet(level) && cli.parser().value(level) != QLatin1String("1")
                       ? QStringLiteral("--level: \"%1\" is not 1").arg(cli.parser().value(level))
                       : QString();
        });
    }

    Parsed run(const QStringList& args)
    {
        // The program is given by a full path, so the expected texts, which say only "demo", also
        // show that the path is not used.
        Parsed r;
        QTextStream out(&r.out), err(&r.err);
        r.outcome = cli.parse(QStringList{QStringLiteral("/some/folder/demo")} + args, out, err);
        return r;
    }
};

TEST(CommandLine, OutcomesAndTheirTexts)
{
    const QString tryHelp = QStringLiteral("Try 'demo --help'.\n");
    // One run per row. Status 0 goes with a normal start and with help or version, 2 with a
    // refusal. Help wins over a stray word after it, and a repeated -v still prints the version,
    // while a repeated option with a value is refused.
    const struct {
        const char* what;
        bool words;
        QStringList args;
        bool exitNow;
        int code;
        QString out;   // the start of what goes to stdout
        QString err;   // all that goes to stderr
    } rows[] = {
        {"no arguments", false, {}, false, 0, {}, {}},
        {"own option", false, {"--level", "1"}, false, 0, {}, {}},
        {"help", false, {"--help"}, true, 0, "Usage: demo [options]\nA demonstration.\n\nOptions:\n", {}},
        {"short help", false, {"-h"}, true, 0, "Usage: demo [options]\n", {}},
        {"help names the words", true, {"--help"}, true, 0, "Usage: demo [options] [TEST]\n", {}},
        {"version", false, {"--version"}, true, 0, "demo " + suite::suiteVersion() + "\n", {}},
        {"short version", false, {"-v"}, true, 0, "demo " + suite::suiteVersion() + "\n", {}},
        {"help before a refusal", false, {"--help", "extra"}, true, 0, "Usage: demo", {}},
        {"unknown option", false, {"--bogus"}, true, 2, {}, "demo: Unknown option 'bogus'.\n" + tryHelp},
        {"missing value", false, {"--level"}, true, 2, {}, "demo: Missing value after '--level'.\n" + tryHelp},
        {"refused value", false, {"--level", "7"}, true, 2, {}, "demo: --level: \"7\" is not 1\n" + tryHelp},
        {"a word it does not take", false, {"TEST"}, true, 2, {}, "demo: unexpected argument \"TEST\"\n" + tryHelp},
        {"a word it takes", true, {"TEST"}, false, 0, {}, {}},
        {"screenshot", false, {"--screenshot", "shot.png"}, false, 0, {}, {}},
        {"screenshot in capitals", false, {"--screenshot", "SHOT.PNG"}, false, 0, {}, {}},
        {"screenshot of no picture type", false, {"--screenshot", "shot.txt"}, true, 2, {},
         "demo: --screenshot: \"shot.txt\" is not the name of a picture file such as shot.png\n" + tryHelp},
        {"screenshot without extension", false, {"--screenshot", "shot"}, true, 2, {},
         "demo: --screenshot: \"shot\" is not the name of a picture file such as shot.png\n" + tryHelp},
        {"screenshot without file", false, {"--screenshot"}, true, 2, {},
         "demo: Missing value after '--screenshot'.\n" + tryHelp},
        // The parser would keep the last value, and the first would do nothing.
        {"an option twice", false, {"--level", "1", "--level", "1"}, true, 2, {},
         "demo: --level is given more than once\n" + tryHelp},
        {"an option twice, once with =", false, {"--level=1", "--level", "1"}, true, 2, {},
         "demo: --level is given more than once\n" + tryHelp},
        {"a short option twice", false, {"-v", "-v"}, true, 0, "demo ", {}},
        {"a screenshot twice", false, {"--screenshot", "a.png", "--screenshot", "b.png"}, true, 2, {},
         "demo: --screenshot is given more than once\n" + tryHelp},
        // A run without a window would silently write no screenshot.
        {"a screenshot of a run without a window", false, {"--print", "x.pdf", "--screenshot", "shot.png"}, true, 2,
         {}, "demo: --screenshot has no place with --print, which opens no window\n" + tryHelp},
        {"a run without a window", false, {"--print", "x.pdf"}, false, 0, {}, {}},
    };
    for (const auto& row : rows) {
        // A new Demo for each row, since the parser keeps what it parsed and accepted words are
        // settled when it is built.
        Demo demo(row.words);
        const Parsed r = demo.run(row.args);
        EXPECT_EQ(r.outcome.exitNow, row.exitNow) << row.what;
        EXPECT_EQ(r.outcome.exitCode, row.code) << row.what;
        EXPECT_TRUE(r.out.startsWith(row.out)) << row.what << ": " << r.out.toStdString();
        // Every text starts with an empty one, so the check above proves nothing for rows that
        // expect no output; this one does.
        EXPECT_EQ(r.out.isEmpty(), row.out.isEmpty()) << row.what << ": " << r.out.toStdString();
        EXPECT_EQ(r.err, row.err) << row.what;
    }
}

TEST(CommandLine, HelpListsTheSharedOptionsFirstThenTheProgramsOwn)
{
    Demo demo(true);
    const QString help = demo.run({"--help"}).out;
    // indexOf() gives -1 for a text that is missing, so the chain of comparisons below fails for
    // an absent option as well as for a wrong order.
    const qsizetype helpAt = help.indexOf("-h, --help");
    const qsizetype versionAt = help.indexOf("-v, --version");
    const qsizetype shotAt = help.indexOf("--screenshot <FILE>");
    const qsizetype levelAt = help.indexOf("--level <n>");
    EXPECT_GT(helpAt, 0);
    EXPECT_GT(versionAt, helpAt);
    EXPECT_GT(shotAt, versionAt);
    EXPECT_GT(levelAt, shotAt);
    EXPECT_TRUE(help.contains("Arguments:\n  TEST")) << help.toStdString();
    // Qt's own usage line would name the executable's path.
    EXPECT_FALSE(help.contains("/some/folder")) << help.toStdString();
}

TEST(CommandLine, SetsTheApplicationsNameAndVersion)
{
    Demo demo(false);
    // Nothing has been parsed yet: building the CommandLine is enough to set both.
    EXPECT_EQ(QCoreApplication::applicationName(), "demo");
    EXPECT_EQ(QCoreApplication::applicationVersion(), suite::suiteVersion());
    EXPECT_FALSE(suite::suiteVersion().isEmpty());
}

TEST(CommandLine, WordsComeBackInAnyLetterCase)
{
    // "selftest" comes back too: parsing does not compare a word with TEST but hands it over as
    // typed, and leaves the meaning to the program.
    for (const char* word : {"TEST", "test", "Test", "selftest"}) {
        Demo demo(true);
        const Parsed r = demo.run({word, "--level", "1"});
        EXPECT_FALSE(r.outcome.exitNow) << word;
        EXPECT_EQ(demo.cli.parser().positionalArguments(), QStringList{word});
    }
}

// The environment variable as it was, for the tests that follow.
class PlatformVariableGuard {
public:
    ~PlatformVariableGuard()
    {
        // A null array means the variable was not set. Writing it back with qputenv() would leave
        // it set but empty, which is a different state.
        if (was.isNull())
            qunsetenv("QT_QPA_PLATFORM");
        else
            qputenv("QT_QPA_PLATFORM", was);
    }

private:
    QByteArray was = qgetenv("QT_QPA_PLATFORM");
};

TEST(CommandLine, RunsWithoutAWindowNeedNoDisplay)
{
    // offscreen is true where no window will open: help, version, a windowless option, or a
    // refusal, including one by the value check. With -style fusion the word "fusion" belongs to
    // Qt's option and must not count as an unexpected argument.
    const struct {
        const char* what;
        std::vector<const char*> argv;
        bool offscreen;
    } rows[] = {
        {"a window", {"demo", "--level", "1"}, false},
        {"help", {"demo", "--help"}, true},
        {"version", {"demo", "-v"}, true},
        {"windowless option", {"demo", "--export", "x.pdf"}, true},
        {"refused option", {"demo", "--bogus"}, true},
        {"refused value", {"demo", "--level", "7"}, true},
        {"Qt's own options are not ours to refuse", {"demo", "-style", "fusion", "-reverse", "--level", "1"}, false},
        {"Qt's option with its value joined", {"demo", "-platformtheme=x", "--level", "1"}, false},
        {"help after Qt's option", {"demo", "-style", "fusion", "--help"}, true},
    };
    PlatformVariableGuard guard;
    for (const auto& row : rows) {
        // chooseDisplay() leaves a platform that is already set alone, so the result of one row
        // would otherwise decide the next.
        qunsetenv("QT_QPA_PLATFORM");
        Demo demo(false);
        demo.cli.addWindowlessOption({QStringLiteral("export"), QStringLiteral("Export."), QStringLiteral("FILE")});
        // The same shape as main()'s argv, but without the null pointer after the last entry, so
        // the count passed must be exact. The entries point at string literals and must not be
        // written to.
        std::vector<char*> argv;
        for (const char* a : row.argv)
            argv.push_back(const_cast<char*>(a));
        demo.cli.chooseDisplay(int(argv.size()), argv.data());
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM") == "offscreen", row.offscreen) << row.what;
    }
    // A platform the user chose is left alone.
    qputenv("QT_QPA_PLATFORM", "xcb");
    Demo demo(false);
    // The same --help sets offscreen in the table above when no platform is set, so finding xcb
    // still there shows that the user's choice wins.
    char name[] = "demo", help[] = "--help";
    char* argv[] = {name, help};
    demo.cli.chooseDisplay(2, argv);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
}

// Runs the event loop until the screenshot has been written or refused.
QString screenshotOf(QWidget& window, const QString& file, bool& called)
{
    QString error;
    QEventLoop loop;
    // The returned text is empty both after a success and after a timeout; called tells the two
    // apart.
    called = false;
    // Asked for before show(), so that the window's first painting cannot be missed.
    suite::saveWhenPainted(window, file, [&](const QString& e) {
        called = true;
        error = e;
        loop.quit();
    });
    window.show();
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);   // a failure, not a hang
    // A quit() before exec() has no effect, so the callback must come from inside the loop. One
    // called during show() would leave the loop waiting for the 20 seconds to pass.
    loop.exec();
    return error;
}

TEST(Screenshot, WrittenAfterTheWindowIsUp)
{
    QTemporaryDir dir;
    QWidget window;
    window.resize(160, 90);
    // One plain colour all over, so that a single pixel in the middle is enough to show that the
    // window's content was saved.
    window.setStyleSheet("background: rgb(10, 200, 30)");
    const QString file = dir.filePath("shot.png");
    bool called = false;
    EXPECT_EQ(screenshotOf(window, file, called), QString());
    EXPECT_TRUE(called);
    const QImage shot(file);
    ASSERT_FALSE(shot.isNull());
    // The picture is in device pixels: 160 x 90 at a ratio of 1, 320 x 180 at a ratio of 2.
    EXPECT_EQ(shot.size(), window.size() * window.devicePixelRatio());
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(10, 200, 30));
}

TEST(Screenshot, AFileThatCannotBeWrittenSaysWhy)
{
    QTemporaryDir dir;
    QWidget window;
    window.resize(50, 50);
    bool called = false;
    // The folder is missing inside a fresh temporary one, so the save fails on any machine. The
    // callback must still come, with a reason whose wording is left open.
    const QString error = screenshotOf(window, dir.filePath("no/such/folder/shot.png"), called);
    EXPECT_TRUE(called);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/shot.png")));
}

} // namespace
