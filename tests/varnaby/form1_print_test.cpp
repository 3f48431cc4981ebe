// SPDX-License-Identifier: GPL-3.0-or-later
// The print job on recorded pages: fitting and its question, the header, moving the
// sheet onto the page, copies, failures, and the screen restored.
#include <cmath>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "support/modalanswer.h"
#include "support/printanswer.h"
#include "platform/messages.h"
#include "platform/surface/recordingpage.h"
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"
#include "support/recordingtarget.h"

using namespace varnabytest;
using platform::PagePrimitive;
using platform::PrimitiveKind;

namespace {

// Prints and exports the plotted sheet and checks both what reached the page and that the window
// came back unchanged. Layout tests hand printCopies a recording target, whose page keeps the
// primitives of each ended document for inspection. Dialog tests arm a ModalAnswer before the
// click or call that opens the dialog, because that call does not return until the dialog is
// closed. Printing changes the sheet's scale for a while, so the value 2.3 is checked again after
// successes, refusals and failures alike.
struct Job {
    explicit Job(double w, double h) : page(w, h, 300, 200) {}
    Job(const Job&) = delete;
    platform::PrintTarget& target() { return target_; }
    // The primitives of ended document k.
    const std::vector<PagePrimitive>& doc(std::size_t k) const { return page.documents().at(k).primitives; }
    // Returns the first text on the page, so it depends on the header being drawn before any other
    // text. A document without text gives an empty string.
    QString header(std::size_t k) const
    {
        for (const PagePrimitive& p : doc(k))
            if (p.kind == PrimitiveKind::Text)
                return p.text;
        return {};
    }
    // Takes the first box on the page as the sheet's outline. Its two corners come in no promised
    // order, which is why callers use min, max and fabs on them.
    PagePrimitive outline(std::size_t k) const
    {
        for (const PagePrimitive& p : doc(k))
            if (p.kind == PrimitiveKind::Box)
                return p;
        return {};
    }
    platform::RecordingPage page;
    // Built from page, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    testsupport::RecordingTarget target_{page};
};

// Leaves exactly two items, a position and an intercept from that same position, since the entry
// boxes keep their texts between the clicks. The count of 2 is relied on by the test of the
// fitting question.
void plotSome(Window& w)
{
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.ui().plotPosition[0]->click();
    w.setCourse("5", "T", "45");
    w.ui().PlotIntercept->click();
}

} // namespace

TEST(Form1Print, LetterPageFitsAndTheSheetMovesUp)
{
    Window w;
    plotSome(w);
    QStringList asked;
    // The hook records each question and would agree to it. The list has to stay empty, because
    // moving the sheet up is enough here and needs no consent.
    w.f().hooks().ask = [&](QWidget*, const QString& t) { asked << t; return true; };
    const QImage screen = w.image();
    const int draws = w.f().sheetDrawCount();
    Job job(8, 10.5);
    EXPECT_EQ(w.f().printCopies(job.target(), 1), 1);
    EXPECT_TRUE(asked.isEmpty());
    ASSERT_EQ(job.page.documentsEnded(), 1);
    EXPECT_EQ(job.header(0), "Vers:15 July 2014 Scale: 1.00  Ref Pt:");
    // 1.05 + 9.3067 + 0.25 = 10.6067 inches: 0.1067 over, so the sheet moves up by that.
    const PagePrimitive box = job.outline(0);
    EXPECT_NEAR(std::min(box.points[0].y(), box.points[1].y()), 1.05 - 0.10667, 1e-3);
    EXPECT_NEAR(std::fabs(box.points[1].x() - box.points[0].x()), 6.98, 1e-3);
    EXPECT_NEAR(std::min(box.points[0].x(), box.points[1].x()), 0.53125, 1e-4);
    // The printed items: the cross in width 2, the intercept in nine pieces.
    int wideLines = 0;
    for (const PagePrimitive& p : job.doc(0))
        if (p.kind == PrimitiveKind::Line && p.drawMode == platform::DrawMode::White)
            ++wideLines;
    EXPECT_EQ(wideLines, 4);
    // The screen comes back as it was.
    EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f);
    // One extra draw is expected for the whole job: the one that brings the screen back.
    EXPECT_EQ(w.f().sheetDrawCount(), draws + 1);
    EXPECT_EQ(w.image(), screen);
    EXPECT_TRUE(w.messages.isEmpty());
}

TEST(Form1Print, TooWideOrTooTallAsksFirst)
{
    struct Case {
        const char* name;
        double width, height;
        bool ok;
        const char* question;
        const char* scale;
    };
    // The outline starts at 0.53125 and is 6.98 wide, so its right edge at 7.51 does not fit in 7
    // inches. For the 9 inch page, 9 less 0.25 leaves 8.75, and 8.75 / 9.3067 gives 0.94. The
    // texts for the width are matched as beginnings or parts, so further digits may follow 0.9,
    // while the line break after 0.94 fixes that number.
    const Case cases[] = {
        {"7 inches wide, OK", 7, 10.5, true, "Plot too wide for printer page\nRescaled 0.9", " Scale: 0.9"},
        {"7 inches wide, Cancel", 7, 10.5, false, "Plot too wide for printer page\nRescaled 0.9", nullptr},
        {"9 inches tall, OK", 8, 9, true, "Plot too tall for printer page\nRescaled 0.94\n", " Scale: 0.94"},
    };
    for (const Case& c : cases) {
        Window w;
        plotSome(w);
        QStringList asked;
        w.f().hooks().ask = [&](QWidget*, const QString& t) { asked << t; return c.ok; };
        const int draws = w.f().sheetDrawCount();
        Job job(c.width, c.height);
        EXPECT_EQ(w.f().printCopies(job.target(), 1), c.ok ? 1 : 0) << c.name;
        ASSERT_EQ(asked.size(), 1) << c.name;
        EXPECT_TRUE(asked[0].startsWith(c.question)) << asked[0].toStdString();
        if (c.scale) {
            EXPECT_TRUE(job.header(0).contains(c.scale)) << job.header(0).toStdString();
            const PagePrimitive box = job.outline(0);
            EXPECT_LE(std::max(box.points[0].x(), box.points[1].x()), c.width) << c.name;
            EXPECT_LE(std::max(box.points[0].y(), box.points[1].y()), c.height) << c.name;
        } else {
            EXPECT_EQ(job.page.documentsEnded(), 0) << c.name;
        }
        // These checks hold for Cancel too: the sheet has already been rescaled when the question
        // is put, so refusing it must also restore the scale and redraw once.
        EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f) << c.name;
        EXPECT_EQ(w.f().sheetDrawCount(), draws + 1) << c.name;
        EXPECT_EQ(w.f().items().size(), 2) << c.name;
    }
}

TEST(Form1Print, OneDocumentPerCopy)
{
    Window w;
    plotSome(w);
    Job job(8, 10.5);
    EXPECT_EQ(w.f().printCopies(job.target(), 3), 3);
    ASSERT_EQ(job.page.documentsEnded(), 3);
    // The third copy has as many primitives as the first, so nothing is left out of later copies
    // or piled up from earlier ones.
    EXPECT_EQ(job.doc(2).size(), job.doc(0).size());
}

TEST(Form1Print, FailuresAreReportedAndStopTheCopies)
{
    {
        Window w;
        // A page without any size cannot be fitted by rescaling. Two copies are asked for, but one
        // message is expected, and it must not be the rescaling text.
        Job job(0, 0);
        EXPECT_EQ(w.f().printCopies(job.target(), 2), 0);
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_FALSE(w.messages[0].contains("Rescaled"));
        EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f);
    }
    {
        // A page that never begins its document.
        Window w;
        platform::RecordingPage page(8, 10.5, 300, 200);
        // The page underneath is in order; the target alone reports that no document was begun.
        // The job has to go by that answer and stop before it ends a document or tries the next
        // copy.
        struct NeverBegun : testsupport::RecordingTarget {
            using RecordingTarget::RecordingTarget;
            bool documentBegun() const override { return false; }
        } never(page);
        EXPECT_EQ(w.f().printCopies(never, 3), 0);
        EXPECT_EQ(w.messages.size(), 1) << "the other copies are not attempted";
        EXPECT_EQ(page.documentsEnded(), 0);
    }
    {
        // A page whose document cannot be sent.
        struct UnsentPage : platform::RecordingPage {
            UnsentPage() : RecordingPage(8, 10.5, 300, 200) {}
            // Counts the attempt and fails without calling the base class, so the test can tell
            // one failed copy from three.
            bool endDoc() override
            {
                ++tries;
                return false;
            }
            int tries = 0;
        } page;
        Window w;
        testsupport::RecordingTarget unsent(page);
        EXPECT_EQ(w.f().printCopies(unsent, 3), 0);
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_EQ(w.messages[0], "The document could not be sent to the printer.");
        EXPECT_EQ(page.tries, 1) << "the other copies are not attempted";
    }
}

TEST(Form1Print, CancelledPrinterDialogChangesNothing)
{
    Window w;
    const int draws = w.f().sheetDrawCount();
    QString title;
    // The title is read inside the callback, while the dialog surely exists. Rejecting it must not
    // cause even the one redraw that a print job makes.
    testsupport::ModalAnswer cancel([&](QWidget* d) {
        title = d->windowTitle();
        qobject_cast<QDialog*>(d)->reject();
    });
    w.ui().printThePlot->click();
    EXPECT_TRUE(cancel.answered());
    EXPECT_EQ(title, "Print Plot");
    EXPECT_EQ(w.f().sheetDrawCount(), draws);
}

TEST(Form1Export, PdfAndPngOfThePrintedPage)
{
    QTemporaryDir dir;
    Window w;
    plotSome(w);
    const QString pdf = QDir(dir.path()).filePath("sheet.pdf");
    // The capital suffix checks that the format is chosen without regard to case.
    const QString png = QDir(dir.path()).filePath("sheet.PNG");
    EXPECT_EQ(w.f().exportSheet(pdf), "");
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_EQ(w.f().exportSheet(png), "");
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    // 8.5 by 11 inches at 96 pixels to the inch is 816 by 1056. On this taller page the needed
    // 10.6067 inches fit, so the corner stays at 1.05 inches, or pixel 100.8, and is not moved up
    // as on the 10.5 inch page.
    EXPECT_EQ(image.size(), QSize(816, 1056));
    // The top-left corner of the sheet at 0.53125, 1.05 inches, 96 pixels to the inch.
    EXPECT_TRUE(nearPixel(image, {0.53125 * 96, 1.05 * 96}, 1.5, isBlack));
    // An unknown suffix and a missing folder are reported through the returned text, where an
    // empty string means success. The message hook must stay unused, as checked at the end.
    EXPECT_FALSE(w.f().exportSheet(QDir(dir.path()).filePath("sheet.txt")).isEmpty());
    EXPECT_FALSE(w.f().exportSheet(QDir(dir.path()).filePath("no/such/dir/sheet.png")).isEmpty());
    EXPECT_FALSE(w.f().exportSheet(QDir(dir.path()).filePath("no/such/dir/sheet.pdf")).isEmpty());
    EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("|").toStdString();
}

TEST(Form1Export, AFailedWriteKeepsTheOldFileAndNamesIt)
{
    const QByteArray oldBytes = "the old page\n";
    const struct {
        const char* what;
        platform::WriteFault fault;
        qint64 spoolRoom = -1;   // bytes the PDF may take while it is made; -1 no limit
    } faults[] = {
        {"folder takes no new file", {true, -1}},
        {"disk full after 100 bytes", {false, 100}},
        {"the flush fails", {false, -1, true, false}},
        {"the commit fails", {false, -1, false, true}},
        {"no room to make the PDF after 400 bytes", {}, 400},
    };
    // Each fault is tried on a new folder that already holds a file of the target name, so an
    // export that opened the old file for writing directly would be caught by its changed bytes.
    for (const char* name : {"old.pdf", "old.png"}) {
        for (const auto& row : faults) {
            if (row.spoolRoom >= 0 && QByteArray(name).endsWith(".png"))
                continue;   // a picture is made whole in memory by Qt's encoder
            SCOPED_TRACE(std::string(name) + ": " + row.what);
            QTemporaryDir dir;
            const QString path = QDir(dir.path()).filePath(QString::fromLatin1(name));
            {
                QFile old(path);
                ASSERT_TRUE(old.open(QIODevice::WriteOnly));
                old.write(oldBytes);
            }
            Window w;
            plotSome(w);
            // Both faults last until the end of the loop body. They are set after the old file is
            // written and the plot is made, so that they can affect the export alone.
            const platform::ScopedWriteFault fault(row.fault);
            const platform::ScopedSpoolFault spool(row.spoolRoom);
            const QString problem = w.f().exportSheet(path);
            EXPECT_TRUE(problem.contains(path) && problem.contains("could not be written")) << problem.toStdString();
            QFile kept(path);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), oldBytes);
            // Hidden files are listed as well, so a temporary file left behind by the failed write
            // would show up here.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
            EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f);
        }
    }
}

TEST(Form1Print, PreviewShowsThePrintedPage)
{
    Window w;
    plotSome(w);
    // Starts at -1 so that a preview widget that was not found differs from a preview with no
    // pages.
    int pages = -1;
    QString title;
    testsupport::ModalAnswer answer([&](QWidget* d) {
        title = d->windowTitle();
        if (auto* preview = d->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        qobject_cast<QDialog*>(d)->reject();
    });
    w.f().printPreview();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, "Print Preview");
    EXPECT_EQ(pages, 1);
    EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f);
    EXPECT_TRUE(w.messages.isEmpty());
}

// Print in the preview is the Print button's job: its own printer dialog ("Print Plot",
// one page, no file), and a printer that cannot begin gives its one message; Cancel
// prints nothing.
TEST(Form1Print, PrintFromThePreviewIsThePrintButtonsJob)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancel" : "print");
        Window w;
        plotSome(w);
        w.f().hooks().ask = [](QWidget*, const QString&) { return true; };
        QString dialogTitle;
        // Starts as true, the opposite of what is expected, so the check below cannot pass unless
        // the callback has read the dialog's option.
        bool fileOffered = true;
        std::unique_ptr<testsupport::ModalAnswer> printer;
        testsupport::ModalAnswer preview([&](QWidget* d) {
            // The second answer is armed inside the first one's callback, just before Print is
            // triggered, so that it meets the printer dialog and not the preview. The pointer
            // lives outside the callback because its result is read after the preview has closed.
            printer = std::make_unique<testsupport::ModalAnswer>([&](QWidget* p) {
                auto* dialog = qobject_cast<QPrintDialog*>(p);
                ASSERT_NE(dialog, nullptr);
                dialogTitle = dialog->windowTitle();
                fileOffered = dialog->testOption(QAbstractPrintDialog::PrintToFile);
                if (cancel)
                    dialog->reject();
                else
                    testsupport::printToPdf(QString())(p);   // a PDF printer without a file cannot begin
            });
            for (QAction* a : d->findChildren<QAction*>())
                if (a->text() == QLatin1String("Print")) {
                    a->trigger();
                    return;
                }
            // Reached when there is no Print action: the preview is closed so that the test fails
            // at the null check below and does not hang in an open dialog.
            qobject_cast<QDialog*>(d)->reject();
        });
        w.f().printPreview();
        ASSERT_NE(printer, nullptr);
        EXPECT_TRUE(printer->answered());
        EXPECT_EQ(dialogTitle, "Print Plot");
        EXPECT_FALSE(fileOffered);
        EXPECT_EQ(w.messages, cancel ? QStringList{}
                                     : QStringList{"The printer could not begin the document; nothing was printed."});
        EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f);
    }
}

// A document that could not begin (a PDF printer without a file, as Qt sets one up on a
// machine without printers) leaves Qt's printer active for good; Print must still work
// the next time.
TEST(Form1Print, APrintThatCouldNotBeginLeavesTheNextOneWorking)
{
    QTemporaryDir dir;
    Window w;
    plotSome(w);
    w.f().hooks().ask = [](QWidget*, const QString&) { return true; };
    // The answer is armed before the click and lives until the dialog has been dealt with. An
    // empty file name is the case that cannot begin.
    const auto printTo = [&](const QString& file) {
        testsupport::ModalAnswer answer(testsupport::printToPdf(file));
        w.ui().printThePlot->click();
        EXPECT_TRUE(answer.answered());
    };
    printTo(QString());
    EXPECT_EQ(w.messages, QStringList{"The printer could not begin the document; nothing was printed."});
    // Emptied so that the check after the second print sees that print's messages alone.
    w.messages.clear();
    const QString second = dir.filePath("second.pdf");
    printTo(second);
    EXPECT_EQ(w.messages, QStringList{});
    EXPECT_GT(QFileInfo(second).size(), 0);
}

// A line the preview's drawing cannot lay off is reported once the preview has closed. A
// message box inside the preview's page generation let the preview repaint pages that the
// generation had already thrown away, and the program crashed.
TEST(Form1Print, PreviewOfABadItemReportsItAfterClosing)
{
    Window w;
    w.setEntry("70", "0", "N", "122", "0", "W");
    w.setCourse("5", "T", "45");
    w.ui().PlotIntercept->click();
    // Plotting the line at latitude 70 has already given its message. It is dropped here, so what
    // is collected later comes from the preview.
    w.messages.clear();
    bool previewOpen = false;
    int boxesInPreview = 0;
    w.f().hooks().message = [&](QWidget* parent, const QString& text) {
        w.messages << text;
        if (previewOpen)
            ++boxesInPreview;
        // A real message box is opened as well as the text recorded, because the nested event loop
        // it runs is what the test is about.
        platform::showMessage(parent, text);
    };
    // Two timers: Qt never fires a timer again while its own handler runs, and turning
    // the page waits in any message box the redrawing opens.
    QTimer boxes, preview;
    QObject::connect(&boxes, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    int turns = 0;
    // The first tick turns the page to landscape, the second back to portrait, and the third
    // closes the preview. previewOpen stays true between the ticks, so a box opened by either
    // redrawing is counted. It goes false just before reject, so the report that follows the
    // closing is not.
    QObject::connect(&preview, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        // While a message box is the active modal widget the cast gives null, and this tick is
        // left out.
        if (!dialog)
            return;
        previewOpen = true;
        for (QAction* a : dialog->findChildren<QAction*>())
            if (turns < 2 && a->text() == QLatin1String(turns == 0 ? "Landscape" : "Portrait")) {
                ++turns;
                a->trigger();
                return;
            }
        previewOpen = false;
        dialog->reject();
    });
    boxes.start(10);
    preview.start(30);
    w.f().printPreview();
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(boxesInPreview, 0);
    // The page is generated several times over, yet the bad line is reported once.
    EXPECT_EQ(w.messages, QStringList{"Invalid Lat:  70"});
    EXPECT_FLOAT_EQ(w.st().sheet.sheetScale, 2.3f);
}
