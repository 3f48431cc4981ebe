// SPDX-License-Identifier: GPL-3.0-or-later
// The planner's disc on paper and in files: one page a copy with the title and every
// listed body, Cancel printing nothing, a failing printer told once, the preview, and
// the export as PDF, PNG and SVG through the checked write, an old file kept when a
// write fails.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "orlinde/skydiscexport.h"
#include "planner_fixture.h"
#include "platform/controls/textbox.h"
#include "platform/files/checkedfile.h"
#include "recordingoutput.h"
#include "support/modalanswer.h"

namespace {

using plannertest::PlannerBench;
using platform::PrimitiveKind;
using printtest::FailingPage;
using printtest::RecordingOutput;

// These tests drive the planner's print, preview and export paths and check what comes out. For
// printing, the bench hands the planner a recording output in place of a printer and keeps a plain
// pointer to it, so a test can read how often the output was asked and which documents ended. For
// export, real files go into temporary directories and are read back. Message boxes and dialogs
// block their caller, so the object that answers them is set up before the call that opens them.
struct PrintBench : PlannerBench {
    // No value for copies stands for a cancelled print; a number is the count of copies granted.
    explicit PrintBench(std::optional<int> copies = 1, FailingPage::Fail fail = FailingPage::Fail::None)
        : PlannerBench("50N", "0E", "2027-03-20")
    {
        auto out = std::make_unique<RecordingOutput>(copies, fail);
        // The pointer is taken before the move, since `out` is null afterwards.
        output = out.get();
        planner->setPrintTarget(std::move(out));
    }
    QStringList texts(int doc) const
    {
        QStringList out;
        for (const auto& p : output->page_.documents().at(std::size_t(doc)).primitives)
            if (p.kind == PrimitiveKind::Text)
                out << p.text;
        return out;
    }
    QStringList listedNames() const
    {
        QStringList out;
        // A row is tab-separated with the name first, so section 0 to 0 gives just the name.
        for (const QString& row : rows(p().plannerBodies))
            out << row.section(QLatin1Char('\t'), 0, 0);
        return out;
    }
    // Borrowed: ownership went to the planner with setPrintTarget, so this is not to be deleted
    // here.
    RecordingOutput* output;
};

TEST(PlannerPrint, OnePageACopyWithTheTitleAndEveryListedBody)
{
    PrintBench b(2);
    b.planner->plannerPrintClick();
    // Two copies come from one question: asked stays 1 while two documents end.
    EXPECT_EQ(b.output->asked, 1);
    ASSERT_EQ(b.output->page_.documentsEnded(), 2);
    for (int doc = 0; doc < 2; ++doc) {
        const QStringList texts = b.texts(doc);
        // Stops the test before front() is called on an empty list.
        ASSERT_FALSE(texts.isEmpty());
        // Nobody typed 19:04; it is the evening star time the planner worked out for this place
        // and date.
        EXPECT_EQ(texts.front(), QStringLiteral("2027-03-20 19:04:00 UT  N 50 00.0  E 0 00.0"));
        for (const QString& name : b.listedNames())
            EXPECT_TRUE(texts.contains(name)) << name.toStdString();
    }
}

TEST(PlannerPrint, CancelOrAFieldThatDoesNotReadPrintsNothing)
{
    PrintBench cancelled(std::nullopt);
    cancelled.planner->plannerPrintClick();
    EXPECT_EQ(cancelled.output->asked, 1);
    EXPECT_EQ(cancelled.output->page_.documentsEnded(), 0);

    PrintBench refused;
    // Hour 25 does not read, so the click beeps and stops before the output is asked, whereas
    // Cancel comes after the asking.
    refused.p().plannerTime->setText(QStringLiteral("25:00"));
    refused.planner->plannerPrintClick();
    EXPECT_EQ(refused.beeps, 1);
    EXPECT_EQ(refused.output->asked, 0);
    EXPECT_EQ(refused.output->page_.documentsEnded(), 0);
}

TEST(PlannerPrint, AFailingPrinterIsToldOnce)
{
    // Fails once at a document's start and once at its end; with three copies wanted, a single
    // message shows that the first failure stops the rest.
    for (const FailingPage::Fail fail : {FailingPage::Fail::Begin, FailingPage::Fail::End}) {
        PrintBench b(3, fail);
        int messages = 0;
        testsupport::ModalAnswer answer([&](QWidget* dialog) {
            ++messages;
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                box->button(QMessageBox::Ok)->click();
        });
        b.planner->plannerPrintClick();
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(answer.title(), QStringLiteral("Planner"));
        EXPECT_LE(b.output->page_.documentsEnded(), 1);
    }
}

TEST(PlannerPrint, ThePreviewShowsOnePage)
{
    PrintBench b(3);
    // Starts at -1, so a dialog without a preview widget cannot pass for one page.
    int pages = -1;
    testsupport::ModalAnswer answer([&](QWidget* dialog) {
        auto* d = qobject_cast<QPrintPreviewDialog*>(dialog);
        ASSERT_NE(d, nullptr);
        if (auto* preview = d->findChild<QPrintPreviewWidget*>())
            pages = preview->pageCount();
        // Closes the dialog so that printPreview can return.
        d->reject();
    });
    b.planner->printPreview();
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(pages, 1);
    // The preview never asks the output, so the three copies set above have no say in the page
    // count.
    EXPECT_EQ(b.output->asked, 0);
}

TEST(PlannerExport, EachFormatIsWrittenWhole)
{
    QTemporaryDir dir;
    PlannerBench b("50N", "0E", "2027-03-20");
    for (const char* name : {"sky.png", "sky.svg", "sky.pdf"}) {
        const QString file = dir.filePath(QString::fromLatin1(name));
        // An empty result means success; otherwise exportSky returns the message to show.
        EXPECT_EQ(b.planner->exportSky(file), std::nullopt) << name;
        ASSERT_TRUE(QFile::exists(file)) << name;
    }
    const QImage png(dir.filePath(QStringLiteral("sky.png")));
    EXPECT_EQ(png.size(), QSize(orlinde::skyDiscPictureSide, orlinde::skyDiscPictureSide));
    EXPECT_TRUE(QSvgRenderer(dir.filePath(QStringLiteral("sky.svg"))).isValid());
    QFile pdf(dir.filePath(QStringLiteral("sky.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    // From the window: the file dialog, the type from the name typed.
    testsupport::ModalAnswer answer(testsupport::typeFileName(dir.path(), QStringLiteral("evening.svg")));
    b.planner->exportWithDialog();
    EXPECT_TRUE(answer.answered());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("evening.svg"))));
}

TEST(PlannerExport, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    const QByteArray oldBytes = "last night's sky\n";
    PlannerBench b("50N", "0E", "2027-03-20");
    for (const char* name : {"old.pdf", "old.png", "old.svg"}) {
        SCOPED_TRACE(name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        {
            // The inner block closes the old file, so its bytes are on disk before the export
            // tries to replace it.
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(oldBytes);
        }
        // The fault lasts until the end of this pass, so it covers the export but not the writing
        // of the old file.
        const platform::ScopedWriteFault fault({false, 100});
        const std::optional<QString> said = b.planner->exportSky(path);
        ASSERT_TRUE(said.has_value());
        EXPECT_TRUE(said->startsWith("Cannot write \"" + path + "\"")) << said->toStdString();
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), oldBytes);
        // Hidden files are listed too, so a leftover temporary file beside the old one would show.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
    // Without a sky there is nothing to write, and it is said.
    b.p().plannerLat->setText(QStringLiteral("95N"));
    QTemporaryDir dir;
    // No write fault is in force by now: the refusal comes from latitude 95N, which is beyond 90
    // and leaves no sky to draw.
    EXPECT_TRUE(b.planner->exportSky(dir.filePath(QStringLiteral("none.png"))).has_value());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.png"))));
}

} // namespace
