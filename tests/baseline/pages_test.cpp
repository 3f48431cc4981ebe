// SPDX-License-Identifier: GPL-3.0-or-later
// The printed pages, drawn through the windows' own print routines onto a recording
// page: a printable area of 8 x 10.5 inches at 100 pixels per inch each way, so that
// a page is an image of real pixels, the same on every machine.
#include <memory>
#include <optional>
#include <QDir>
#include <gtest/gtest.h>
#include "baseline.h"
#include "orlinde/form1.h"
#include "platform/surface/recordingpage.h"
#include "support/recordingtarget.h"
#include "varnaby/form1.h"

namespace {

constexpr double pageWidth = 8.0, pageHeight = 10.5, pageDpi = 100.0;

// The first page of the last document ended on `page`; null when none was.
QImage lastPage(const platform::RecordingPage& page)
{
    if (page.documents().empty() || page.documents().back().pages.empty())
        return {};
    return page.documents().back().pages.front();
}

// One copy asked for in the printer dialog, and the page recorded.
struct OrlindePrint {
    OrlindePrint() { form.setPrintTarget(std::make_unique<testsupport::RecordingTarget>(page, 1)); }
    platform::RecordingPage page{pageWidth, pageHeight, pageDpi, pageDpi};
    orlinde::Form1 form;
};

// Print in each display mode, reached by the display button from start-up.
TEST(OrlindePage, EachDisplayModeMatchesItsBaseline)
{
    OrlindePrint p;
    for (const char* name : {"orlinde-page-meridian", "orlinde-page-time", "orlinde-page-great-circle"}) {
        const int before = p.page.documentsEnded();
        p.form.printDiagram();
        ASSERT_EQ(p.page.documentsEnded(), before + 1) << name;
        EXPECT_TRUE(baseline::matchesBaseline(QString::fromLatin1(name), lastPage(p.page)));
        p.form.displayClick();
    }
}

TEST(OrlindePage, BlankFormMatchesItsBaseline)
{
    OrlindePrint p;
    p.form.printBlankForm();
    ASSERT_EQ(p.page.documentsEnded(), 1);
    EXPECT_TRUE(baseline::matchesBaseline(QStringLiteral("orlinde-page-blank"), lastPage(p.page)));
}

// Print Plot's job after the dialog, one copy, the sheet fitted without the question.
QImage varnabyPage(varnaby::Form1& form)
{
    platform::RecordingPage page(pageWidth, pageHeight, pageDpi, pageDpi);
    testsupport::RecordingTarget target(page);
    if (form.printCopies(target, 1, false) != 1)
        return {};
    return lastPage(page);
}

TEST(VarnabyPage, StartAndExamplePlotMatchTheirBaselines)
{
    QStringList messages;
    varnaby::Form1 form(QString{});
    form.hooks().message = [&messages](QWidget*, const QString& m) { messages << m; };
    form.hooks().beep = [] {};
    EXPECT_TRUE(baseline::matchesBaseline(QStringLiteral("varnaby-page-start"), varnabyPage(form)));
    ASSERT_TRUE(form.loadPlotFile(QDir(baseline::dataFolder()).filePath(QStringLiteral("example-plot.txt"))));
    EXPECT_TRUE(baseline::matchesBaseline(QStringLiteral("varnaby-page-example-plot"), varnabyPage(form)));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
