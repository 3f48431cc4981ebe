// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes, the save dialog and the printer dialog, answered without a person.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "support/modalanswer.h"
#include "platform/dialogs.h"
#include "platform/messages.h"

using namespace platform;
using testsupport::ModalAnswer;
using testsupport::typeFileName;

namespace {

// Answers modal dialogs from within the test that opens them. A ModalAnswer with a callback is set
// up before the call that shows the dialog; the callback gets the dialog's widget, may copy what
// it shows into the test's locals, and then closes it, so that the call returns and the checks can
// run on the copies and on the result. For message boxes, SeenBox is that copy. Application-wide
// state that a test alters, such as the display name or an environment variable, is put back at
// its end. One test starts this same program again as a child process.
struct SeenBox {
    QString text, title;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// The callback keeps a reference to the caller's SeenBox, which must therefore outlive the
// ModalAnswer, and its own copy of the button, since the parameter is gone by the time the box
// appears.
ModalAnswer::Answer recordAndPress(SeenBox& seen, QMessageBox::StandardButton press)
{
    return [&seen, press](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        // A failed ASSERT returns from the callback only, not from the test around it.
        ASSERT_NE(box, nullptr);
        // Recorded before the click, because the click ends the box.
        seen = {box->text(), box->windowTitle(), box->standardButtons(), box->icon()};
        // The button must be one the box has: button() gives null for any other.
        box->button(press)->click();
    };
}

} // namespace

TEST(MessageBoxes, MessageHasTheTextAnOkButtonAndTheProgramTitle)
{
    // The display name belongs to the whole application, so it is kept here and put back at the
    // end. The body uses EXPECT rather than ASSERT, so a failed check does not skip the restoring.
    const QString oldName = QApplication::applicationDisplayName();
    QApplication::setApplicationDisplayName("Tallowin");
    SeenBox seen;
    {
        // The inner scope ends this answer before the second box gets its own.
        ModalAnswer answer(recordAndPress(seen, QMessageBox::Ok));
        showMessage(nullptr, "Too bad");
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(seen.text, "Too bad");
    EXPECT_EQ(seen.title, "Tallowin");
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);

    ModalAnswer titled(recordAndPress(seen, QMessageBox::Ok));
    // The display name is still Tallowin, so the title Varnaby can only come from the argument.
    // The text must reach the box with its tags as given, neither stripped nor escaped.
    showMessage(nullptr, "x <b>y</b>", "Varnaby");
    EXPECT_EQ(seen.title, "Varnaby");
    EXPECT_EQ(seen.text, "x <b>y</b>");
    QApplication::setApplicationDisplayName(oldName);
}

TEST(MessageBoxes, OkCancelWarnsAndReportsTheChoice)
{
    struct Case {
        QMessageBox::StandardButton press;
        bool result;
    };
    // A box that was never answered would leave the fresh SeenBox with NoIcon and no buttons, so
    // the checks below fail even if the result happens to match.
    for (const Case& c : {Case{QMessageBox::Ok, true}, Case{QMessageBox::Cancel, false}}) {
        SeenBox seen;
        ModalAnswer answer(recordAndPress(seen, c.press));
        EXPECT_EQ(askOkCancel(nullptr, "Print to scale?", "Varnaby"), c.result);
        EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(seen.title, "Varnaby");
    }
    // Closing the box by key, without pressing either button, must count as Cancel. The check on
    // answered() shows that the false came from a box that was really shown.
    ModalAnswer escape([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(askOkCancel(nullptr, "Print to scale?"));
    EXPECT_TRUE(escape.answered());
}

TEST(SaveDialog, ClassicFilterBecomesQtFilters)
{
    struct Case {
        const char* classic;
        QStringList qt;
    };
    // The classic form alternates description and pattern, split by bars. Semicolons between
    // patterns become spaces, and *.* becomes *, since as a wildcard *.* matches only names with a
    // dot. A description without a pattern is dropped, and an empty filter gives an empty list.
    const Case cases[] = {
        {"Text Files|*.txt|All Files|*.*", {"Text Files (*.txt)", "All Files (*)"}},
        {"Plots|*.plt;*.txt", {"Plots (*.plt *.txt)"}},
        {"Text Files|*.txt|Dangling", {"Text Files (*.txt)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilters(c.classic), c.qt) << "filter " << c.classic;
}

TEST(SaveDialog, CancelIsReportedAndAcceptGivesTheNameWithItsExtension)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList filters;
    QString title;
    {
        // Title and filters are copied out before reject(), as the dialog is looked at only while
        // it is open.
        ModalAnswer cancel([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            filters = d->nameFilters();
            title = d->windowTitle();
            d->reject();
        });
        const SaveChoice c = showSaveDialog(nullptr, "Save Plot", "Text Files|*.txt|All Files|*.*", ".txt");
        EXPECT_TRUE(cancel.answered());
        EXPECT_TRUE(c.cancelled);
        EXPECT_TRUE(c.fileName.isEmpty());
    }
    EXPECT_EQ(filters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
    EXPECT_EQ(title, "Save Plot");

    // The user types a name without extension and presses Save.
    ModalAnswer accept(typeFileName(dir.path(), "plot1"));
    // The bare name plot1 must come back as the full path ending in plot1.txt. The file need not
    // exist for a save.
    const SaveChoice c = showSaveDialog(nullptr, "Save Plot", "Text Files|*.txt|All Files|*.*", ".txt");
    EXPECT_TRUE(accept.answered());
    EXPECT_FALSE(c.cancelled);
    EXPECT_EQ(c.fileName, QDir(dir.path()).filePath("plot1.txt"));
}

TEST(SaveDialog, TheChosenFileTypeGivesTheSuffixOfABareName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString filter = QStringLiteral("PDF Document|*.pdf|PNG Picture|*.png|All Files|*.*");
    const struct {
        int type;           // chosen in the dialog's file-type box
        const char* typed;
        const char* chosen;
    } rows[] = {
        {1, "sheet", "sheet.png"},
        {0, "sheet", "sheet.pdf"},
        {1, "notes.pdf", "notes.pdf"},   // a name with its own extension keeps it
        {2, "sheet", "sheet.pdf"},       // a type of no single extension: the default's
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed);
        QString shownFirst;
        ModalAnswer answer([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            // Read before the next line changes the selection, so it holds the type that the
            // dialog opened with.
            shownFirst = d->selectedNameFilter();
            // The row's type is a zero-based index into the filters, in the order of the classic
            // string: 1 is PNG Picture.
            d->selectNameFilter(d->nameFilters().at(row.type));
            // typeFileName gives a callback, called here at once on the same dialog. It comes last
            // because it also accepts the dialog, as the plain save test shows.
            typeFileName(dir.path(), QString::fromLatin1(row.typed))(w);
        });
        const SaveChoice c = showSaveDialog(nullptr, "Export", filter, "pdf");
        EXPECT_TRUE(answer.answered());
        ASSERT_FALSE(c.cancelled);
        EXPECT_EQ(c.fileName, QDir(dir.path()).filePath(QString::fromLatin1(row.chosen)));
        // The type is reported as selected even where the name disagrees: notes.pdf saved under
        // type 1 keeps its .pdf and still reports 1.
        EXPECT_EQ(c.fileType, row.type);
        EXPECT_EQ(shownFirst, "PDF Document (*.pdf)");
    }
    // The default extension picks the type shown first.
    QString shownFirst;
    ModalAnswer answer([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        shownFirst = d->selectedNameFilter();
        d->reject();
    });
    // PNG is the second filter, so showing it first can only come from the default extension. The
    // extension is given with a dot here and without one above; both forms must work.
    showSaveDialog(nullptr, "Export", filter, ".png");
    EXPECT_EQ(shownFirst, "PNG Picture (*.png)");
}

TEST(OpenDialog, CancelIsReportedAndAcceptGivesAnExistingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("plot1.txt");
    {
        // An empty file is enough, but it must be there: the dialog is in ExistingFile mode and
        // takes no name that is missing. The scope closes it before the dialog opens.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList filters;
    QString title;
    // Starts at a value other than the expected one, so the check on the mode cannot pass unless
    // the callback ran.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    {
        ModalAnswer cancel([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            filters = d->nameFilters();
            title = d->windowTitle();
            mode = d->fileMode();
            d->reject();
        });
        const OpenChoice c = showOpenDialog(nullptr, "Load Plot", "Text Files|*.txt|All Files|*.*");
        EXPECT_TRUE(cancel.answered());
        EXPECT_TRUE(c.cancelled);
        EXPECT_TRUE(c.fileName.isEmpty());
    }
    EXPECT_EQ(filters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
    EXPECT_EQ(title, "Load Plot");
    EXPECT_EQ(mode, QFileDialog::ExistingFile);

    ModalAnswer accept(typeFileName(dir.path(), "plot1.txt"));
    const OpenChoice c = showOpenDialog(nullptr, "Load Plot", "Text Files|*.txt|All Files|*.*");
    EXPECT_TRUE(accept.answered());
    EXPECT_FALSE(c.cancelled);
    EXPECT_EQ(c.fileName, path);
}

// The desktop's own dialog unless the test switch asks for Qt's; the offscreen platform
// has none, so Qt's shows either way and can be answered.
TEST(FileDialogs, AreTheDesktopsOwnUnlessTheTestSwitchAsksForQts)
{
    const QByteArray kept = qgetenv("SUITE_QT_FILE_DIALOGS");
    for (const bool qtOnly : {false, true}) {
        SCOPED_TRACE(qtOnly);
        // The value changes between rounds within one process, so qtFileDialogsOnly() has to
        // follow the environment as it is now and not an earlier answer. The value 0 counts as
        // off, although the variable is set.
        qputenv("SUITE_QT_FILE_DIALOGS", qtOnly ? "1" : "0");
        EXPECT_EQ(qtFileDialogsOnly(), qtOnly);
        // Starts as the opposite of what is expected, so that only the callback can make the final
        // check pass.
        bool refusedNative = !qtOnly;
        ModalAnswer look([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            refusedNative = d->testOption(QFileDialog::DontUseNativeDialog);
            d->reject();
        });
        EXPECT_TRUE(showOpenDialog(nullptr, "Load Plot", "Text Files|*.txt").cancelled);
        EXPECT_TRUE(look.answered());
        EXPECT_EQ(refusedNative, qtOnly);
    }
    qputenv("SUITE_QT_FILE_DIALOGS", kept);
}

TEST(PrinterDialog, CancelIsReported)
{
    QPrinter printer;
    QString seenClass, seenTitle;
    ModalAnswer cancel([&](QWidget* w) {
        seenClass = w->metaObject()->className();
        seenTitle = w->windowTitle();
        qobject_cast<QDialog*>(w)->reject();
    });
    const PrintChoice c = showPrinterDialog(nullptr, printer, "Print Diagram");
    EXPECT_TRUE(cancel.answered());
    EXPECT_TRUE(seenClass.contains("PrintDialog")) << seenClass.toStdString();
    EXPECT_EQ(seenTitle, "Print Diagram");
    EXPECT_TRUE(c.cancelled);
    // Even a cancelled choice carries a usable count of at least one copy.
    EXPECT_GE(c.copies, 1);
}

TEST(PrinterDialog, AcceptReadsTheChosenCopiesBack)
{
    QPrinter printer;
    bool sawCopies = false;
    ModalAnswer accept([&](QWidget* w) {
        // The user sets three copies and presses Print.
        if (auto* copies = w->findChild<QSpinBox*>("copies")) {
            copies->setValue(3);
            // Tells a dialog without a copies box apart from one whose value is not read back.
            sawCopies = true;
        }
        qobject_cast<QDialog*>(w)->accept();
    });
    const PrintChoice c = showPrinterDialog(nullptr, printer);
    EXPECT_TRUE(accept.answered());
    EXPECT_FALSE(c.cancelled);
    ASSERT_TRUE(sawCopies) << "the dialog has no copies box";
    // The count travels in the returned choice alone, while the printer stays at one copy. A
    // caller that prints c.copies documents would otherwise get 3 times 3 sheets.
    EXPECT_EQ(c.copies, 3);
    EXPECT_EQ(printer.copyCount(), 1) << "three documents must not become nine copies";
}

TEST(PrinterDialog, OnePageOffersNoSelectionAndAFileOnlyWhenAsked)
{
    for (const PrintToFile toFile : {PrintToFile::Refused, PrintToFile::Offered}) {
        const bool offered = toFile == PrintToFile::Offered;
        SCOPED_TRACE(offered ? "file offered" : "file refused");
        QPrinter printer;
        QAbstractPrintDialog::PrintDialogOptions options;
        // Zero is no valid page, so the checks for 1 fail if the callback never ran; the empty
        // options alone would pass the selection check.
        int from = 0, to = 0;
        ModalAnswer cancel([&](QWidget* w) {
            auto* d = qobject_cast<QPrintDialog*>(w);
            ASSERT_NE(d, nullptr);
            options = d->options();
            from = d->fromPage();
            to = d->toPage();
            d->reject();
        });
        // With the fourth argument true, the page range is fixed at 1 to 1 and no selection is
        // offered; the last argument alone decides whether printing to a file is.
        EXPECT_TRUE(showPrinterDialog(nullptr, printer, "Print Plot", true, toFile).cancelled);
        EXPECT_EQ(options.testFlag(QAbstractPrintDialog::PrintToFile), offered);
        EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
        EXPECT_EQ(from, 1);
        EXPECT_EQ(to, 1);
    }
}

// A test run, as a user starts it from a shell with their own HOME and no
// XDG_CONFIG_HOME, leaves that HOME's configuration folder as it was, although a file
// dialog keeps its history when it closes.
TEST(TestRun, LeavesTheUsersConfigurationFolderAlone)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    // Without this variable Qt falls back to the .config folder under HOME, which is the temporary
    // folder here. The rest of the environment is passed on unchanged.
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    run.setProcessEnvironment(env);
    // The child is this same test program. The filter limits it to one save dialog test, which
    // also keeps it from running this test again without end; it must be changed along with that
    // test's name.
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=SaveDialog.CancelIsReportedAndAcceptGivesTheNameWithItsExtension")});
    ASSERT_TRUE(run.waitForFinished(120000));
    // Reading the output empties it, but the message is built only when the check fails, so after
    // a success the next line still has all of it.
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
    // An exit code of 0 does not show that the filter matched anything, so the count of passed
    // tests is checked as well.
    EXPECT_TRUE(run.readAllStandardOutput().contains("[  PASSED  ] 1 test"));
    // The home folder starts out empty, so a .config in it can only have been made by the child.
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral(".config"))))
        << "written: " << QDir(home.filePath(QStringLiteral(".config"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
}
