// SPDX-License-Identifier: GPL-3.0-or-later
// The system printer as a print target: its dialog's title and copies, a job that
// could not begin not stopping the next one, and a document printed to a file written
// whole or not at all.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "platform/files/checkedfile.h"
#include "platform/pdffile.h"
#include "platform/printtarget.h"
#include "platform/surface/drawingsurface.h"
#include "support/modalanswer.h"
#include "support/printanswer.h"

namespace {

TEST(SystemPrinter, TheDialogHasItsTitleAndCancelGivesNoCopies)
{
    const std::unique_ptr<platform::PrintTarget> out =
        platform::systemPrinter(QStringLiteral("Print Plot"), platform::PrintToFile::Refused);
    QString title;
    QAbstractPrintDialog::PrintDialogOptions options;
    testsupport::ModalAnswer answer([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        options = dialog->options();
        dialog->reject();
    });
    EXPECT_FALSE(out->askCopies(nullptr).has_value());
    EXPECT_TRUE(answer.answered());
    EXPECT_EQ(title, QStringLiteral("Print Plot"));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintToFile));
}

// A document that could not begin (a PDF printer without a file, as Qt sets one up on a
// machine without printers) leaves Qt's printer active for good; the printer of the
// next job must still print.
TEST(SystemPrinter, AJobThatCouldNotBeginLeavesTheNextOnePrinting)
{
    QTemporaryDir dir;
    const std::unique_ptr<platform::PrintTarget> out = platform::systemPrinter({}, platform::PrintToFile::Offered);
    const auto printTo = [&](const QString& file) {
        testsupport::ModalAnswer answer(testsupport::printToPdf(file));
        const std::optional<int> copies = out->askCopies(nullptr);
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(copies, 1);
        out->page().line(0, 0, 1440, 1440);
        const bool begun = out->documentBegun();
        out->endDocument();
        return begun;
    };
    EXPECT_FALSE(printTo(QString()));
    const QString second = dir.filePath("second.pdf");
    EXPECT_TRUE(printTo(second));
    EXPECT_GT(QFileInfo(second).size(), 0);
}

// Qt's printer would write the chosen file as it goes; a full disk must leave the old
// file as it was and say so, and a good document must land whole with nothing beside it.
TEST(SystemPrinter, ADocumentPrintedToAFileIsWrittenWholeOrNotAtAll)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("diagram.pdf"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old document");
    }
    const std::unique_ptr<platform::PrintTarget> out = platform::systemPrinter({}, platform::PrintToFile::Offered);
    const auto print = [&] {
        testsupport::ModalAnswer answer(testsupport::printToPdf(file));
        EXPECT_EQ(out->askCopies(nullptr), 1);
        out->page().line(0, 0, 1440, 1440);
        EXPECT_TRUE(out->documentBegun());
        return out->endDocument();
    };
    // A full disk met where the file is written, and where the document is made (a
    // full temporary folder for Qt's own spool file), in bytes that fit (-1 no limit).
    const struct {
        const char* where;
        qint64 fileRoom, spoolRoom;
    } faults[] = {{"the file", 100, -1}, {"the spool", -1, 400}};
    for (const auto& f : faults) {
        {
            const platform::ScopedWriteFault fileFull({.roomBytes = f.fileRoom});
            const platform::ScopedSpoolFault spoolFull(f.spoolRoom);
            EXPECT_FALSE(print()) << f.where << ": a document that did not fit was reported as printed";
            EXPECT_TRUE(out->endProblem().contains(file)) << out->endProblem().toStdString();
            EXPECT_TRUE(out->endProblem().contains(QStringLiteral("left as it was")));
        }
        QFile kept(file);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("the old document")) << f.where;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("diagram.pdf")});
    }

    EXPECT_TRUE(print());
    EXPECT_TRUE(out->endProblem().isEmpty());
    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("diagram.pdf")});

    // The next dialog offers the file chosen, not where the printer wrote meanwhile.
    QString offered;
    testsupport::ModalAnswer look([&](QWidget* w) {
        auto* dialog = qobject_cast<QPrintDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->printer()->outputFileName();
        dialog->reject();
    });
    EXPECT_FALSE(out->askCopies(nullptr).has_value());
    EXPECT_EQ(offered, file);
}

} // namespace
