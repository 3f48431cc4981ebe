// SPDX-License-Identifier: GPL-3.0-or-later
#include "suite/commandline.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include "suite/helptranslation.h"
#include "platform/desktopidentity.h"
#include "platform/files/checkedfile.h"

// The build sets the version from the project's; a file compiled outside it still says something.
#ifndef SUITE_VERSION
#define SUITE_VERSION "unknown"
#endif

namespace suite {

namespace {

// A screenshot shows what the user would see, so it waits for the window's first paint;
// a window that is never painted (hidden by the window manager) is saved after a while
// all the same, rather than leaving the program running.
constexpr int unpaintedWindowMs = 10000;

class FirstPaint : public QObject {
public:
    FirstPaint(QWidget& window, std::function<void()> painted)
        : QObject(&window), window_(&window), painted_(std::move(painted))
    {
        // The window itself may have nothing to paint where its children cover it, so a
        // paint of any widget in it counts.
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(unpaintedWindowMs, this, [this] { actSoon(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == window_)
            actSoon();
        return false;
    }

private:
    // After the paint event has run to its end, and the children's paints with it.
    void actSoon()
    {
        if (scheduled_)
            return;
        scheduled_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            const auto painted = std::move(painted_);
            deleteLater();
            painted();
        });
    }

    QPointer<QWidget> window_;
    std::function<void()> painted_;
    bool scheduled_ = false;
};

// The picture types Qt writes itself and with the image plugins every Qt install has.
// A fixed list: asking QImageWriter would load every image plugin at start-up.
constexpr const char* pictureSuffixes[] = {"png", "bmp", "jpg", "jpeg", "ppm", "pgm", "pbm", "xbm", "xpm", "ico"};

bool pictureTypeKnown(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    return std::any_of(std::begin(pictureSuffixes), std::end(pictureSuffixes),
                       [&](const char* known) { return suffix == QLatin1String(known); });
}

// The options QApplication takes out of the command line for itself (of Qt's
// QGuiApplication and QApplication), so that the parse before it sees what the parse
// after it will see. A name with a value takes the next argument or "=value".
const struct {
    const char* name;
    bool value;
} qtOwnOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"geometry", true},
    {"display", true}, {"title", true}, {"icon", true}, {"name", true}, {"session", true},
    {"style", true}, {"stylesheet", true}, {"visual", true}, {"reverse", false}, {"nograb", false},
    {"dograb", false}, {"widgetcount", false}, {"testability", false}, {"qmljsdebugger", true},
};

// argv without Qt's own options, decoded as QCoreApplication would.
QStringList argumentsWithoutQtOptions(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        bool qtOwn = false;
        if (i > 0 && arg.startsWith(QLatin1Char('-'))) {
            const QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
            for (const auto& o : qtOwnOptions) {
                if (name != QLatin1String(o.name))
                    continue;
                qtOwn = true;
                if (o.value && !arg.contains(QLatin1Char('=')))
                    ++i;
            }
        }
        if (!qtOwn)
            arguments.append(arg);
    }
    return arguments;
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

QString suiteVersion()
{
    return QStringLiteral(SUITE_VERSION);
}

CommandLine::CommandLine(const ProgramIdentity& program)
    : name_(QString::fromLatin1(program.name)),
      help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Show this help and quit."))),
      version_({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Show the version and quit."))),
      screenshot_(QStringLiteral("screenshot"),
                  QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine",
                                                   "Save the window as a picture (.png) once it is up, then quit.")),
                  QStringLiteral("FILE")),
      description_(program.description)
{
    QCoreApplication::setApplicationName(name_);
    QCoreApplication::setApplicationVersion(suiteVersion());
    parser_.setApplicationDescription(QString::fromUtf8(description_));
    parser_.addOptions({help_, version_, screenshot_});
}

void CommandLine::addWindowlessOption(const QCommandLineOption& option)
{
    parser_.addOption(option);
    windowless_.append(option);
}

void CommandLine::acceptWords(const QString& name, const QString& description, const QString& syntax)
{
    parser_.addPositionalArgument(name, description, syntax);
    takesWords_ = true;
}

void CommandLine::chooseDisplay(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // A refused command line shows no window either: its message needs no display.
    bool windowless = !parser_.parse(rewritten(argumentsWithoutQtOptions(argc, argv))) || parser_.isSet(help_)
                      || parser_.isSet(version_) || !refusal().isEmpty();
    for (const QCommandLineOption& o : windowless_)
        windowless = windowless || parser_.isSet(o);
    if (windowless || (parser_.isSet(screenshot_) && !hasDisplay()))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString CommandLine::helpText() const
{
    // Qt names the executable by the path it was started from; the usage line names the
    // command, as the user types it.
    QString text = parser_.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString firstLine = text.left(lineEnd);
    // Qt's usage line as Qt's own translation words it ("Usage: %1"), which the suite's
    // does not repeat.
    static const char* const qtUsage = "Usage: %1";
    static const char* const qtOptions = "[options]";
    const QString usage = QCoreApplication::translate("QCommandLineParser", qtUsage);
    const QString usagePrefix = usage.left(usage.indexOf(QLatin1String("%1")));
    const qsizetype options =
        firstLine.indexOf(QLatin1Char(' ') + QCoreApplication::translate("QCommandLineParser", qtOptions));
    if (!usagePrefix.isEmpty() && firstLine.startsWith(usagePrefix) && options > 0)
        text.replace(0, options, usagePrefix + name_);
    return translatedHelpText(text, "suite::CommandLine");
}

StartOutcome CommandLine::parse(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    platform::announceToDesktop(name_);
    if (!parser_.parse(rewritten(arguments)))
        return refuse(parser_.errorText(), err);
    if (parser_.isSet(help_)) {
        // The translations exist only now that the application does.
        parser_.setApplicationDescription(QCoreApplication::translate("suite::CommandLine", description_));
        out << helpText();
        out.flush();
        return {true, 0};
    }
    if (parser_.isSet(version_)) {
        out << name_ << ' ' << suiteVersion() << '\n';
        out.flush();
        return {true, 0};
    }
    if (const QString why = refusal(); !why.isEmpty())
        return refuse(why, err);
    return {};
}

QString CommandLine::refusal() const
{
    // The parser would keep the last value of an option given twice, and the first would
    // do nothing without a word.
    QStringList seen;
    for (const QString& name : parser_.optionNames()) {
        if (seen.contains(name))
            return QCoreApplication::translate("suite::CommandLine", "--%1 is given more than once").arg(name);
        seen << name;
    }
    if (!takesWords_ && !parser_.positionalArguments().isEmpty())
        return QCoreApplication::translate("suite::CommandLine", "unexpected argument \"%1\"").arg(parser_.positionalArguments().first());
    // A run without a window shows nothing to take a picture of.
    if (parser_.isSet(screenshot_))
        for (const QCommandLineOption& o : windowless_)
            if (parser_.isSet(o))
                return QCoreApplication::translate("suite::CommandLine", "--screenshot has no place with --%1, which opens no window").arg(o.names().constFirst());
    if (parser_.isSet(screenshot_) && !pictureTypeKnown(parser_.value(screenshot_)))
        return QCoreApplication::translate("suite::CommandLine",
                                           "--screenshot: \"%1\" is not the name of a picture file such as shot.png")
            .arg(parser_.value(screenshot_));
    return valueCheck_ ? valueCheck_() : QString();
}

StartOutcome CommandLine::refuse(const QString& message, QTextStream& err) const
{
    err << name_ << ": " << message << '\n'
        << QCoreApplication::translate("suite::CommandLine", "Try '%1 --help'.").arg(name_) << '\n';
    err.flush();
    return {true, 2};
}

StartOutcome CommandLine::fail(const QString& message, QTextStream& err) const
{
    err << name_ << ": " << message << '\n';
    err.flush();
    return {true, 1};
}

QString CommandLine::screenshotFile() const
{
    return parser_.isSet(screenshot_) ? parser_.value(screenshot_) : QString();
}

void CommandLine::screenshotAndQuit(QWidget& window) const
{
    const QString file = screenshotFile();
    saveWhenPainted(window, file, [name = name_, file](const QString& error) {
        if (error.isEmpty()) {
            QCoreApplication::exit(0);
            return;
        }
        std::fprintf(stderr, "%s: cannot write the screenshot %s: %s\n", qPrintable(name), qPrintable(file),
                     qPrintable(error));
        QCoreApplication::exit(1);
    });
}

void whenFirstPainted(QWidget& window, std::function<void()> painted)
{
    new FirstPaint(window, std::move(painted));   // owned by the window; deletes itself when done
}

void saveWhenPainted(QWidget& window, const QString& file, std::function<void(const QString& error)> finished)
{
    whenFirstPainted(window, [&window, file, finished = std::move(finished)] {
        // Through the checked path: a full disk gives a message and status 1, not a torn picture.
        const QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
        finished(platform::writeImageFile(file, window.grab().toImage(), format.constData()).error);
    });
}

} // namespace suite
