// SPDX-License-Identifier: GPL-3.0-or-later
// The three programs started as a user starts them: one command-line look for all,
// the exit statuses, and a screenshot taken once the window is up.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// Starts the built programs as child processes and judges them only from outside: by exit status,
// the texts on stdout and stderr, and the files they leave. The tests walk one constant table and
// pass each entry to run, which waits for the child to end and returns what it saw. Help and
// version texts are compared between programs, with the first usable answer as the measure for the
// rest. The zoom test also writes a settings file before the child starts and reads it again
// afterwards.
struct Program {
    const char* name;
    const char* path;
    const char* form;   // the objectName of the window it opens
};

// The name is also expected in the usage line, before each message and as the name of the settings
// file. Form1 may stand twice because each program has its own settings file.
const Program programs[] = {
    {"orlinde", SUITE_ORLINDE_PATH, "Form1"},
    {"tallowin", SUITE_TALLOWIN_PATH, "Form4"},
    {"varnaby", SUITE_VARNABY_PATH, "Form1"},
};

// The code stays -1 for a program that did not start, ran out of time or crashed, so it cannot
// pass for one of the statuses 0, 1 and 2 expected here.
struct Ended {
    int code = -1;
    QString out, err;
};

// configHome: where the program keeps its settings; empty for the user's own. A program
// still running after `deadlineMs` is killed and counts as ended with -1.
Ended run(const Program& p, const QStringList& args, const QString& configHome = {}, int deadlineMs = 60000)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    process.setProcessEnvironment(env);
    process.start(QString::fromLatin1(p.path), args);
    Ended e;
    if (!process.waitForFinished(deadlineMs)) {
        process.kill();
        process.waitForFinished();
        return e;
    }
    e.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    e.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    e.err = QString::fromLocal8Bit(process.readAllStandardError());
    return e;
}

// The options every program shares, as the help shows them.
QString sharedOptions(const QString& help)
{
    const qsizetype from = help.indexOf(QLatin1String("Options:\n"));
    const qsizetype to = help.indexOf(QLatin1String("--screenshot <FILE>"));
    if (from < 0 || to < 0)
        return {};
    // The inner search finds the end of the --screenshot line, the outer one the end of the line
    // after it, so both lines belong to the cut. With Options at 40 and those line ends at 230 and
    // 260, the result is the 220 characters from 40 to 259.
    return help.mid(from, help.indexOf(QLatin1Char('\n'), help.indexOf(QLatin1Char('\n'), to) + 1) - from);
}

TEST(Programs, HelpAndVersionLookTheSame)
{
    QString firstOptions, firstVersion;
    for (const Program& p : programs) {
        const QString name = QString::fromLatin1(p.name);
        const Ended help = run(p, {"--help"});
        EXPECT_EQ(help.code, 0) << p.name;
        EXPECT_TRUE(help.out.startsWith("Usage: " + name + " [options]")) << help.out.toStdString();
        const QString options = sharedOptions(help.out);
        EXPECT_TRUE(options.contains("-h, --help")) << p.name;
        EXPECT_TRUE(options.contains("-v, --version")) << p.name;
        // An empty cut never becomes the measure; a program without the expected headings fails
        // the two checks above instead.
        if (firstOptions.isEmpty())
            firstOptions = options;
        EXPECT_EQ(options, firstOptions) << p.name;

        const Ended version = run(p, {"--version"});
        EXPECT_EQ(version.code, 0) << p.name;
        // Ends the test on failure, because the cut below relies on this prefix: for orlinde it
        // skips seven letters and a blank.
        ASSERT_TRUE(version.out.startsWith(name + ' ')) << version.out.toStdString();
        const QString number = version.out.mid(name.size() + 1);
        if (firstVersion.isEmpty())
            firstVersion = number;
        EXPECT_EQ(number, firstVersion) << p.name;
        EXPECT_TRUE(number.endsWith('\n') && number.count('\n') == 1) << version.out.toStdString();
    }
}

TEST(Programs, RefusalsNameTheProgramAndEndWithTwo)
{
    for (const Program& p : programs) {
        const QString name = QString::fromLatin1(p.name);
        const struct {
            QStringList args;
            const char* said;   // after "<name>: "
        } rows[] = {
            {{"--bogus"}, "Unknown option 'bogus'."},
            {{"--screenshot", "shot.txt"}, "--screenshot: "},
            {{"stray"}, "unexpected argument \"stray\""},
            {{"--screenshot", "a.png", "--screenshot", "b.png"}, "--screenshot is given more than once"},
        };
        for (const auto& row : rows) {
            const Ended e = run(p, row.args);
            EXPECT_EQ(e.code, 2) << p.name << ' ' << row.args.join(' ').toStdString();
            EXPECT_TRUE(e.out.isEmpty()) << p.name;
            EXPECT_TRUE(e.err.contains(name + ": " + row.said)) << e.err.toStdString();
            EXPECT_TRUE(e.err.endsWith("Try '" + name + " --help'.\n")) << e.err.toStdString();
        }
    }
}

TEST(Programs, ScreenshotOfTheWindowThenQuit)
{
    QTemporaryDir dir;
    for (const Program& p : programs) {
        const QString name = QString::fromLatin1(p.name);
        const QString file = dir.filePath(name + ".png");
        const Ended e = run(p, {"--screenshot", file});
        EXPECT_EQ(e.code, 0) << p.name << ": " << e.err.toStdString();
        const QImage shot(file);
        EXPECT_FALSE(shot.isNull()) << p.name;
        EXPECT_GT(shot.width(), 150) << p.name;
        EXPECT_GT(shot.height(), 100) << p.name;

        // filePath only joins names and creates nothing, so the folder is missing when the program
        // tries to write.
        const QString nowhere = dir.filePath("no/such/folder/" + name + ".png");
        const Ended failed = run(p, {"--screenshot", nowhere});
        EXPECT_EQ(failed.code, 1) << p.name;
        EXPECT_TRUE(failed.err.contains(name + ": cannot write the screenshot " + nowhere)) << failed.err.toStdString();
    }
}

// A screenshot is of the designed window whatever zoom the user keeps, and the kept
// zoom is still there for the next start.
TEST(Programs, AScreenshotIsAtTheDesignedSizeAndLeavesTheKeptZoom)
{
    QTemporaryDir dir;
    for (const Program& p : programs) {
        const QString name = QString::fromLatin1(p.name);
        const QString designed = dir.filePath(name + "-designed.png");
        // The test puts no settings into this folder, so the user's own zoom cannot change the
        // picture used as the measure.
        ASSERT_EQ(run(p, {"--screenshot", designed}, dir.filePath("none")).code, 0) << p.name;

        const QString config = dir.filePath(name + "-config");
        // Folder, file name and key must be those the program itself uses. Otherwise it never sees
        // the 200, and equal sizes below prove nothing.
        const QString ini = config + "/celestial-navigation-suite/" + name + ".ini";
        {
            // The settings reach the disk when this object is destroyed, so the block must close
            // before the program starts.
            QSettings kept(ini, QSettings::IniFormat);
            kept.setValue(QStringLiteral("zoom/") + QString::fromLatin1(p.form), 200);
        }
        const QString zoomed = dir.filePath(name + "-kept.png");
        ASSERT_EQ(run(p, {"--screenshot", zoomed}, config).code, 0) << p.name;
        EXPECT_EQ(QImage(zoomed).size(), QImage(designed).size()) << p.name;
        // A key that has been removed reads as 0 and fails here too.
        EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("zoom/") + QString::fromLatin1(p.form)).toInt(),
                  200)
            << p.name << ": the screenshot changed the kept zoom";
    }
}

// An export writes no window, so a screenshot asked beside it would silently be missing.
TEST(Programs, AnExportBesideAScreenshotIsRefused)
{
    QTemporaryDir dir;
    for (const Program& p : programs) {
        if (QString::fromLatin1(p.name) == QLatin1String("tallowin"))
            continue;   // it writes no export
        const QString name = QString::fromLatin1(p.name);
        const Ended e = run(p, {"--export", dir.filePath("x.pdf"), "--screenshot", dir.filePath("shot.png")});
        EXPECT_EQ(e.code, 2) << p.name;
        EXPECT_TRUE(e.out.isEmpty()) << p.name;
        EXPECT_TRUE(e.err.endsWith(name + ": --screenshot has no place with --export, which opens no window\nTry '" +
                                   name + " --help'.\n"))
            << e.err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << p.name << ": nothing written";
    }
}

// A settings file that is a FIFO, a link to a device or a FIFO, or too large to read:
// each program's screenshot and export run to their end with the built-in settings,
// and the FIFO or the link is still there, not replaced by a file.
TEST(Programs, ASettingsFileThatIsAFifoOrADeviceFreezesNothing)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A device of the test's own (/dev/zero's numbers), never one of the system's: a
    // program that wrongly replaced it (as root) would replace only this copy.
    const QString device = dir.filePath(QStringLiteral("zero"));
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 5)) != 0)
        GTEST_SKIP() << "no device node can be made here (not root)";
    const struct {
        const char* what;
        std::function<bool(const QString&)> make;
    } kinds[] = {
        {"a FIFO", [](const QString& ini) { return mkfifo(QFile::encodeName(ini).constData(), 0600) == 0; }},
        {"a link to a FIFO", [&](const QString& ini) { return QFile::link(fifo, ini); }},
        {"a link to a device", [&](const QString& ini) { return QFile::link(device, ini); }},
        {"a file of 2 MiB",
         [](const QString& ini) {
             QFile f(ini);
             return f.open(QIODevice::WriteOnly) && f.write("[zoom]\nForm1=200\n;" + QByteArray(2 << 20, 'x')) > 0;
         }},
    };
    int n = 0;
    for (const Program& p : programs) {
        const QString name = QString::fromLatin1(p.name);
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(p.name) + ", " + kind.what);
            const QString config = dir.filePath(QStringLiteral("config%1").arg(++n));
            ASSERT_TRUE(QDir().mkpath(config + "/celestial-navigation-suite"));
            const QString ini = config + "/celestial-navigation-suite/" + name + ".ini";
            ASSERT_TRUE(kind.make(ini));
            const QFileInfo before(ini);
            QList<QStringList> runs{{"--screenshot", dir.filePath(QStringLiteral("shot%1.png").arg(n))}};
            if (name != QLatin1String("tallowin"))
                runs.append({"--export", dir.filePath(QStringLiteral("page%1.pdf").arg(n))});
            for (const QStringList& args : runs) {
                const Ended e = run(p, args, config, 20000);
                EXPECT_EQ(e.code, 0) << args.join(' ').toStdString() << ": " << e.err.toStdString();
                EXPECT_LE(e.err.count(QStringLiteral("the built-in settings are used")), 1) << e.err.toStdString();
                EXPECT_TRUE(QFileInfo::exists(args.last())) << args.join(' ').toStdString();
            }
            const QFileInfo after(ini);
            EXPECT_EQ(after.isSymLink(), before.isSymLink());
            EXPECT_EQ(after.isFile(), before.isFile());
            EXPECT_EQ(after.symLinkTarget(), before.symLinkTarget());
        }
    }
}

// A desktop opens a file with varnaby by naming it on the command line: the page
// exported is the plot's, as with --load.
TEST(Programs, VarnabyOpensAPlotNamedOnTheCommandLine)
{
    QTemporaryDir dir;
    const QString plot = dir.filePath("plot.txt");
    {
        QFile f(plot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Varnaby\r\n40 0 N\r\n70 0 W\r\nL 40 10 N, Lo 70 10 W ,  1\r\n");
    }
    const Program& varnaby = programs[2];
    const Ended named = run(varnaby, {plot, "--export", dir.filePath("named.png")});
    ASSERT_EQ(named.code, 0) << named.err.toStdString();
    ASSERT_EQ(run(varnaby, {"--load", plot, "--export", dir.filePath("loaded.png")}).code, 0);
    ASSERT_EQ(run(varnaby, {"--export", dir.filePath("empty.png")}).code, 0);
    const QImage page(dir.filePath("named.png"));
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(page, QImage(dir.filePath("loaded.png")));
    EXPECT_NE(page, QImage(dir.filePath("empty.png")));
}

} // namespace
