// varnaby: the plotting sheet. With --export it draws the printed page to a PDF or PNG
// file without opening a window.
#include <cstdio>
#include <QApplication>
#include <QSet>
#include <QStringList>
#include "platform/fonts.h"
#include "platform/programenv.h"
#include "varnaby/form1.h"

namespace {

const char kHelp[] =
    "Usage: varnaby [TEST]\n"
    "       varnaby --export FILE [--load PLOT]\n"
    "\n"
    "A plotting sheet for celestial navigation: positions, lines of position, vectors\n"
    "and dead-reckoning moves on a universal plotting sheet for any mid latitude.\n"
    "\n"
    "  TEST            show the self-test button (any argument containing \"test\")\n"
    "  --export FILE   write the printed page to FILE (.pdf or .png) and quit\n"
    "  --load PLOT     with --export: the plot file to draw (saved by Save)\n"
    "  --help          show this text\n"
    "  --version       show the program's version\n";

bool hasArg(int argc, char** argv, const char* name)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], name) == 0)
            return true;
    return false;
}

int exportMain(const QStringList& args)
{
    QString exportFile, plotFile;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--export") && i + 1 < args.size())
            exportFile = args[++i];
        else if (args[i] == QLatin1String("--load") && i + 1 < args.size())
            plotFile = args[++i];
        else if (args[i] == QLatin1String("--export") || args[i] == QLatin1String("--load")) {
            std::fprintf(stderr, "varnaby: %s needs a file name\n", qPrintable(args[i]));
            return 2;
        }
    }
    if (exportFile.isEmpty()) {
        std::fprintf(stderr, "varnaby: --export needs a file name\n");
        return 2;
    }
    varnaby::Form1 form;
    // Items that cannot be drawn are reported, once each, and the rest of the page is written.
    QSet<QString> said;
    form.setMessageSink([&said](const QString& text) {
        if (said.contains(text))
            return;
        said.insert(text);
        std::fprintf(stderr, "varnaby: %s\n", qPrintable(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '))));
    });
    form.setBeepAction([] {});
    if (!plotFile.isEmpty() && !form.loadPlotFile(plotFile))
        return 1;
    const QString problem = form.exportSheet(exportFile);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "varnaby: %s\n", qPrintable(problem));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (hasArg(argc, argv, "--help")) {
        std::fputs(kHelp, stdout);
        return 0;
    }
    if (hasArg(argc, argv, "--version")) {
        std::printf("varnaby %s\n", qPrintable(varnaby::programVersion()));
        return 0;
    }
    const bool exporting = hasArg(argc, argv, "--export");
    // Without a window no display is needed.
    if (exporting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installDesignFonts();
    QApplication::setApplicationDisplayName(QStringLiteral("Varnaby"));
    if (exporting)
        return exportMain(QApplication::arguments());

    varnaby::Form1 form(platform::commandLine());
    form.show();
    return app.exec();
}
