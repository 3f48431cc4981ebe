// SPDX-License-Identifier: GPL-3.0-or-later
// The system printer as a print target: its dialog's title and copies, and a job that
// could not begin not stopping the next one.
#include <QFileInfo>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>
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

} // namespace
