// SPDX-License-Identifier: GPL-3.0-or-later
#include "varnaby/commandline.h"

#include <QCoreApplication>
#include <memory>
#include <optional>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include "varnaby/form1.h"
#include "platform/settings.h"
#include "suite/formzoom.h"

namespace varnaby {

namespace {

const QCommandLineOption loadOption(QStringLiteral("load"), QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Open PLOT, a plot file saved by Save.")),
                                    QStringLiteral("PLOT"));
const QCommandLineOption exportOption(
    QStringLiteral("export"),
    QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Write the printed page to FILE (.pdf or .png) without showing the window, then quit.")),
    QStringLiteral("FILE"));

// The options an argument may name, by whether a value follows them.
const QStringList optionsWithValue = {QStringLiteral("load"), QStringLiteral("export"), QStringLiteral("screenshot")};
const QStringList optionsWithoutValue = {QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("v"),
                                         QStringLiteral("version")};

// "--test", "-test", "--SelfTest": the TEST word written like an option, which the
// parser would refuse as unknown, is moved behind "--", where every argument is a word.
// Options keep their meaning, and their values (the argument after an option that
// takes one, or what follows its "=") are never taken for the word.
QStringList testWordsAsWords(const QStringList& arguments)
{
    QStringList kept, words;
    bool valueNext = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (i == 0 || valueNext) {
            kept << a;
            valueNext = false;
            continue;
        }
        if (a == QLatin1String("--")) {
            words += arguments.mid(i + 1);
            break;
        }
        if (a.startsWith(QLatin1Char('-'))) {
            const QString name = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
            if (optionsWithValue.contains(name)) {
                valueNext = !a.contains(QLatin1Char('='));
            } else if (!optionsWithoutValue.contains(name) && name.contains(QLatin1String("TEST"), Qt::CaseInsensitive)) {
                words << a;
                continue;
            }
        }
        kept << a;
    }
    if (!words.isEmpty())
        kept << QStringLiteral("--") << words;
    return kept;
}

// The plain words, read: the files among them (as a desktop hands a file to open),
// whether one holds TEST, and the first that is neither.
struct Words {
    QStringList files;
    QString stray;
};

Words readWords(const QStringList& words)
{
    Words w;
    for (const QString& word : words) {
        const QFileInfo info(word);
        if (info.exists() && !info.isDir())
            w.files << word;
        else if (!word.contains(QLatin1String("TEST"), Qt::CaseInsensitive) && w.stray.isEmpty())
            w.stray = word;
    }
    return w;
}

} // namespace

CommandLine::CommandLine()
    : suite_({"varnaby", QT_TRANSLATE_NOOP("suite::CommandLine",
                                           "A plotting sheet for celestial navigation: positions, lines of position,\n"
                                           "vectors and dead-reckoning moves on a sheet for any mid latitude.")})
{
    suite_.parser().addOption(loadOption);
    suite_.addWindowlessOption(exportOption);
    suite_.acceptWords(QStringLiteral("TEST"), QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Show the self-test button (any word holding \"test\").")),
                       QStringLiteral("[TEST]"));
    suite_.acceptWords(QStringLiteral("PLOT"), QStringLiteral(QT_TRANSLATE_NOOP("suite::CommandLine", "Open PLOT, as --load does.")), QStringLiteral("[PLOT]"));
    suite_.setArgumentRewrite(testWordsAsWords);
    suite_.setValueCheck([this] { return wordsRefusal(); });
}

QString CommandLine::wordsRefusal() const
{
    const Words w = readWords(suite_.parser().positionalArguments());
    if (!w.stray.isEmpty())
        return QCoreApplication::translate("varnaby::CommandLine", "unexpected argument \"%1\"").arg(w.stray);
    QStringList plots = w.files;
    if (suite_.parser().isSet(loadOption))
        plots.prepend(suite_.parser().value(loadOption));
    if (plots.size() > 1)
        return QCoreApplication::translate("varnaby::CommandLine", "one plot at a time: \"%1\" and \"%2\"").arg(plots[0], plots[1]);
    return {};
}

QString CommandLine::plotToLoad() const
{
    const QCommandLineParser& parser = suite_.parser();
    if (parser.isSet(loadOption))
        return parser.value(loadOption);
    const QStringList files = readWords(parser.positionalArguments()).files;
    return files.isEmpty() ? QString() : files.front();
}

CommandLineOutcome CommandLine::parse(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    return suite_.parse(arguments, out, err);
}

QString CommandLine::words() const
{
    return suite_.parser().positionalArguments().join(QLatin1Char(' '));
}

CommandLineOutcome CommandLine::apply(Form1& form, QTextStream& err)
{
    const QCommandLineParser& parser = suite_.parser();
    const bool exporting = parser.isSet(exportOption);
    // With an export or a screenshot no one is there to answer a message box.
    const bool unattended = exporting || !suite_.screenshotFile().isEmpty();
    if (unattended) {
        // Items that cannot be drawn are reported, once each, and the rest of the page is written.
        auto said = std::make_shared<QSet<QString>>();
        form.hooks().message = [said, &err, name = suite_.name()](QWidget*, const QString& text) {
            if (said->contains(text))
                return;
            said->insert(text);
            err << name << ": " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
            err.flush();
        };
        form.hooks().beep = [] {};
    }
    if (exporting)
        form.setWindowless();
    // A screenshot is of the designed window, whatever zoom was kept; the kept zoom
    // stays kept for the next run.
    if (!suite_.screenshotFile().isEmpty() && form.zoom()) {
        const std::optional<int> kept = platform::savedZoomPercent(form.objectName());
        form.zoom()->setZoomPercent(100);
        if (kept && !platform::saveZoomPercent(form.objectName(), *kept))
            err << suite_.name() << ": the zoom could not be kept in the settings file.\n";
    }
    if (const QString plot = plotToLoad(); !plot.isEmpty() && !form.loadPlotFile(plot) && unattended)
        return {true, 1};   // the message has been said
    if (!exporting)
        return {};
    const QString problem = form.exportSheet(parser.value(exportOption));
    if (!problem.isEmpty())
        return suite_.fail(problem, err);
    return {true, 0};
}

} // namespace varnaby
