// SPDX-License-Identifier: GPL-3.0-or-later
// Save and Load through their dialogs: the file's lines, the round trip, a failed save
// and refused files.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include "form1_fixture.h"
#include "support/modalanswer.h"
#include "platform/controls/label.h"
#include "platform/controls/shapecontrol.h"
#include "platform/files/textfile.h"

using namespace varnabytest;
using testsupport::ModalAnswer;

namespace {

// Answers the file dialog with this file, as a user typing its name would.
ModalAnswer::Answer choose(const QString& path, QString* title = nullptr)
{
    // The answer runs later, while the dialog is open, so it holds its own copy of path. The
    // string behind title is only pointed to and has to outlive the answer. A failed ASSERT in
    // here leaves this function, not the test.
    return [path, title](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        if (title)
            *title = d->windowTitle();
        // Several tests save over a file that already exists. Without this option the dialog would
        // ask about overwriting in a second box, which this answer does not handle.
        d->setOption(QFileDialog::DontConfirmOverwrite);
        const QFileInfo file(path);
        // typeFileName only builds an answer from the folder and the name; the second pair of
        // brackets runs it on this dialog at once.
        testsupport::typeFileName(file.absolutePath(), file.fileName())(w);
    };
}

// A file that cannot be opened gives the same empty array as an empty one, so callers compare with
// text that is not empty. The file is read without text mode, which keeps each "\r\n" as it is on
// disk.
QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so a second call on the same path replaces the contents. The
// destructor of f flushes and closes the file, so it is complete once this returns. A failed open
// ends only this helper, and the calling test goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A plot of every item kind on a southern, eastern sheet.
void fillPlot(Window& w)
{
    // setMid also applies both values, so the items below are plotted on the sheet at 20 30 S, 170
    // 0 E.
    w.setMid("20", "30", "S", "170", "0", "E");
    w.setEntry("20", "40", "S", "170", "10", "E");
    // The symbol is chosen before the click and ends up as the last number of the line: this entry
    // is looked for later as "L 20 40 S, Lo 170 10 E ,  2".
    w.f().chooseSymbol(varnaby::PlotSymbol::DeadReckoning);
    w.ui().plotPosition[0]->click();
    // One course entry serves both clicks. With the two positions, the intercept and the vector,
    // the plot has four items, a count the tests below rely on.
    w.setCourse("7", "A", "300");
    w.ui().PlotIntercept->click();
    w.ui().PlotVector->click();
    w.f().chooseSymbol(varnaby::PlotSymbol::Dot);
    // Items are compared as text after a load, so this entry, with its leading zero and decimal
    // minutes, has to come through a save and a load unchanged.
    w.setEntry("020", "15.5", "S", "169", "55.0", "E");
    w.ui().plotPosition[0]->click();
}

} // namespace

TEST(Form1File, SaveWritesTheLinesAndLoadGivesBackTheSameSheet)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("plot.txt");
    Window a;
    fillPlot(a);
    QString title;
    {
        // The click does not return until the dialog is closed, so the answer has to exist before
        // it. The inner block ends its life before the next dialog is opened.
        ModalAnswer answer(choose(path, &title));
        a.ui().cSave->click();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(title, "Save Plot");
    const QByteArray bytes = contents(path);
    // Three head lines (name, latitude, longitude) and four items. That "\r\n" and '\n' occur
    // equally often shows that no line ends in a bare '\n'.
    EXPECT_EQ(bytes.count("\r\n"), 3 + 4);
    EXPECT_EQ(bytes.count('\n'), 3 + 4);
    // Each number is padded to 14 columns: "20" is followed by 12 blanks, "170" by 11 and "0" by
    // 13, and the hemisphere letter closes the line.
    EXPECT_TRUE(bytes.startsWith("Varnaby\r\n20            30            S\r\n170           0             E\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nL 20 40 S, Lo 170 10 E ,  2\r\n"));

    Window b;
    // The second window already has an item, so a load that added to the plot instead of replacing
    // it would leave five items and fail the comparison below.
    b.addLine("L 1 0 N, Lo 1 0 W ,  0");
    const int draws = b.f().sheetDrawCount();
    {
        ModalAnswer answer(choose(path, &title));
        b.ui().cLoad->click();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(title, "Load Plot");
    // The load changes the latitude, the longitude and the items, yet has to draw the sheet once,
    // not once for each of them.
    EXPECT_EQ(b.f().sheetDrawCount(), draws + 1);
    EXPECT_EQ(b.f().items(), a.f().items());
    EXPECT_EQ(b.ui().plotList->listIndex(), -1);
    EXPECT_EQ(b.ui().Lat[0]->text(), "20");
    EXPECT_EQ(b.ui().Lat[1]->text(), "30");
    EXPECT_EQ(b.ui().latNam->caption(), "S");
    EXPECT_EQ(b.ui().Lon[0]->text(), "170");
    EXPECT_EQ(b.ui().lonNam->caption(), "E");
    EXPECT_FLOAT_EQ(b.st().mid.midLat, a.st().mid.midLat);
    EXPECT_EQ(b.st().mid.midLonHem, "E");
    // A load also resets the reference point: its text is empty and its place is the centre of the
    // sheet.
    EXPECT_TRUE(b.st().refText.isEmpty());
    EXPECT_NEAR(b.st().refX, b.st().sheet.sheetCenterX, 1e-6);
    // The first sheet was built up click by click. Drawing it again compares one whole drawing
    // with another.
    a.f().drawSheet();
    EXPECT_EQ(b.image(), a.image()) << "the same sheet";
    EXPECT_TRUE(a.messages.isEmpty());
    EXPECT_TRUE(b.messages.isEmpty());
}

// Emptying a mid degrees box draws the sheet at 0 degrees; Save writes that 0, and the
// file loads again onto the same sheet.
TEST(Form1File, AnEmptiedMidDegreesBoxSavesTheDrawnValue)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("plot.txt");
    Window a;
    a.setMid("38", "20", "N", "122", "0", "W");
    // A mid box is read when it is left, so setText alone would keep the old value; the two focus
    // calls play the user entering and leaving the box.
    for (platform::TextBox* box : {a.ui().Lat[0], a.ui().Lon[0]}) {
        box->gotFocus();
        box->setText("");
        box->lostFocus();
    }
    // 38 20 without its degrees is 0 + 20/60, about 0.333, and 122 0 becomes 0. These are ASSERTs
    // because the file and the second window are checked against the same values.
    ASSERT_FLOAT_EQ(a.st().mid.midLat, 20 / 60.0f);
    ASSERT_FLOAT_EQ(a.st().mid.midLon, 0);
    a.setEntry("0", "10", "N", "0", "10", "W");
    a.ui().plotPosition[0]->click();
    {
        ModalAnswer answer(choose(path));
        a.ui().cSave->click();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_TRUE(contents(path).startsWith("Varnaby\r\n0             20            N\r\n0             0             W\r\n"))
        << contents(path).toStdString();

    Window b;
    EXPECT_TRUE(b.f().loadPlotFile(path));
    EXPECT_TRUE(b.messages.isEmpty()) << b.messages.join(' ').toStdString();
    EXPECT_FLOAT_EQ(b.st().mid.midLat, 20 / 60.0f);
    EXPECT_FLOAT_EQ(b.st().mid.midLon, 0);
    // The box is filled from the file with the text "0", not left empty.
    EXPECT_EQ(b.ui().Lat[0]->text(), "0");
    EXPECT_EQ(b.f().items(), a.f().items());
    a.f().drawSheet();
    EXPECT_EQ(b.image(), a.image()) << "the same sheet";
}

TEST(Form1File, CancelWritesAndReadsNothing)
{
    Window w;
    fillPlot(w);
    const QStringList before = w.f().items();
    const int draws = w.f().sheetDrawCount();
    // Each turn has its own answer, which rejects the one dialog its button opens. A cancelled
    // Load may not even redraw, which is why the draw count is compared as well as the items.
    for (platform::Button* b : {w.ui().cSave, w.ui().cLoad}) {
        ModalAnswer cancel(testsupport::rejectDialog());
        b->click();
        EXPECT_TRUE(cancel.answered());
    }
    EXPECT_EQ(w.f().items(), before);
    EXPECT_EQ(w.f().sheetDrawCount(), draws);
    EXPECT_TRUE(w.messages.isEmpty());
}

TEST(Form1File, AFailedSaveSaysSoAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    // The old file exists, but a name this long leaves no room for the temporary file
    // the new contents are written to first (even for root).
    const QString path = QDir(dir.path()).filePath(QString(251, 'p') + ".txt");
    // 251 letters and ".txt" make 255 bytes, the longest name common Linux file systems accept.
    // This direct write therefore works, while a name longer by a single character is refused.
    writeFile(path, "old plot\r\n");
    // Shows that the old file really is there; without it the last check could not tell a kept
    // file from one that was never written.
    ASSERT_EQ(contents(path), "old plot\r\n");
    Window w;
    fillPlot(w);
    ModalAnswer answer(choose(path));
    w.ui().cSave->click();
    EXPECT_TRUE(answer.answered());
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains(path)) << w.messages[0].toStdString();
    EXPECT_EQ(contents(path), "old plot\r\n");
}

TEST(Form1File, AReadOnlyFolderOrAFullDiskIsReportedAndTheOldFileKept)
{
    // In the number field -1 sets no limit, 0 stops the writing before the first line and 90 stops
    // it among the items, after the head. The two flags at the end make the flush or the commit
    // fail, and rows that leave them out get false.
    const struct {
        const char* what;
        platform::WriteFault fault;
    } rows[] = {
        {"read-only folder", {true, -1}},
        {"disk full before the first line", {false, 0}},
        {"disk full in the middle of the items", {false, 90}},
        {"the flush fails", {false, -1, true, false}},
        {"the commit fails", {false, -1, false, true}},
    };
    // Every row has its own folder and window, so the single message and the folder listing belong
    // to that row alone.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("plot.txt");
        writeFile(path, "old plot\r\n");
        Window w;
        fillPlot(w);
        // Declared after the old file is written and before the click, so the fault meets the save
        // and not the preparation.
        const platform::ScopedWriteFault fault(row.fault);
        ModalAnswer answer(choose(path));
        w.ui().cSave->click();
        EXPECT_TRUE(answer.answered());
        ASSERT_EQ(w.messages.size(), 1);
        // Only the start is compared, since the reason after the colon differs with the fault.
        EXPECT_TRUE(w.messages[0].startsWith("The plot could not be saved to " + path + ": ")) << w.messages[0].toStdString();
        EXPECT_EQ(contents(path), "old plot\r\n");
        // Hidden files are listed too, so a temporary file left behind by the failed save would
        // show up here.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot.txt"});
        // The plot on the sheet is untouched, ready for a save elsewhere.
        EXPECT_EQ(w.f().items().size(), 4);
    }
}

TEST(Form1File, ForeignFilesAreRefusedAndChangeNothing)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* line;
    };
    const Case cases[] = {
        {"notes.txt", "Shopping\r\nmilk\r\n", "line 1"},
        {"joined.txt", "Varnaby\r\n400N\r\n122 0 W\r\n", "line 2"},
        {"far.txt", "Varnaby\r\n38 0 N\r\n200 0 W\r\n", "line 3"},
        {"empty.txt", "", "line 1"},
        {"binary.txt", QByteArray("\x00\xff\x01Varnaby", 10), "line 1"},
    };
    for (const Case& c : cases) {
        const QString path = QDir(dir.path()).filePath(c.name);
        writeFile(path, c.bytes);
        Window w;
        fillPlot(w);
        const QStringList before = w.f().items();
        const QImage sheet = w.image();
        const int draws = w.f().sheetDrawCount();
        // loadPlotFile is called directly, so no file dialog has to be answered.
        EXPECT_FALSE(w.f().loadPlotFile(path)) << c.name;
        ASSERT_EQ(w.messages.size(), 1) << c.name;
        EXPECT_TRUE(w.messages[0].contains(path)) << w.messages[0].toStdString();
        EXPECT_TRUE(w.messages[0].contains(c.line)) << w.messages[0].toStdString();
        EXPECT_EQ(w.f().items(), before) << c.name;
        EXPECT_EQ(w.ui().Lat[0]->text(), "20") << c.name;
        EXPECT_EQ(w.f().sheetDrawCount(), draws) << c.name;
        EXPECT_EQ(w.image(), sheet) << c.name;
    }
    Window w;
    EXPECT_FALSE(w.f().loadPlotFile(QDir(dir.path()).filePath("missing.txt")));
    EXPECT_EQ(w.messages.size(), 1);
}

TEST(Form1File, ABadItemInALoadedFileIsReportedOnce)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("bad.txt");
    // Bare '\n' endings and heads without padding are accepted too. The item at latitude 70 is
    // reported but stays in the plot, so the list below counts two rows: that item and the good
    // one.
    writeFile(path, "Varnaby\n38 0 N\n122 0 W\n\na 5 T, z 45, L 70 0 N, Lo 122 0 W\nL 38 5 N, Lo 122 5 W ,  1\n");
    Window w;
    // The press comes before the load. Whatever reference point it sets has to be gone afterwards,
    // as the hidden RefHilite and the empty caption check.
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, 2, 2);
    EXPECT_TRUE(w.f().loadPlotFile(path));
    EXPECT_EQ(w.messages, QStringList{"Invalid Lat:  70"});
    EXPECT_EQ(w.ui().plotList->listCount(), 2) << "the empty line is skipped";
    EXPECT_FALSE(w.ui().RefHilite->isVisibleTo(&w.f()));
    EXPECT_EQ(w.ui().lblRefPoint->caption(), "");
}

TEST(Form1File, SaveReplacesOnlyARegularFile)
{
    QTemporaryDir dir;
    const QString fifo = QDir(dir.path()).filePath("pipe.txt");
    // Opening a pipe for writing waits until somebody reads from it, and nobody does here. The
    // save has to look at the kind of file before opening it, or this test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    Window w;
    fillPlot(w);
    ModalAnswer answer(choose(fifo));
    w.ui().cSave->click();
    EXPECT_TRUE(answer.answered());
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_EQ(w.messages[0], "The plot could not be saved to " + fifo + ": it is not a regular file and is not replaced.");
    struct stat st;
    ASSERT_EQ(stat(QFile::encodeName(fifo).constData(), &st), 0);
    // Renaming a finished temporary file over the path would have put a regular file in the place
    // of the pipe.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // QDir::System is needed for the pipe to be listed at all; the listing also shows that no
    // temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"pipe.txt"});
}

TEST(Form1File, LoadReadsOnlyARegularFileOfAtMost64MiB)
{
    QTemporaryDir dir;
    const QString fifo = QDir(dir.path()).filePath("pipe.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = QDir(dir.path()).filePath("zero.txt");
    // The link has an ordinary name but leads to a device that never runs out of bytes, so the
    // check has to follow the link and come before the reading.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    const QString big = QDir(dir.path()).filePath("big.txt");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The head is valid, so the size is the only ground for refusal. The file is then
        // stretched to 67,108,864 + 1 bytes, one more than the limit.
        f.write("Varnaby\r\n38 0 N\r\n122 0 W\r\n");
        ASSERT_TRUE(f.resize(64 * 1024 * 1024 + 1));
    }
    const struct {
        const QString path;
        const char* says;
    } rows[] = {
        {fifo, "cannot be opened: it is not a regular file"},
        {zero, "cannot be opened: it is not a regular file"},
        {big, "is larger than 64 MiB"},
    };
    for (const auto& row : rows) {
        Window w;
        fillPlot(w);
        const QStringList before = w.f().items();
        EXPECT_FALSE(w.f().loadPlotFile(row.path));
        // The whole list is compared, so a second message would fail the row as well.
        EXPECT_EQ(w.messages, QStringList{"The file " + row.path + " " + row.says + "."});
        EXPECT_EQ(w.f().items(), before);
    }
}

TEST(Form1File, APlotPaddedWithBlankLinesLoadsItsItems)
{
    QTemporaryDir dir;
    // The file stays within the limit for loading: 40,000,000 line ends and a few short lines are
    // well under 67,108,864 bytes.
    const QString path = QDir(dir.path()).filePath("padded.txt");
    // Forty million blank lines: held as lines they would take about a gigabyte.
    writeFile(path, "Varnaby\r\n38 0 N\r\n122 0 W\r\nL 38 5 N, Lo 122 5 W ,  1\r\n" + QByteArray(40'000'000, '\n')
                        + "L 38 10 N, Lo 122 10 W ,  1\r\n");
    Window w;
    EXPECT_TRUE(w.f().loadPlotFile(path));
    // One item stands before the blank lines and one after them, so two rows mean that the reading
    // went on to the end.
    EXPECT_EQ(w.ui().plotList->listCount(), 2);
    EXPECT_TRUE(w.messages.isEmpty()) << w.messages.join("|").toStdString();
    // The head lines keep their places: an empty latitude line is named as line 2.
    writeFile(path, "Varnaby\r\n\r\n38 0 N\r\n122 0 W\r\n");
    // Without its blank line this file would be a good one, so a reader that skipped blank lines
    // in the head would accept it. The window had no messages until now, so the one counted next
    // comes from this load.
    EXPECT_FALSE(w.f().loadPlotFile(path));
    ASSERT_EQ(w.messages.size(), 1);
    EXPECT_TRUE(w.messages[0].contains("line 2")) << w.messages[0].toStdString();
}

namespace {

enum class Leave { QuitButton, CloseWindow };
// What happens to the plot before the window is left. The cases differ in whether the last change
// came from the user or from a save, a load, an undo or the self-test.
enum class Before {
    Nothing, Plot, PlotThenSave, Load, LoadThenPlot, SelfTest, PlotThenSelfTest, SelfTestThenPlot,
    LoadPlotUndo, LoadPlotUndoRedo
};

// No symbol is chosen first, so the line ends in 0: "L 38 10 N, Lo 122 10 W ,  0", the text looked
// for in the file saved on quitting.
void plotOne(Window& w)
{
    w.setEntry("38", "10", "N", "122", "10", "W");
    w.ui().plotPosition[0]->click();
}

} // namespace

// Quit and the window's close box with items not saved since the last Save or Load
// ask first; Cancel keeps the window, Save quits only once the plot is written.
TEST(Form1Quit, UnsavedWorkIsAskedForBeforeQuitting)
{
    QTemporaryDir dir;
    const QString saved = dir.filePath("saved.txt");
    const QString loaded = dir.filePath("loaded.txt");
    writeFile(loaded, "Varnaby\r\n40 0 N\r\n70 0 W\r\nL 40 10 N, Lo 70 10 W ,  1\r\n");
    const QString chosen = dir.filePath("chosen.txt");
    // 0 is QMessageBox::NoButton, so it cannot be mistaken for a button to press.
    constexpr int none = 0;
    const struct {
        const char* what;
        Before before;
        Leave leave;
        int answer;           // the button pressed in the question; none: no question expected
        bool saveDialogOk;    // after Save: the file dialog answered with `chosen`, else cancelled
        bool quits;
    } rows[] = {
        {"fresh sheet", Before::Nothing, Leave::QuitButton, none, false, true},
        {"fresh sheet, close box", Before::Nothing, Leave::CloseWindow, none, false, true},
        {"plotted, Cancel", Before::Plot, Leave::QuitButton, QMessageBox::Cancel, false, false},
        {"plotted, Discard", Before::Plot, Leave::QuitButton, QMessageBox::Discard, false, true},
        {"plotted, Save", Before::Plot, Leave::QuitButton, QMessageBox::Save, true, true},
        {"plotted, Save cancelled", Before::Plot, Leave::QuitButton, QMessageBox::Save, false, false},
        {"plotted, close box, Cancel", Before::Plot, Leave::CloseWindow, QMessageBox::Cancel, false, false},
        {"plotted, close box, Discard", Before::Plot, Leave::CloseWindow, QMessageBox::Discard, false, true},
        {"plotted, close box, Save", Before::Plot, Leave::CloseWindow, QMessageBox::Save, true, true},
        {"saved", Before::PlotThenSave, Leave::QuitButton, none, false, true},
        {"loaded", Before::Load, Leave::CloseWindow, none, false, true},
        {"loaded, then plotted", Before::LoadThenPlot, Leave::QuitButton, QMessageBox::Cancel, false, false},
        {"self-test items", Before::SelfTest, Leave::QuitButton, none, false, true},
        {"plotted, then the self-test cleared it", Before::PlotThenSelfTest, Leave::CloseWindow, none, false, true},
        {"self-test, then plotted", Before::SelfTestThenPlot, Leave::QuitButton, QMessageBox::Discard, false, true},
        {"loaded, plotted, undone", Before::LoadPlotUndo, Leave::QuitButton, none, false, true},
        {"loaded, plotted, undone, redone", Before::LoadPlotUndoRedo, Leave::CloseWindow, QMessageBox::Cancel, false,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // All rows share one folder, so a file saved by an earlier row has to go before the
        // existence check at the end can speak for this row.
        QFile::remove(chosen);
        Window w("TEST");
        switch (row.before) {
        case Before::Nothing:
            break;
        case Before::Plot:
            plotOne(w);
            break;
        // The braces give answer a scope of its own; without them the jump to a later case would
        // skip its initialisation, which C++ does not allow.
        case Before::PlotThenSave: {
            plotOne(w);
            ModalAnswer answer(choose(saved));
            w.ui().cSave->click();
            ASSERT_TRUE(answer.answered());
            break;
        }
        case Before::Load:
            ASSERT_TRUE(w.f().loadPlotFile(loaded));
            break;
        case Before::LoadThenPlot:
            ASSERT_TRUE(w.f().loadPlotFile(loaded));
            plotOne(w);
            break;
        case Before::SelfTest:
            // The self-test moves on with each click. After twelve of them there are items on the
            // sheet, and still none that counts as unsaved work.
            for (int k = 0; k < 12; ++k)
                w.ui().cTest->click();
            break;
        case Before::PlotThenSelfTest:
            plotOne(w);
            w.ui().cTest->click();
            w.ui().cTest->click();
            break;
        case Before::SelfTestThenPlot:
            w.ui().cTest->click();
            plotOne(w);
            break;
        case Before::LoadPlotUndo:
        case Before::LoadPlotUndoRedo:
            ASSERT_TRUE(w.f().loadPlotFile(loaded));
            plotOne(w);
            // Undo returns to the plot as loaded, so nothing is unsaved; the redo of the other
            // case brings the item back, and with it the question.
            w.f().undoClick();
            if (row.before == Before::LoadPlotUndoRedo)
                w.f().redoClick();
            break;
        }
        // Guards the rows that expect no question: with an empty list they would pass without
        // showing anything.
        if (row.before != Before::Nothing) {
            ASSERT_GT(w.ui().plotList->listCount(), 0);
        }
        const QStringList items = w.f().items();

        QString question;
        QMessageBox::StandardButtons buttons;
        // Declared outside the inner block because the file dialog opens after the question has
        // closed, and its answer is still checked further down.
        std::unique_ptr<ModalAnswer> saveDialog;
        bool closed = false;
        {
            ModalAnswer answer([&](QWidget* d) {
                auto* box = qobject_cast<QMessageBox*>(d);
                ASSERT_NE(box, nullptr);
                question = box->text();
                buttons = box->standardButtons();
                // The answer for the file dialog has to be ready before Save is pressed, since
                // that dialog follows within the same click or close. For the other buttons the
                // pointer stays null.
                if (row.answer == QMessageBox::Save)
                    saveDialog = std::make_unique<ModalAnswer>(row.saveDialogOk ? choose(chosen)
                                                                                : testsupport::rejectDialog());
                testsupport::pressMessageButton(row.answer)(d);
            });
            if (row.leave == Leave::QuitButton)
                w.ui().quitButton->click();
            else
                closed = w.f().close();
            // For rows with none this checks the opposite: the window was left without any box
            // appearing.
            EXPECT_EQ(answer.answered(), row.answer != none);
        }
        if (row.answer != none) {
            EXPECT_EQ(question, "Save the plot before quitting?");
            EXPECT_EQ(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        }
        if (saveDialog) {
            EXPECT_TRUE(saveDialog->answered());
        }
        // The Quit button is judged by the quit hook, which has to be called exactly once, and the
        // close box by what close() returned.
        EXPECT_EQ(row.leave == Leave::QuitButton ? w.quits == 1 : closed, row.quits);
        // saveDialogOk is true only in rows that press Save, so Discard, Cancel and a cancelled
        // file dialog must all leave no file.
        EXPECT_EQ(QFile::exists(chosen), row.saveDialogOk);
        if (row.saveDialogOk) {
            EXPECT_TRUE(contents(chosen).contains("\r\nL 38 10 N, Lo 122 10 W ,  0\r\n"));
        }
        EXPECT_EQ(w.f().items(), items) << "the plot stays as it was";
    }
}
