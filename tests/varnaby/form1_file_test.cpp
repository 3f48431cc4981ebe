// Save and Load through their dialogs: the file's lines, the round trip, a failed save
// and refused files.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "support/modalanswer.h"
#include "platform/controls/label.h"
#include "platform/controls/shapecontrol.h"
#include "platform/textfile.h"

using namespace varnabytest;
using testsupport::ModalAnswer;

namespace {

// Answers the file dialog with this file, as a user typing its name would.
ModalAnswer::Answer choose(const QString& path, QString* title = nullptr)
{
    return [path, title](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        if (title)
            *title = d->windowTitle();
        d->setOption(QFileDialog::DontConfirmOverwrite);
        const QFileInfo file(path);
        testsupport::typeFileName(file.absolutePath(), file.fileName())(w);
    };
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A plot of every item kind on a southern, eastern sheet.
void fillPlot(Window& w)
{
    w.setMid("20", "30", "S", "170", "0", "E");
    w.setEntry("20", "40", "S", "170", "10", "E");
    w.f().chooseSymbol(2);
    w.ui().plotPosition[0]->click();
    w.setCourse("7", "A", "300");
    w.ui().PlotIntercept->click();
    w.ui().PlotVector->click();
    w.f().chooseSymbol(5);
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
        ModalAnswer answer(choose(path, &title));
        a.ui().cSave->click();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(title, "Save Plot");
    const QByteArray bytes = contents(path);
    EXPECT_EQ(bytes.count("\r\n"), 3 + 4);
    EXPECT_EQ(bytes.count('\n'), 3 + 4);
    EXPECT_TRUE(bytes.startsWith("Varnaby\r\n20            30            S\r\n170           0             E\r\n"));
    EXPECT_TRUE(bytes.contains("\r\nL 20 40 S, Lo 170 10 E ,  2\r\n"));

    Window b;
    b.ui().List1->addItem("L 1 0 N, Lo 1 0 W ,  0");
    const int draws = b.f().sheetDrawCount();
    {
        ModalAnswer answer(choose(path, &title));
        b.ui().cLoad->click();
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(title, "Load Plot");
    EXPECT_EQ(b.f().sheetDrawCount(), draws + 1);
    EXPECT_EQ(b.f().items(), a.f().items());
    EXPECT_EQ(b.ui().List1->listIndex(), -1);
    EXPECT_EQ(b.ui().Lat[0]->text(), "20");
    EXPECT_EQ(b.ui().Lat[1]->text(), "30");
    EXPECT_EQ(b.ui().latNam->caption(), "S");
    EXPECT_EQ(b.ui().Lon[0]->text(), "170");
    EXPECT_EQ(b.ui().lonNam->caption(), "E");
    EXPECT_FLOAT_EQ(b.st().mid.midLat, a.st().mid.midLat);
    EXPECT_EQ(b.st().mid.midLonHem, "E");
    EXPECT_TRUE(b.st().refText.isEmpty());
    EXPECT_NEAR(b.st().refX, b.st().sheet.sheetCenterX, 1e-6);
    a.f().drawSheet();
    EXPECT_EQ(b.image(), a.image()) << "the same sheet";
    EXPECT_TRUE(a.messages.isEmpty());
    EXPECT_TRUE(b.messages.isEmpty());
}

TEST(Form1File, CancelWritesAndReadsNothing)
{
    Window w;
    fillPlot(w);
    const QStringList before = w.f().items();
    const int draws = w.f().sheetDrawCount();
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
    writeFile(path, "old plot\r\n");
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
    const struct {
        const char* what;
        platform::WriteFault fault;
    } rows[] = {
        {"read-only folder", {true, -1}},
        {"disk full before the first line", {false, 0}},
        {"disk full in the middle of the items", {false, 90}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("plot.txt");
        writeFile(path, "old plot\r\n");
        Window w;
        fillPlot(w);
        const platform::ScopedWriteFault fault(row.fault);
        ModalAnswer answer(choose(path));
        w.ui().cSave->click();
        EXPECT_TRUE(answer.answered());
        ASSERT_EQ(w.messages.size(), 1);
        EXPECT_EQ(w.messages[0], "The plot could not be saved to " + path + ".");
        EXPECT_EQ(contents(path), "old plot\r\n");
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
    writeFile(path, "Varnaby\n38 0 N\n122 0 W\n\na 5 T, z 45, L 70 0 N, Lo 122 0 W\nL 38 5 N, Lo 122 5 W ,  1\n");
    Window w;
    w.f().handlePointer(Qt::LeftButton, Qt::NoModifier, 2, 2);
    EXPECT_TRUE(w.f().loadPlotFile(path));
    EXPECT_EQ(w.messages, QStringList{"Invalid Lat:  70"});
    EXPECT_EQ(w.ui().List1->listCount(), 2) << "the empty line is skipped";
    EXPECT_FALSE(w.ui().RefHilite->isVisibleTo(&w.f()));
    EXPECT_EQ(w.ui().lblRefPoint->caption(), "");
}
