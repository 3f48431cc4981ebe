// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the window onto a recorded page: the dialog's copies, the page
// geometry in inches, the value block, the blank sheet and the printer's failures.
#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <memory>
#include "form1_fixture.h"
#include "recordingoutput.h"
#include "support/modalanswer.h"
#include "support/printanswer.h"
#include "support/recordingtarget.h"
#include "platform/pdffile.h"
#include "platform/surface/recordingpage.h"

using namespace form1test;
using platform::PagePrimitive;
using platform::PrimitiveKind;

namespace {

// Prints through the window's buttons, its preview and printDiagram(), and checks the result as
// recorded primitives, dialog texts and file contents. PrintWindow swaps the form's print target
// for one that answers the printer dialog with a preset copy count and draws on a page the test
// can read back. The last two tests keep the system target and answer its real dialog instead. A
// modal dialog holds up the call that opens it, so the object that answers it has to exist before
// the button is pressed.
constexpr double tol = 1e-3;   // inches

using printtest::FailingPage;
using printtest::RecordingOutput;

// The base class builds the form first, so the constructor body can already hand it the recording
// target. The page stays a member here, which lets a test read it after the job is over.
struct PrintWindow : Window {
    // No copy count stands for Cancel in the printer dialog; `fail` picks the step at which the
    // page reports failure.
    explicit PrintWindow(std::optional<int> copies = 1, FailingPage::Fail fail = FailingPage::Fail::None)
        : page_(fail)
    {
        auto target = std::make_unique<testsupport::RecordingTarget>(page_, copies);
        // The plain pointer is taken before the move, which leaves `target` empty. It is good for
        // as long as the form keeps this target.
        output = target.get();
        form->setPrintTarget(std::move(target));
    }
    const platform::RecordingPage& page() const { return page_; }
    // Returns copies of the matching primitives in the order they were recorded, which the tests
    // that compare whole lists of texts rely on. at() throws for a document that does not exist,
    // so callers first assert how many documents have ended.
    std::vector<PagePrimitive> ofKind(PrimitiveKind kind, int doc = 0) const
    {
        std::vector<PagePrimitive> out;
        for (const PagePrimitive& p : page().documents().at(std::size_t(doc)).primitives)
            if (p.kind == kind)
                out.push_back(p);
        return out;
    }
    FailingPage page_;
    testsupport::RecordingTarget* output;   // owned by the form
};

// Copies are separate documents of one page, not one document of three pages. Every document is
// compared with the first by its number of primitives, not by their content.
TEST(Form1Print, ThreeCopiesMakeThreeOnePageDocuments)
{
    PrintWindow w(3);
    const QImage screen = w.image();
    w.ui().printButton->press();
    EXPECT_EQ(w.output->asked, 1);
    ASSERT_EQ(w.page().documentsEnded(), 3);
    EXPECT_EQ(w.f().state().printCopies, 3);
    for (const auto& doc : w.page().documents()) {
        EXPECT_EQ(doc.pages.size(), 1u);
        ASSERT_EQ(doc.primitives.size(), w.page().documents()[0].primitives.size()) << "all alike";
    }
    EXPECT_EQ(w.image(), screen) << "printing leaves the screen alone";
}

// The dialog is asked once and refused. Besides no ended document there must be none left open,
// which would show a job begun before the answer was known.
TEST(Form1Print, CancelPrintsNothing)
{
    PrintWindow w(std::nullopt);
    const QImage screen = w.image();
    w.ui().printButton->press();
    EXPECT_EQ(w.output->asked, 1);
    EXPECT_EQ(w.page().documentsEnded(), 0);
    EXPECT_FALSE(w.page().documentOpen());
    EXPECT_EQ(w.f().state().printCopies, 0);
    EXPECT_EQ(w.image(), screen);
}

TEST(Form1Print, BothCirclesWhereThePageLaysThemOut)
{
    PrintWindow w;
    w.ui().printButton->press();
    ASSERT_EQ(w.page().documentsEnded(), 1);
    const auto circles = w.ofKind(PrimitiveKind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    // Half the printable width less two widths of "X", in the printer's default font.
    platform::RecordingPage probe(8.0, 10.5, 600, 300);
    // The scale mode has to be set before the text is measured, or the width of "X" would not come
    // back in inches like the 4.0 it is taken from.
    probe.setScaleMode(platform::ScaleMode::Inches);
    const double x = 4.0 - 2 * probe.textWidth(QStringLiteral("X"));
    const struct {
        // The first circle is the main diagram, the second the time dial. They reach from y 1 to 5
        // and from 5.9 to 8.1, so both stay clear of the value block at 9.1.
        double y, r;
    } expected[] = {{3, 2}, {7, 1.1}};
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_NEAR(circles[k].points[0].x(), x, tol) << k;
        EXPECT_NEAR(circles[k].points[0].y(), expected[k].y, tol) << k;
        EXPECT_NEAR(circles[k].radiusX, expected[k].r, tol) << k;
        EXPECT_NEAR(circles[k].radiusY, expected[k].r, tol) << k;
        EXPECT_EQ(circles[k].fillStyle, platform::FillStyle::Transparent);
    }
    // Hour ticks 0.1 inch on the time dial whatever its radius: its long ticks at the top.
    bool longTick = false;
    // The top of the dial is at 7 - 1.1 = 5.9, so a tick of 0.1 inch ends at 6.0. The ends are
    // matched in this order, from the rim inwards.
    for (const PagePrimitive& l : w.ofKind(PrimitiveKind::Line)) {
        const QPointF a = l.points[0], b = l.points[1];
        longTick |= std::abs(a.x() - x) < tol && std::abs(b.x() - x) < tol && std::abs(a.y() - 5.9) < tol
            && std::abs(b.y() - 6.0) < tol;
    }
    EXPECT_TRUE(longTick);
    // The hands of 122W and 060E on the printed dial, radius 1.1.
    const auto handTo = [&](double ex, double ey) {
        // A hand is a line from the dial's centre to the given point, drawn in that direction; the
        // same line recorded from rim to centre would not match.
        for (const PagePrimitive& l : w.ofKind(PrimitiveKind::Line))
            if (std::hypot(l.points[0].x() - x, l.points[0].y() - 7) < tol
                && std::hypot(l.points[1].x() - ex, l.points[1].y() - ey) < tol)
                return true;
        return false;
    };
    // The dial has 0 at the top, east to the right, and y grows downwards. At 122W Greenwich lies
    // 122 degrees east of the observer: sin 122 = 0.848 to the right and cos 122 = -0.530, so
    // below the centre; g is the point opposite. The body at 60 E has sin 60 = 0.866 and cos 60 =
    // 0.5, right and above. Three decimals are enough, as rounding shifts an end by less than
    // 0.0008 inch, within tol.
    EXPECT_TRUE(handTo(x + 0.848 * 1.1, 7 + 0.530 * 1.1)) << "G";
    EXPECT_TRUE(handTo(x - 0.848 * 1.1, 7 - 0.530 * 1.1)) << "g";
    EXPECT_TRUE(handTo(x + 0.866 * 1.1, 7 - 0.5 * 1.1)) << "the body";
    EXPECT_EQ(w.f().state().prnCenterY, 7.0f);
    EXPECT_EQ(w.f().state().prnRadius, 1.1f);
}

// Also checks the layout while collecting: the left edge, the first line's height and the downward
// order. These are EXPECTs, so a misplaced line is reported and the texts are still returned for
// the caller to compare.
std::vector<std::string> blockOf(const PrintWindow& w)
{
    // The value block: the texts from y 9.1 down, each starting at x 1.
    std::vector<std::string> lines;
    double y = 0;
    for (const PagePrimitive& t : w.ofKind(PrimitiveKind::Text)) {
        // Letters of the diagrams lie higher on the page and are skipped by height alone; tol
        // keeps a first line that rounds to just under 9.1.
        if (t.points[0].y() < 9.1 - tol)
            continue;
        EXPECT_NEAR(t.points[0].x(), 1.0, tol) << t.text.toStdString();
        if (lines.empty()) {
            EXPECT_NEAR(t.points[0].y(), 9.1, tol);
        } else {
            EXPECT_GT(t.points[0].y(), y + 0.05) << "one line below the other";
        }
        y = t.points[0].y();
        lines.push_back(t.text.toStdString());
    }
    return lines;
}

// One press of the display button goes from the meridian to the time diagram, a second to the
// great circle. That mode has its own labels, no body or UT line, and no time dial, hence one
// circle. With the LHA box ticked, the meridian block changes both label and value, to "LHA:
// 300", while the great-circle block keeps "DLo:" and changes the value. Empty fields still print
// their labels, trailing space included.
TEST(Form1Print, ValueBlockAtNinePointOneInchesPerMode)
{
    const struct {
        const char* name;
        int modePresses;
        const char* body;
        bool lha;
        std::vector<std::string> lines;
        int circles;
    } rows[] = {
        {"meridian, start-up", 0, "", false,
         {"Meridian Diagram", "Body: ", "UT: hh:mm:ss  SHA: ", "Lat: 38N  Lon: 122W", "t:   060E  Dec: 20S",
          "Zn:  030  Ho:  20"}, 2},
        {"time, the Sun", 1, "Sun", false,
         {"Time Diagram", "Body: Sun", "UT: hh:mm:ss", "Lat: 38N  Lon: 122W", "t:   060E  Dec: 20S",
          "Zn:  030  Ho:  20"}, 2},
        {"meridian, LHA", 0, "Vega", true,
         {"Meridian Diagram", "Body: Vega", "UT: hh:mm:ss  SHA: ", "Lat: 38N  Lon: 122W", "LHA:   300  Dec: 20S",
          "Zn:  030  Ho:  20"}, 2},
        {"great circle", 2, "Vega", false,
         {"Great Circle Diagram", "L1: 38N  Lon: 122W", "DLo:   060E  L2: 20S", "Cn:  030  co-D:  20"}, 1},
        {"great circle, LHA", 2, "", true,
         {"Great Circle Diagram", "L1: 38N  Lon: 122W", "DLo:   300  L2: 20S", "Cn:  030  co-D:  20"}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PrintWindow w;
        // The mode is set before the body and the LHA box, so both are entered in the mode that is
        // then printed.
        for (int k = 0; k < row.modePresses; ++k)
            w.ui().display->press();
        w.ui().body->setText(QString::fromLatin1(row.body));
        if (row.lha)
            w.ui().LHA->setValue(platform::CheckValue::Checked);
        w.ui().printButton->press();
        ASSERT_EQ(w.page().documentsEnded(), 1);
        EXPECT_EQ(blockOf(w), row.lines);
        EXPECT_EQ(w.ofKind(PrimitiveKind::Circle).size(), std::size_t(row.circles));
    }
}

TEST(Form1Print, BothHideBoxesLeaveTheFrameAndTheTimeDiagram)
{
    PrintWindow w;
    w.ui().hideHorizon->setValue(platform::CheckValue::Checked);
    w.ui().hideEquator->setValue(platform::CheckValue::Checked);
    w.ui().printButton->press();
    // The limit of 9.0 leaves out the value block, which starts at 9.1. The list is compared in
    // drawing order, so a letter drawn earlier or later fails as well as a missing one.
    std::vector<std::string> texts;
    for (const PagePrimitive& t : w.ofKind(PrimitiveKind::Text))
        if (t.points[0].y() < 9.0)
            texts.push_back(t.text.toStdString());
    // The frame's letters always, no Pn/Ps/Q/Q'; then the time dial's M, m, G, g.
    EXPECT_EQ(texts, (std::vector<std::string>{"Z", "Na", "N", "S", "M", "m", "G", "g"}));
}

TEST(Form1Print, BlankFormTwiceGivesTwoSheets)
{
    // With no copy count, a sheet sent through the printer dialog would be cancelled and no
    // document would appear, so two ended documents also show that the dialog was bypassed.
    PrintWindow w(std::nullopt);   // no dialog is asked
    w.ui().display->press();
    w.ui().display->press();       // the sheet is the same in the great-circle mode
    w.ui().formButton->press();
    w.ui().formButton->press();
    EXPECT_EQ(w.output->asked, 0);
    ASSERT_EQ(w.page().documentsEnded(), 2);
    for (int doc = 0; doc < 2; ++doc) {
        const auto circles = w.ofKind(PrimitiveKind::Circle, doc);
        ASSERT_EQ(circles.size(), 2u);
        EXPECT_NEAR(circles[0].points[0].y(), 3, tol);
        // The lower circle differs from the printed diagram's: centre 8 and radius 2 instead of 7
        // and 1.1, so it spans y 6 to 10, where the value block would otherwise stand.
        EXPECT_NEAR(circles[1].points[0].y(), 8, tol);
        EXPECT_NEAR(circles[0].radiusX, 2, tol);
        EXPECT_NEAR(circles[1].radiusX, 2, tol);
        std::vector<std::string> texts;
        for (const PagePrimitive& t : w.ofKind(PrimitiveKind::Text, doc))
            texts.push_back(t.text.toStdString());
        EXPECT_EQ(texts, (std::vector<std::string>{"Z", "Na", "N", "S", "M", "m"}));
        EXPECT_TRUE(w.ofKind(PrimitiveKind::FilledBox, doc).empty()) << "no symbols";
    }
    EXPECT_EQ(w.f().state().prnCenterY, 8.0f);
}

// The target would answer three copies if asked, yet the preview has to show one page and leave
// the printer dialog unopened.
TEST(Form1Print, PreviewShowsOnePageAndPrintsNothing)
{
    PrintWindow w(3);
    const QImage screen = w.image();
    // Starts at a count no preview can have, so a dialog without a preview widget fails the check
    // below.
    int pages = -1;
    QString title;
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
        auto* d = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        title = d->windowTitle();
        if (auto* preview = d->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        // Closes the preview without printing; printPreview() can then return.
        d->reject();
    });
    w.f().printPreview();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(pages, 1) << "one copy of the page";
    EXPECT_EQ(title, QStringLiteral("Print Preview"));
    EXPECT_EQ(w.output->asked, 0);
    EXPECT_EQ(w.page().documentsEnded(), 0);
    EXPECT_EQ(w.image(), screen);
    // The shortcut is looked up among the form's actions, not pressed, so this shows that the key
    // is bound but not what it starts.
    bool bound = false;
    for (const QAction* a : w.form->actions())
        bound |= a->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    EXPECT_TRUE(bound);
}

// Chooses Print in the print preview that opens, then answers whatever the print job
// opens after it (a message box) with `next`.
class PrintFromPreview {
public:
    // The callback keeps `this`, so the object has to stay where it is until the preview has
    // closed. It runs when the dialog opens, by which time the members declared after preview_ are
    // initialised.
    explicit PrintFromPreview(testsupport::ModalAnswer::Answer next)
        : preview_([this, next](QWidget* w) {
              // Set up before the action is triggered: the print job runs inside trigger(), and a
              // message box it opens would otherwise find nobody to answer it.
              then_ = std::make_unique<testsupport::ModalAnswer>(next);
              auto* d = qobject_cast<QPrintPreviewDialog*>(w);
              ASSERT_NE(d, nullptr);
              for (QAction* a : d->findChildren<QAction*>())
                  if (a->text() == QLatin1String("Print")) {
                      chosen_ = true;
                      a->trigger();
                      return;
                  }
              // Without a Print action the preview is closed all the same; chosen_ stays false and
              // the test fails on printChosen() instead of hanging.
              d->reject();
          })
    {
    }
    bool printChosen() const { return chosen_; }
    // Null until the preview has opened.
    const testsupport::ModalAnswer* then() const { return then_.get(); }

private:
    testsupport::ModalAnswer preview_;
    std::unique_ptr<testsupport::ModalAnswer> then_;
    bool chosen_ = false;
};

// Print in the preview has to lead to the same printer dialog, copy count and failure messages as
// the Print button. Cancelling there is not a failure, so that row expects no message.
TEST(Form1Print, PrintFromThePreviewIsThePrintButtonsJob)
{
    const struct {
        const char* name;
        std::optional<int> copies;   // the printer dialog's answer; none for Cancel
        FailingPage::Fail fail;
        int documents;
        const char* message;         // the one message, or none
    } rows[] = {
        {"three copies", 3, FailingPage::Fail::None, 3, nullptr},
        {"cancel", std::nullopt, FailingPage::Fail::None, 0, nullptr},
        {"cannot begin", 3, FailingPage::Fail::Begin, 0, "The printer could not begin the page. Nothing was printed."},
        {"cannot finish", 3, FailingPage::Fail::End, 0, "The printer could not finish the page."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PrintWindow w(row.copies, row.fail);
        int messages = 0;
        QString text;
        // A new answer for every row, as it serves one preview and the one dialog that may follow
        // it.
        PrintFromPreview answer([&](QWidget* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                ++messages;
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        w.f().printPreview();
        ASSERT_TRUE(answer.printChosen());
        EXPECT_EQ(w.output->asked, 1) << "the Print button's printer dialog";
        // Documents are counted in the rows where the printer works: three for three copies, none
        // after Cancel. The failing rows are judged by their message.
        if (row.fail == FailingPage::Fail::None) {
            EXPECT_EQ(w.page().documentsEnded(), row.documents);
            for (const auto& doc : w.page().documents())
                EXPECT_EQ(doc.pages.size(), 1u);
        }
        // Three copies were asked for, so a job that carried on after a failure would report it
        // more than once.
        EXPECT_EQ(messages, row.message ? 1 : 0);
        if (row.message) {
            EXPECT_EQ(text.toStdString(), row.message);
        }
    }
}

// Both the diagram and the blank form are tried with a printer that fails at the start and at the
// end of a page. The wording differs because a page that could not begin is known not to have
// printed.
TEST(Form1Print, AFailingPrinterIsReportedOnceAndStopsTheJob)
{
    const struct {
        FailingPage::Fail fail;
        bool blankForm;
        const char* message;
    } rows[] = {
        {FailingPage::Fail::Begin, false, "The printer could not begin the page. Nothing was printed."},
        {FailingPage::Fail::End, false, "The printer could not finish the page."},
        {FailingPage::Fail::Begin, true, "The printer could not begin the page. Nothing was printed."},
        {FailingPage::Fail::End, true, "The printer could not finish the page."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.message);
        // Three copies, so that a diagram job that did not stop would show up as a second message
        // or a second ended document.
        PrintWindow w(3, row.fail);
        int messages = 0;
        QString text;
        testsupport::ModalAnswer answer([&](QWidget* dialog) {
            // Counted before the cast, so a dialog of another kind also adds to the total and
            // breaks the expectation of one.
            ++messages;
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        (row.blankForm ? w.ui().formButton : w.ui().printButton)->press();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(text.toStdString(), row.message);
        EXPECT_EQ(answer.title(), QStringLiteral("Meridian Diagram"));
        // The remaining copies are not attempted.
        EXPECT_LE(w.page().documentsEnded(), 1);
    }
}

} // namespace

// Without a printer installed, printing to a PDF file is the one way to print: the
// dialog offers it (one page, no selection), unlike varnaby's.
TEST(Form1Print, ThePrinterDialogOffersPrintingToAFile)
{
    Window w;   // the system printer
    // Copied out while the dialog is open, since it may be gone once printDiagram() returns. The
    // set starts empty, so PrintToFile can be found in it only if the dialog offered it.
    QAbstractPrintDialog::PrintDialogOptions options;
    testsupport::ModalAnswer answer([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        options = dialog->options();
        // Ends the dialog with a refusal, so nothing is sent to a printer on the machine running
        // the test.
        dialog->reject();
    });
    w.form->printDiagram();
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(options.testFlag(QAbstractPrintDialog::PrintToFile));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
}

// A document printed to a file that could not be made whole (the memory or the
// temporary folder it is made in ran out) leaves the old file, and the window says so.
TEST(Form1Print, ADocumentToAFileThatCouldNotBeMadeWholeKeepsTheOldFile)
{
    for (const bool blankForm : {false, true}) {
        SCOPED_TRACE(blankForm ? "blank form" : "diagram");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("diagram.pdf"));
        Window w;   // the system printer
        QString said;
        std::unique_ptr<testsupport::ModalAnswer> message;
        // Sets up the answer to the message box. It is kept in `message`, outside the lambda,
        // because the box opens after the lambda has returned.
        const auto answerMessage = [&] {
            message = std::make_unique<testsupport::ModalAnswer>([&](QWidget* d) {
                if (auto* box = qobject_cast<QMessageBox*>(d)) {
                    said = box->text();
                    box->button(QMessageBox::Ok)->click();
                }
            });
        };
        const auto printDiagram = [&] {
            testsupport::ModalAnswer dialog([&](QWidget* d) {
                // The printer dialog is dealt with first, choosing the file, and the message's
                // answer is set up after it, so that it meets what opens next and not this dialog.
                testsupport::printToPdf(file)(d);
                answerMessage();
            });
            w.ui().printButton->press();
            EXPECT_TRUE(dialog.answered());
        };
        // The blank form prints where the last dialog said: a diagram printed first.
        if (blankForm) {
            printDiagram();
            // The first print has to succeed without a message, or the blank form would have no
            // file to go to and `said` would hold a text from the wrong job.
            ASSERT_TRUE(said.isEmpty()) << said.toStdString();
        }
        {
            // The inner block closes the file before the next print, so the text is on disk by
            // then. Truncating also removes the PDF that the first print left in the blank-form
            // case.
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
            old.write("the old document");
        }
        // Made after the preparatory print, which has to succeed, and in force until the end of
        // this pass of the loop.
        const platform::ScopedSpoolFault full(400);
        if (blankForm) {
            // The blank form opens no printer dialog from which the answer could be set up, so it
            // is done here directly.
            answerMessage();
            w.ui().formButton->press();
        } else {
            printDiagram();
        }
        // The pointer is tested first: it is still null if the printer dialog never came up.
        ASSERT_TRUE(message && message->answered());
        EXPECT_TRUE(said.contains(file) && said.contains(QStringLiteral("left as it was"))) << said.toStdString();
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The whole content is compared, so a file that was cut short, added to or replaced fails,
        // not just one that is missing.
        EXPECT_EQ(kept.readAll(), QByteArray("the old document"));
    }
}
