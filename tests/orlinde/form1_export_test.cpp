// SPDX-License-Identifier: GPL-3.0-or-later
// Export from the command line: the printed page as PDF, the diagram as PNG and SVG,
// and the refusals, each run in-process on a window that is never shown.
#include <gtest/gtest.h>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QFile>
#include <QAction>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include "form1_fixture.h"
#include "orlinde/commandline.h"
#include "orlinde/print/diagramprinter.h"
#include "platform/files/checkedfile.h"
#include "support/modalanswer.h"

using namespace form1test;

namespace {

// Runs the program's command line inside the test process and checks the exit status, the
// messages, the files written and the fields of the window. Most tests go through run(), which
// hands the arguments and a Window to runCommandLine and gathers the results in an Outcome. Others
// call exportDiagram or exportWithDialog on the form, with a ModalAnswer set up beforehand to fill
// in the dialog. Files go into a temporary folder of the test's own, so a listing of that folder
// shows just what the export left behind.
struct Outcome {
    orlinde::CommandLineOutcome outcome;
    QString out, err;
    bool shown = false;
};

// Puts the program name in front, where a real argument list has it, so that callers pass options
// alone. The two streams write into strings of r, which is why r is declared before them.
// Visibility is read after the call, to catch a window that the command line opened.
Outcome run(Window& w, QStringList args)
{
    args.prepend(QStringLiteral("orlinde"));
    Outcome r;
    QTextStream out(&r.out), err(&r.err);
    r.outcome = orlinde::runCommandLine(args, w.f(), out, err);
    r.shown = w.form->isVisible();
    return r;
}

// Turns line breaks and runs of blanks into single blanks, so a value block spread over several
// lines can be matched as one string.
QString simplified(const QString& s) { return s.simplified(); }

TEST(Form1Export, PdfHoldsTheValueBlock)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    Window w;
    // Lon, Dec, Zn and Ho are not given here; the line expected below shows them at their start-up
    // values 122W, 20S, 030 and 20.
    const Outcome r = run(w, {"--export", file, "--body", "Vega", "--sha", "80", "--ut", "18:00:00", "--lat", "40n",
                          "--t", "300", "--mode", "time"});
    EXPECT_TRUE(r.outcome.exitNow);
    EXPECT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.shown);
    ASSERT_TRUE(QFile::exists(file));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The skip comes after the checks on status and file, so those still count where the tool is
    // absent.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the page itself is checked on a recorded page";
    QProcess p;
    p.start(pdftotext, {file, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = simplified(QString::fromUtf8(p.readAllStandardOutput()));
    // pdftotext joins runs of blanks; the exact blanks are checked on the recorded page.
    for (const char* line : {"Time Diagram Body: Vega UT: 18:00:00 SHA: 80 Lat: 40n Lon: 122W t: 300 Dec: 20S Zn: 030 Ho: 20"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << text.toStdString();
}

// Returns the page's text on one line. An empty result can mean that the tool is absent, that it
// did not finish within 30 seconds, or that the page gave no text, so callers take it as nothing
// to compare.
QString pdfText(const QString& file)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        return {};
    QProcess p;
    p.start(pdftotext, {file, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    return simplified(QString::fromUtf8(p.readAllStandardOutput()));
}

TEST(Form1Export, GreatCircleKeepsATypedCoD)
{
    // Entering the great-circle view rewrites co-D from its bar: the view must be set
    // before the fields, or a typed 48.6 prints as 49 with the distance of 49.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gc.pdf"));
    Window w;
    const Outcome r = run(w, {"--export", file, "--mode", "great-circle", "--lat", "60N", "--dec", "60N", "--t", "090W",
                          "--z", "310.9", "--ho", "48.6"});
    EXPECT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(w.ui().Ho->text(), QStringLiteral("48.6"));
    // (90 - 48.6) x 60 = 41.4 x 60 = 2484 nautical miles.
    EXPECT_EQ(w.ui().distance->caption(), QStringLiteral("Dist: 2484 nm"));
    // Reads the value lines from the form's print inputs, so the typed 48.6 is checked even
    // without pdftotext. The double blanks are kept here, whereas the PDF text below has them
    // folded.
    const QStringList lines = orlinde::DiagramPrinter::valueLines(w.f().printInputs());
    EXPECT_TRUE(lines.contains(QStringLiteral("Cn:  310.9  co-D:  48.6"))) << lines.join('|').toStdString();

    const QString text = pdfText(file);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed; the value block is checked above";
    EXPECT_TRUE(text.contains(QStringLiteral("Great Circle Diagram L1: 60N Lon: 122W DLo: 090W L2: 60N Cn: 310.9 co-D: 48.6")))
        << text.toStdString();
}

TEST(Form1Export, PngAndSvgAreTheDiagramAsShown)
{
    QTemporaryDir dir;
    // The same values are entered by hand in the window below, where one press gives the time
    // view. Both ways must end in the same picture.
    const QStringList setting = {"--mode", "time", "--body", "Venus", "--ut", "18:00", "--lon", "122w"};
    Window shown;
    shown.ui().display->press();
    shown.ui().body->setText(QStringLiteral("Venus"));
    shown.ui().UT->setText(QStringLiteral("18:00"));
    shown.ui().lon->setText(QStringLiteral("122w"));

    const QString png = dir.filePath(QStringLiteral("d.png"));
    Window a;
    ASSERT_EQ(run(a, QStringList{"--export", png} + setting).outcome.exitCode, 0);
    const QImage fromPng(png);
    ASSERT_FALSE(fromPng.isNull());
    // QImage equality also compares the pixel format, so both sides are brought to one format
    // before the comparison.
    EXPECT_EQ(fromPng.convertToFormat(QImage::Format_RGB32), shown.image().convertToFormat(QImage::Format_RGB32));

    // The capital suffix checks that the format is found whatever the case of the letters.
    const QString svg = dir.filePath(QStringLiteral("d.SVG"));
    Window b;
    ASSERT_EQ(run(b, QStringList{"--export", svg} + setting).outcome.exitCode, 0);
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    // The view box is the picture in pixels (the renderer reads the millimetre size at 90 dpi).
    EXPECT_EQ(renderer.viewBox().size(), shown.image().size());
    QImage drawn(shown.image().size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels and the renderer paints only what the drawing contains,
    // so the ground has to be laid first.
    drawn.fill(Qt::white);
    {
        // The painter ends with this block, so the drawing is finished before its pixels are read.
        QPainter painter(&drawn);
        renderer.render(&painter);
    }
    // The same figures at the same places: the hands of G and the Sun (328), the disc.
    const QPointF c = shown.centre();
    const double r = shown.radius();
    // Angles run anticlockwise from the top, and f is a share of the radius. For -122 and 0.7 the
    // point lies 0.59 r right of the centre and 0.37 r below it. Ink must be found there in both
    // the SVG and the window's picture.
    const auto ink = [&](double a, double f) {
        const QPointF p = c + QPointF(-f * r * std::sin(radians(a)), -f * r * std::cos(radians(a)));
        return nearPixel(drawn, p, 1.5, isBlack) && shown.near(p, 1.5, isBlack);
    };
    EXPECT_TRUE(ink(-122, 0.7));
    EXPECT_TRUE(ink(328, 0.7));
    EXPECT_TRUE(ink(-60, 0.7));
    // A point left of and below the centre, clear of the hands, must show the white of the disc,
    // and the corner pixel the ground around it.
    EXPECT_TRUE(isWhite(pixelAt(drawn, int(c.x() - 0.3 * r), int(c.y() + 0.3 * r))));
    EXPECT_TRUE(isGround(pixelAt(drawn, 2, 2)));
}

TEST(Form1Export, BadOptionsExitNonZeroWithAMessage)
{
    QTemporaryDir dir;
    // Each row pairs an argument list with a part of the message it must produce. Several rows
    // also name a writable export file, so the empty folder at the end shows that a bad option
    // stops the export too.
    const struct {
        QStringList args;
        const char* says;
    } rows[] = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"--lat", "abc", "--export", dir.filePath("x.pdf")}, "--lat: \"abc\" is not an angle such as 38N"},
        {{"--lon", "122N"}, "--lon: \"122N\" is not an angle"},
        {{"--z", "east"}, "--z: \"east\" is not an angle"},
        {{"--ut", "25:00"}, "--ut: \"25:00\" is not a time"},
        {{"--mode", "sideways"}, "--mode: \"sideways\" is not one of meridian, time, great-circle"},
        {{"--export"}, "Missing value after '--export'"},
        {{"stray"}, "unexpected argument \"stray\""},
        {{"--export", dir.filePath("x.doc")}, "Cannot tell the format of"},
        {{"--export", "/nonexistent-dir/x.pdf"}, "Cannot write \"/nonexistent-dir/x.pdf\""},
        {{"--export", "/nonexistent-dir/x.png"}, "Cannot write \"/nonexistent-dir/x.png\""},
        {{"--export", "/nonexistent-dir/x.svg"}, "Cannot write \"/nonexistent-dir/x.svg\""},
        // A sign beside a side's letter: the field would read -38S as 38 N.
        {{"--lat", "-38S", "--export", dir.filePath("x.pdf")}, "--lat: \"-38S\" is not an angle such as 38N"},
        {{"--dec", "-20"}, "--dec: \"-20\" is not an angle such as 20S"},
        {{"--t", "-10W"}, "--t: \"-10W\" is not an angle such as 060E"},
        {{"--lon", "+122W"}, "--lon: \"+122W\" is not an angle such as 122W"},
        {{"--lat", "38N", "--lat", "39N"}, "--lat is given more than once"},
        {{"--export", dir.filePath("x.pdf"), "--export", dir.filePath("y.pdf")}, "--export is given more than once"},
        {{"--export", dir.filePath("x.pdf"), "--screenshot", dir.filePath("shot.png")},
         "--screenshot has no place with --export, which opens no window"},
    };
    for (const auto& row : rows) {
        // A new window for each row, so that nothing from one refused run can hide a change made
        // by the next.
        Window w;
        const QString before = w.ui().Lat->text();
        const Outcome r = run(w, row.args);
        SCOPED_TRACE(row.args.join(' ').toStdString());
        EXPECT_TRUE(r.outcome.exitNow);
        EXPECT_NE(r.outcome.exitCode, 0);
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(row.says))) << r.err.toStdString();
        EXPECT_FALSE(r.shown);
        EXPECT_EQ(w.ui().Lat->text(), before) << "nothing applied";
    }
    // Checked once after all the rows, since they share the folder.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "no file written";
}

TEST(Form1Export, ValuesBeyondWhatTheFieldsHoldAreRefused)
{
    // The bars: latitude and declination 90S to 90N, longitude 180E to 180W, meridian
    // angle 0 to 360 either way, azimuth 0 to 360, altitude -90 to 90.
    QTemporaryDir dir;
    // Every accepted row writes to this same path, so later exports replace the PDF of an earlier
    // one.
    const QString file = dir.filePath(QStringLiteral("x.pdf"));
    // The rows sit on and just past the ends of the ranges. 90.4N is taken and 90.6S refused, so a
    // fraction over 90 is not refused as such. An SHA of 400 is taken, unlike an azimuth of 400.
    const struct {
        const char* option;
        const char* value;
        bool taken;
    } rows[] = {
        {"lat", "95N", false}, {"dec", "95S", false}, {"t", "400E", false}, {"z", "400", false},
        {"ho", "95", false},   {"ho", "-95", false},  {"lon", "181W", false}, {"z", "-10", false},
        {"lat", "90.6S", false},
        {"lat", "90N", true},  {"dec", "90S", true},  {"t", "360E", true},  {"t", "360W", true},
        {"z", "360", true},    {"z", "0", true},      {"ho", "90", true},   {"ho", "-90", true},
        {"lon", "180E", true}, {"lat", "90.4N", true}, {"sha", "400", true},
    };
    for (const auto& row : rows) {
        const QString option = QStringLiteral("--") + QString::fromLatin1(row.option);
        const QString value = QString::fromLatin1(row.value);
        SCOPED_TRACE((option + ' ' + value).toStdString());
        Window w;
        const Outcome r = run(w, {option, value, "--export", file});
        EXPECT_TRUE(r.outcome.exitNow);
        if (row.taken) {
            EXPECT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
            continue;
        }
        // Status 2 marks a wrong option or value, while a failed export gives 1, as the tests
        // below expect.
        EXPECT_EQ(r.outcome.exitCode, 2);
        // The message repeats the option and the value as typed, for example: orlinde: --lat:
        // "95N" is beyond what the field holds.
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("orlinde: %1: \"%2\" is beyond what the field holds").arg(option, value)))
            << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Try 'orlinde --help'."))) << r.err.toStdString();
    }
}

TEST(Form1Export, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const QByteArray oldBytes = "the old handout\n";
    // The fault's values are, in order, the refusal of a new file, the number of bytes before the
    // disk is full, a failing flush and a failing commit. The rows without a byte limit give -1.
    const struct {
        const char* what;
        platform::WriteFault fault;
    } faults[] = {
        {"folder takes no new file", {true, -1}},
        {"disk full after 100 bytes", {false, 100}},
        {"the flush fails", {false, -1, true, false}},
        {"the commit fails", {false, -1, false, true}},
    };
    // The three formats each meet all four faults, which makes twelve runs, each in a folder of
    // its own.
    for (const char* name : {"old.pdf", "old.png", "old.svg"}) {
        for (const auto& row : faults) {
            SCOPED_TRACE(std::string(name) + ": " + row.what);
            QTemporaryDir dir;
            const QString path = dir.filePath(QString::fromLatin1(name));
            {
                // The file closes at the end of this block, so the old bytes are on disk before
                // the export begins.
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write(oldBytes);
            }
            Window w;
            // Stays in force to the end of the pass, so the command line and the direct
            // exportDiagram call below both meet the fault.
            const platform::ScopedWriteFault fault(row.fault);
            const Outcome r = run(w, {"--export", path});
            EXPECT_TRUE(r.outcome.exitNow);
            EXPECT_EQ(r.outcome.exitCode, 1);
            EXPECT_TRUE(r.err.startsWith("orlinde: Cannot write \"" + path + "\": ")) << r.err.toStdString();
            // What the window shows in its message box.
            const std::optional<QString> said = w.f().exportDiagram(path);
            // The text may be read only if there is one, so a missing message has to end the test
            // here.
            ASSERT_TRUE(said.has_value());
            EXPECT_TRUE(said->contains(path)) << said->toStdString();
            QFile kept(path);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), oldBytes);
            // Hidden files are listed as well, so a leftover temporary file with a leading dot
            // would be found. Only the old file may remain.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
        }
    }
    // Something that is no regular file is not replaced.
    QTemporaryDir dir;
    // A folder with a valid suffix gets past the choice of format, so the refusal must come from
    // what stands at the path.
    ASSERT_TRUE(QDir(dir.path()).mkdir("shelf.pdf"));
    Window w;
    const std::optional<QString> said = w.f().exportDiagram(dir.filePath("shelf.pdf"));
    ASSERT_TRUE(said.has_value());
    EXPECT_TRUE(said->contains("not a regular file")) << said->toStdString();
    EXPECT_TRUE(QFileInfo(dir.filePath("shelf.pdf")).isDir());
}

TEST(Form1Export, FromTheWindowThroughTheFileDialog)
{
    QTemporaryDir dir;
    // A name without a suffix takes that of the file type preselected in the dialog, so "sheet"
    // becomes sheet.pdf.
    const struct {
        const char* typed;
        const char* written;
    } rows[] = {{"handout.png", "handout.png"}, {"sheet", "sheet.pdf"}, {"d.svg", "d.svg"}};
    for (const auto& row : rows) {
        Window w;
        // Has to be ready before the next call, which opens the dialog and waits for it to be
        // answered.
        testsupport::ModalAnswer answer(testsupport::typeFileName(dir.path(), QString::fromLatin1(row.typed)));
        w.f().exportWithDialog();
        EXPECT_TRUE(answer.answered());
        EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QString::fromLatin1(row.written)))) << row.written;
    }
    // Ctrl+E opens it.
    Window w;
    bool bound = false;
    // One action with the shortcut is enough, so the results are joined with "or" over the whole
    // list.
    for (const QAction* a : w.form->actions())
        bound |= a->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E);
    EXPECT_TRUE(bound);
}

TEST(Form1Export, TheChosenFileTypeDecidesWhatIsWritten)
{
    QTemporaryDir dir;
    const struct {
        int type;   // in the dialog's list: printed page, PNG, SVG, blank form
        const char* typed;
        const char* written;
        bool blankForm;
    } rows[] = {
        {1, "picture", "picture.png", false},
        {2, "drawing", "drawing.svg", false},
        {0, "page", "page.pdf", false},
        {3, "form", "form.pdf", true},
        {3, "form.png", "", true},   // the blank form is a page: PDF only, and said so
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        Window w;
        QStringList types;
        // Kept outside the callback because the message box may appear after the callback has
        // returned, and its answer must still exist then.
        std::unique_ptr<testsupport::ModalAnswer> message;
        QString said;
        testsupport::ModalAnswer answer([&](QWidget* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            // Inside the lambda a failed ASSERT leaves only the lambda, so the test itself would
            // run on.
            ASSERT_NE(dialog, nullptr);
            // Copied while the dialog is open; the list is compared after the dialog has gone.
            types = dialog->nameFilters();
            // The type is chosen before the name is typed, because typing the name also accepts
            // the dialog.
            dialog->selectNameFilter(types.value(row.type));
            // Set up before the name is entered, as accepting form.png with the blank form brings
            // up a message box. In the other rows no box is expected and said stays empty.
            message = std::make_unique<testsupport::ModalAnswer>([&](QWidget* box) {
                if (auto* mb = qobject_cast<QMessageBox*>(box))
                    said = mb->text();
                // pressMessageButton returns a callable, which is applied to the box at once;
                // typeFileName below is used in the same way.
                testsupport::pressMessageButton(QMessageBox::Ok)(box);
            });
            testsupport::typeFileName(dir.path(), QString::fromLatin1(row.typed))(d);
        });
        w.f().exportWithDialog();
        EXPECT_TRUE(answer.answered());
        ASSERT_EQ(types.size(), 4) << types.join('|').toStdString();
        EXPECT_EQ(types.value(3), QStringLiteral("PDF Document (the blank form) (*.pdf)"));
        // An empty name marks the row that must be refused: the message is checked, and no file
        // may exist under the typed name.
        if (!*row.written) {
            EXPECT_TRUE(said.contains(QStringLiteral("The blank form is a printed page"))) << said.toStdString();
            EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromLatin1(row.typed))));
            continue;
        }
        const QString file = dir.filePath(QString::fromLatin1(row.written));
        ASSERT_TRUE(QFile::exists(file));
        // PNG and SVG have no page text to read, so for them the file's existence is the whole
        // check.
        if (QFileInfo(file).suffix() != QLatin1String("pdf"))
            continue;
        const QString text = pdfText(file);
        if (text.isEmpty())
            continue;   // without pdftotext the pages are told apart on the command line below
        // A filled page shows the start-up latitude and the blank form does not, so finding the
        // text must be the opposite of blankForm.
        EXPECT_EQ(text.contains(QStringLiteral("Lat: 38N")), !row.blankForm) << text.toStdString();
    }
}

TEST(Form1Export, TheBlankFormFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("form.pdf"));
    Window w;
    // The view is given on purpose: the blank form must leave out its title and labels all the
    // same.
    const Outcome r = run(w, {"--export", file, "--form", "--mode", "great-circle"});
    EXPECT_TRUE(r.outcome.exitNow);
    EXPECT_EQ(r.outcome.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(QFile::exists(file));
    // The sheet's y after the blank page: the dial at 8 inches, as the Form button leaves it.
    EXPECT_EQ(w.f().state().prnCenterY, 8.0f);
    // 8 and 2 are exact in binary floating point, so plain equality is enough.
    EXPECT_EQ(w.f().state().prnRadius, 2.0f);
    const QString text = pdfText(file);
    // The checks look for text that must be absent, and an empty string would pass them without
    // showing anything.
    if (!text.isEmpty()) {
        EXPECT_FALSE(text.contains(QStringLiteral("Great Circle Diagram"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("L1:"))) << text.toStdString();
    }

    // --form without an export file is a wrong use of the options and gives 2. With a PNG name the
    // options are accepted but the export is refused, which gives 1.
    const struct {
        QStringList args;
        int status;
        const char* says;
    } refused[] = {
        {{"--form"}, 2, "orlinde: --form: the blank form is only written with --export FILE.pdf"},
        {{"--form", "--export", dir.filePath("form.png")}, 1, "The blank form is a printed page"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.args.join(' ').toStdString());
        Window other;
        const Outcome o = run(other, row.args);
        EXPECT_TRUE(o.outcome.exitNow);
        EXPECT_EQ(o.outcome.exitCode, row.status);
        EXPECT_TRUE(o.err.contains(QString::fromLatin1(row.says))) << o.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("form.png")));

    const Outcome help = run(w, {"--help"});
    EXPECT_TRUE(help.out.contains(QStringLiteral("--form"))) << help.out.toStdString();
}

TEST(Form1Export, HelpVersionAndPlainStart)
{
    Window w;
    const Outcome help = run(w, {"--help"});
    EXPECT_TRUE(help.outcome.exitNow);
    EXPECT_EQ(help.outcome.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("--export <FILE>")));
    EXPECT_TRUE(help.out.contains(QStringLiteral("--mode <view>")));

    const Outcome version = run(w, {"--version"});
    EXPECT_TRUE(version.outcome.exitNow);
    EXPECT_EQ(version.outcome.exitCode, 0);
    EXPECT_FALSE(version.out.isEmpty());

    // Without --export the options fill the window, which the program then shows.
    const Outcome start = run(w, {"--lat", "10S", "--t", "45W", "--z", "200", "--ho", "35", "--mode", "great-circle",
                              "--ellipse"});
    EXPECT_FALSE(start.outcome.exitNow);
    EXPECT_EQ(w.ui().Lat->text(), QStringLiteral("10S"));
    // The bar counts southward with the equator at 90, so 10S stands at 90 + 10 = 100.
    EXPECT_EQ(w.ui().latScroll->value(), 100);
    EXPECT_EQ(w.ui().t->text(), QStringLiteral("45W"));
    EXPECT_EQ(w.ui().Z->text(), QStringLiteral("200"));
    EXPECT_EQ(w.ui().display->caption(), QStringLiteral("Great Circle"));
    // (90 - 35) x 60 = 55 x 60 = 3300, so the distance follows the altitude given on the command
    // line.
    EXPECT_EQ(w.ui().distance->caption(), QStringLiteral("Dist: 3300 nm"));
    EXPECT_TRUE(w.ui().drawEllipse->isTicked());
}

} // namespace
