#include "varnaby/commandline.h"

#include <memory>
#include <QSet>
#include <QTextStream>
#include "varnaby/form1.h"

namespace varnaby {

namespace {

const QCommandLineOption loadOption(QStringLiteral("load"), QStringLiteral("Open PLOT, a plot file saved by Save."),
                                    QStringLiteral("PLOT"));
const QCommandLineOption exportOption(
    QStringLiteral("export"),
    QStringLiteral("Write the printed page to FILE (.pdf or .png) without showing the window, then quit."),
    QStringLiteral("FILE"));

} // namespace

CommandLine::CommandLine()
    : suite_({"varnaby", "A plotting sheet for celestial navigation: positions, lines of position,\n"
                         "vectors and dead-reckoning moves on a sheet for any mid latitude."})
{
    suite_.parser().addOption(loadOption);
    suite_.addWindowlessOption(exportOption);
    suite_.acceptWords(QStringLiteral("TEST"), QStringLiteral("Show the self-test button (any word holding \"test\")."),
                       QStringLiteral("[TEST]"));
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
        form.setMessageSink([said, &err, name = suite_.name()](const QString& text) {
            if (said->contains(text))
                return;
            said->insert(text);
            err << name << ": " << QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
            err.flush();
        });
        form.setBeepAction([] {});
    }
    if (parser.isSet(loadOption) && !form.loadPlotFile(parser.value(loadOption)) && unattended)
        return {true, 1};   // the message has been said
    if (!exporting)
        return {};
    const QString problem = form.exportSheet(parser.value(exportOption));
    if (!problem.isEmpty())
        return suite_.fail(problem, err);
    return {true, 0};
}

} // namespace varnaby
