// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run in-process: the TEST word in any letter case among
// the suite's options, a plot opened into the window, and the page exported.
#include <vector>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "varnaby/commandline.h"
#include "varnaby/plotfile.h"
#include "platform/settings.h"
#include "suite/formzoom.h"

using namespace varnabytest;

namespace {

struct Started {
    varnaby::CommandLineOutcome parsed, applied;
    QString out, err;
    std::unique_ptr<Window> window;
};

// As main does: parse, make the window from the words, apply.
Started start(QStringList args)
{
    args.prepend(QStringLiteral("varnaby"));
    Started s;
    QTextStream out(&s.out), err(&s.err);
    varnaby::CommandLine commandLine;
    s.parsed = commandLine.parse(args, out, err);
    if (s.parsed.exitNow)
        return s;
    s.window = std::make_unique<Window>(commandLine.words());
    s.applied = commandLine.apply(s.window->f(), err);
    return s;
}

QString writePlot(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("plot.txt"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    const varnaby::PlotFile plot{"40", "0", "N", "70", "0", "W", {"L 40 10 N, Lo 70 10 W ,  1"}};
    f.write(varnaby::plotFileLines(plot).join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    return path;
}

TEST(CommandLine, TheTestWordInAnyCaseAmongTheOptions)
{
    QTemporaryDir dir;
    const QString plot = writePlot(dir);
    const struct {
        QStringList args;
        bool testShown;
    } rows[] = {
        {{}, false},
        {{"TEST"}, true},
        {{"test"}, true},
        {{"Test"}, true},
        {{"selftest"}, true},
        {{"--screenshot", "test.png"}, false},   // an option's value is no word
        {{"--load", plot, "TeSt"}, true},
        {{"tEsT", "--load", plot}, true},
        // Written as options, still the word: TEST anywhere in the command line.
        {{"--test"}, true},
        {{"-test"}, true},
        {{"/test"}, true},
        {{"-TEST"}, true},
        {{"--SelfTest", "--load", plot}, true},
        {{"--load", plot, "--test"}, true},
        {{"--", "--selftest"}, true},
        // An option's value is no word, however it is written.
        {{"--load", dir.filePath("mytest.txt")}, false},
        {{"--load=" + dir.filePath("mytest.txt")}, false},
        {{"--screenshot", "-test.png"}, false},
    };
    for (const auto& row : rows) {
        const Started s = start(row.args);
        const std::string what = row.args.join(' ').toStdString();
        ASSERT_FALSE(s.parsed.exitNow) << what << ": " << s.err.toStdString();
        EXPECT_FALSE(s.applied.exitNow) << what;
        EXPECT_EQ(s.window->ui().cTest->isVisibleTo(&s.window->f()), row.testShown) << what;
    }
}

// Only a word that holds TEST is taken for it: other options keep their meaning, and
// unknown ones are still refused.
TEST(CommandLine, OtherOptionsKeepTheirMeaning)
{
    const struct {
        QStringList args;
        int code;
        const char* out;   // in what is printed on stdout or stderr
    } rows[] = {
        {{"--help"}, 0, "[TEST]"},
        {{"--version"}, 0, "varnaby "},
        {{"--tset"}, 2, "varnaby: Unknown option 'tset'."},
        {{"-t"}, 2, "varnaby: Unknown option 't'."},
        {{"--export"}, 2, "varnaby: Missing value after '--export'."},
        {{"--test", "--bogus"}, 2, "varnaby: Unknown option 'bogus'."},
        // A word that is neither a file nor holds TEST is refused, as the suite refuses one.
        {{"other"}, 2, "varnaby: unexpected argument \"other\"\nTry 'varnaby --help'.\n"},
        {{"--test", "--", "other"}, 2, "varnaby: unexpected argument \"other\""},
        {{"TEST", "no-such-plot.txt"}, 2, "varnaby: unexpected argument \"no-such-plot.txt\""},
        {{"/"}, 2, "varnaby: unexpected argument \"/\""},   // a folder is no plot
    };
    for (const auto& row : rows) {
        const Started s = start(row.args);
        const std::string what = row.args.join(' ').toStdString();
        EXPECT_TRUE(s.parsed.exitNow) << what;
        EXPECT_EQ(s.parsed.exitCode, row.code) << what;
        EXPECT_TRUE((s.out + s.err).contains(row.out)) << what << ": " << (s.out + s.err).toStdString();
    }
}

// The display is chosen before the window exists, from the same rule: "--test" shows
// the window on the screen, where a refused command line needs no display.
TEST(CommandLine, TheTestWordWrittenAsAnOptionKeepsTheScreen)
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryDir dir;
    const QByteArray plot = QFile::encodeName(writePlot(dir));
    const struct {
        std::vector<const char*> argv;
        const char* chosen;   // the platform chosen; "" none, the screen's own
    } rows[] = {
        {{"varnaby", "--test"}, ""},
        {{"varnaby", "-TEST", "--load", "plot.txt"}, ""},
        {{"varnaby", "--tset"}, "offscreen"},
        {{"varnaby", "--test", "--export", "page.pdf"}, "offscreen"},
        {{"varnaby", plot.constData()}, ""},
        {{"varnaby", "stray"}, "offscreen"},
    };
    for (const auto& row : rows) {
        qunsetenv("QT_QPA_PLATFORM");
        varnaby::CommandLine commandLine;
        std::vector<char*> argv;
        for (const char* a : row.argv)
            argv.push_back(const_cast<char*>(a));
        commandLine.suite().chooseDisplay(int(argv.size()), argv.data());
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray(row.chosen)) << row.argv[1];
    }
    qputenv("QT_QPA_PLATFORM", platform);
}

// The screenshot is of the designed window: at 100 % whatever zoom the settings kept,
// which stay kept. Without --screenshot the kept zoom comes back.
TEST(CommandLine, AScreenshotIsAtOneHundredPercentAndKeepsTheKeptZoom)
{
    QTemporaryDir dir;
    platform::settingsStore().clear();
    ASSERT_TRUE(platform::saveZoomPercent(QStringLiteral("Form1"), 200));
    const Started shot = start({"--screenshot", dir.filePath("a.png")});
    ASSERT_FALSE(shot.applied.exitNow);
    EXPECT_EQ(shot.window->f().zoom()->zoomPercent(), 100);
    EXPECT_EQ(shot.window->f().size(), QSize(625, 457));
    EXPECT_EQ(platform::savedZoomPercent(QStringLiteral("Form1")), 200);
    const Started plain = start({});
    EXPECT_EQ(plain.window->f().zoom()->zoomPercent(), 200);
    EXPECT_EQ(plain.window->f().size(), QSize(1250, 914));
    plain.window->f().zoom()->setZoomPercent(100);
    platform::settingsStore().clear();
}

TEST(CommandLine, LoadOpensThePlotInTheWindow)
{
    QTemporaryDir dir;
    const Started s = start({"--load", writePlot(dir)});
    ASSERT_FALSE(s.parsed.exitNow);
    EXPECT_FALSE(s.applied.exitNow);
    EXPECT_EQ(s.window->f().items(), QStringList{"L 40 10 N, Lo 70 10 W ,  1"});
    EXPECT_EQ(s.window->ui().Lat[0]->text(), "40");
    EXPECT_EQ(s.window->ui().lonNam->caption(), "W");
    // A plot that cannot be read is said in the window's message; the window stays.
    const Started missing = start({"--load", dir.filePath("none.txt")});
    EXPECT_FALSE(missing.applied.exitNow);
    EXPECT_EQ(missing.window->messages.size(), 1);
    EXPECT_TRUE(missing.window->f().items().isEmpty());
}

// A word that names a file opens it as --load does, as a desktop opens a file with the
// program; a word holding TEST still shows the button, the file's name among them.
TEST(CommandLine, AFileNamedOnTheCommandLineIsOpened)
{
    // Named as a user in the plot's folder names them: the folder's own name, which
    // may hold "test", is no part of the command line.
    QTemporaryDir dir;
    writePlot(dir);
    const struct Back {
        QString home = QDir::currentPath();
        ~Back() { QDir::setCurrent(home); }
    } back;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString plot = QStringLiteral("plot.txt");
    const QString latest = QStringLiteral("latest.txt");
    ASSERT_TRUE(QFile::copy(plot, latest));
    const struct {
        QStringList args;
        bool testShown;
    } opened[] = {
        {{plot}, false},
        {{latest}, true},
        {{plot, "TEST"}, true},
        {{"test", plot}, true},
        {{"--screenshot", "a.png", plot}, false},
    };
    for (const auto& row : opened) {
        const std::string what = row.args.join(' ').toStdString();
        const Started s = start(row.args);
        ASSERT_FALSE(s.parsed.exitNow) << what << ": " << s.err.toStdString();
        EXPECT_FALSE(s.applied.exitNow) << what;
        EXPECT_EQ(s.window->f().items(), QStringList{"L 40 10 N, Lo 70 10 W ,  1"}) << what;
        EXPECT_EQ(s.window->ui().Lat[0]->text(), "40") << what;
        EXPECT_EQ(s.window->ui().cTest->isVisibleTo(&s.window->f()), row.testShown) << what;
        EXPECT_TRUE(s.window->messages.isEmpty()) << what;
    }
    // One plot at a time.
    const struct {
        QStringList args;
        QString err;
    } refused[] = {
        {{plot, latest}, "varnaby: one plot at a time: \"" + plot + "\" and \"" + latest + "\"\n"},
        {{"--load", plot, latest}, "varnaby: one plot at a time: \"" + plot + "\" and \"" + latest + "\"\n"},
    };
    for (const auto& row : refused) {
        const Started s = start(row.args);
        EXPECT_TRUE(s.parsed.exitNow) << row.args.join(' ').toStdString();
        EXPECT_EQ(s.parsed.exitCode, 2);
        EXPECT_TRUE(s.err.startsWith(row.err)) << s.err.toStdString();
    }
    // Exported, the page is the one --load gives.
    const Started named = start({plot, "--export", dir.filePath("named.png")});
    const Started loaded = start({"--load", plot, "--export", dir.filePath("loaded.png")});
    ASSERT_TRUE(named.applied.exitNow && loaded.applied.exitNow);
    EXPECT_EQ(named.applied.exitCode, 0) << named.err.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("named.png")).isNull());
    EXPECT_EQ(QImage(dir.filePath("named.png")), QImage(dir.filePath("loaded.png")));
}

TEST(CommandLine, ExportWritesThePageOrSaysWhyNot)
{
    QTemporaryDir dir;
    const QString plot = writePlot(dir);
    const struct {
        const char* what;
        QStringList args;
        int code;
        const char* written;   // the file that must exist afterwards
        const char* err;       // in what is said on stderr
    } rows[] = {
        {"empty sheet", {"--export", dir.filePath("empty.pdf")}, 0, "empty.pdf", ""},
        {"a plot", {"--load", plot, "--export", dir.filePath("plot.png")}, 0, "plot.png", ""},
        {"missing plot", {"--load", dir.filePath("none.txt"), "--export", dir.filePath("none.pdf")}, 1, nullptr,
         "varnaby: The file"},
        {"unwritable page", {"--export", dir.filePath("no/such/folder/page.pdf")}, 1, nullptr, "varnaby: "},
        {"no file", {"--export"}, 2, nullptr, "varnaby: Missing value after '--export'."},
    };
    for (const auto& row : rows) {
        const Started s = start(row.args);
        const varnaby::CommandLineOutcome& end = s.parsed.exitNow ? s.parsed : s.applied;
        EXPECT_TRUE(end.exitNow) << row.what;
        EXPECT_EQ(end.exitCode, row.code) << row.what << ": " << s.err.toStdString();
        // Braced: each EXPECT is an if-else of its own, which an unbraced if leaves ambiguous.
        if (row.written) {
            EXPECT_GT(QFile(dir.filePath(row.written)).size(), 0) << row.what;
        }
        if (*row.err == '\0') {
            EXPECT_TRUE(s.err.isEmpty()) << row.what << ": " << s.err.toStdString();
        } else {
            EXPECT_TRUE(s.err.startsWith(row.err)) << row.what << ": " << s.err.toStdString();
        }
        if (s.window) {
            EXPECT_FALSE(s.window->f().isVisible()) << row.what;
        }
    }
}

// With --screenshot or --export no one is there to answer a message box: a plot that
// cannot be loaded is said on stderr and the run ends with 1, the box never shown.
TEST(CommandLine, WithoutAWindowToAnswerALoadFailureEndsTheRun)
{
    QTemporaryDir dir;
    const QString foreign = dir.filePath(QStringLiteral("notes.txt"));
    QFile f(foreign);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Shopping\r\nmilk\r\n");
    f.close();
    const QString missing = dir.filePath(QStringLiteral("none.txt"));
    const struct {
        const char* what;
        QStringList args;
        const char* err;
    } rows[] = {
        {"missing, screenshot", {"--load", missing, "--screenshot", dir.filePath("a.png")}, "varnaby: The file "},
        {"foreign, screenshot", {"--screenshot", dir.filePath("b.png"), "--load", foreign}, "varnaby: "},
        {"missing, export", {"--load", missing, "--export", dir.filePath("c.pdf")}, "varnaby: The file "},
        {"foreign, export", {"--load", foreign, "--export", dir.filePath("d.pdf")}, "varnaby: "},
    };
    for (const auto& row : rows) {
        const Started s = start(row.args);
        ASSERT_FALSE(s.parsed.exitNow) << row.what << ": " << s.err.toStdString();
        EXPECT_TRUE(s.applied.exitNow) << row.what;
        EXPECT_EQ(s.applied.exitCode, 1) << row.what;
        EXPECT_TRUE(s.err.startsWith(row.err)) << row.what << ": " << s.err.toStdString();
        EXPECT_EQ(s.err.count('\n'), 1) << row.what << ": " << s.err.toStdString();
        EXPECT_TRUE(s.window->messages.isEmpty()) << row.what << ": no message box";
    }
    // A plot that loads goes on to its screenshot; an item it cannot draw is said on stderr.
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    QFile b(bad);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("Varnaby\r\n38 0 N\r\n122 0 W\r\na 5 T, z 45, L 70 0 N, Lo 122 0 W\r\n");
    b.close();
    const Started s = start({"--load", bad, "--screenshot", dir.filePath("e.png")});
    EXPECT_FALSE(s.applied.exitNow);
    EXPECT_TRUE(s.window->messages.isEmpty());
    EXPECT_EQ(s.err, "varnaby: Invalid Lat:  70\n");
}

} // namespace

// An export without a window draws the page only: loading the plot and putting the
// screen back after the page draw no sheet on the screen nobody sees. The same page
// comes out as from a window that does draw its screen.
TEST(CommandLine, AWindowlessExportDrawsNoScreen)
{
    QTemporaryDir dir;
    const QString plot = writePlot(dir);
    const QString windowless = dir.filePath("windowless.png");
    varnaby::CommandLine commandLine;
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ASSERT_FALSE(commandLine.parse({"varnaby", "--load", plot, "--export", windowless}, outStream, errStream).exitNow);
    Window w(commandLine.words());
    const int draws = w.f().sheetDrawCount();
    const QImage screen = w.image().copy();
    const varnaby::CommandLineOutcome applied = commandLine.apply(w.f(), errStream);
    EXPECT_TRUE(applied.exitNow);
    EXPECT_EQ(applied.exitCode, 0) << err.toStdString();
    EXPECT_EQ(w.f().sheetDrawCount(), draws) << "no sheet drawn on the screen";
    EXPECT_EQ(w.image(), screen);

    Window shown;
    ASSERT_TRUE(shown.f().loadPlotFile(plot));
    const QString drawn = dir.filePath("drawn.png");
    EXPECT_TRUE(shown.f().exportSheet(drawn).isEmpty());
    EXPECT_EQ(QImage(windowless), QImage(drawn));
}
