// SPDX-License-Identifier: GPL-3.0-or-later
// The print preview draws through the same page routine as printing, and is answered
// without a person.
#include <QAction>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <gtest/gtest.h>

#include "support/modalanswer.h"
#include "platform/surface/printerpage.h"
#include "platform/printpreview.h"

using namespace platform;
using testsupport::ModalAnswer;

namespace {

struct Seen {
    int paints = 0;
    bool pageInInches = false;   // the page had a printable area of sensible inches
    int previewPages = 0;
    QString title;
};

// Two copies of a one-line job, each ended as a printing routine ends its document.
void twoCopies(PrinterPage& page, Seen& seen)
{
    ++seen.paints;
    ASSERT_TRUE(page.setScaleMode(ScaleMode::Inches));
    seen.pageInInches = page.scaleWidth() > 3.0 && page.scaleHeight() > 3.0;
    for (int copy = 0; copy < 2; ++copy) {
        EXPECT_TRUE(page.line(1, 1, 2, 2));
        page.setCurrentX(1);
        page.setCurrentY(3);
        EXPECT_TRUE(page.print(QStringLiteral("Copy %1").arg(copy + 1)));
        EXPECT_TRUE(page.endDoc());
    }
}

ModalAnswer::Answer inspectThen(Seen& seen, bool accept)
{
    return [&seen, accept](QWidget* w) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        seen.title = dialog->windowTitle();
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            seen.previewPages = preview->pageCount();
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    };
}

} // namespace

TEST(PrintPreview, PaintsThePagesAndReportsTheAnswer)
{
    struct Case {
        bool accept;
        bool result;
    };
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        Seen seen;
        ModalAnswer answer(inspectThen(seen, c.accept));
        const bool result = showPrintPreview(nullptr, QStringLiteral("Orlinde preview"),
                                             [&seen](PrinterPage& page) { twoCopies(page, seen); });
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(result, c.result);
        EXPECT_GE(seen.paints, 1) << "the preview draws through the program's routine";
        EXPECT_TRUE(seen.pageInInches);
        EXPECT_EQ(seen.previewPages, 2) << "each ended copy is a page of its own";
        EXPECT_EQ(seen.title, "Orlinde preview");
    }
}

TEST(PrintPreview, EmptyRoutineShowsAndCloses)
{
    ModalAnswer answer(testsupport::rejectDialog());
    EXPECT_FALSE(showPrintPreview(nullptr, {}, {}));
    EXPECT_TRUE(answer.answered());
}

// The preview's Print is the program's own Print, run once the preview has closed; Qt's
// own would print the preview's one document, the copies left to the print system.
TEST(PrintPreview, PrintRunsTheProgramsPrintAfterClosing)
{
    const auto printAction = [](QWidget* w) -> QAction* {
        for (QAction* a : w->findChildren<QAction*>())
            if (a->text() == QLatin1String("Print"))
                return a;
        return nullptr;
    };
    Seen seen;
    int printed = 0;
    bool previewGone = false;
    ModalAnswer choosePrint([&](QWidget* w) {
        QAction* print = printAction(w);
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->isEnabled());
        print->trigger();
    });
    const bool result = showPrintPreview(
        nullptr, {}, [&seen](PrinterPage& page) { twoCopies(page, seen); },
        [&] {
            ++printed;
            previewGone = QApplication::activeModalWidget() == nullptr;
        });
    EXPECT_TRUE(choosePrint.answered());
    EXPECT_TRUE(result);
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(previewGone);

    // Without a Print of the program's the preview offers none.
    bool enabled = true;
    ModalAnswer look([&](QWidget* w) {
        if (QAction* print = printAction(w))
            enabled = print->isEnabled();
        qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_FALSE(showPrintPreview(nullptr, {}, [&seen](PrinterPage& page) { twoCopies(page, seen); }));
    EXPECT_TRUE(look.answered());
    EXPECT_FALSE(enabled);
}
