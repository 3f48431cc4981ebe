// SPDX-License-Identifier: GPL-3.0-or-later
// F1 opens the guide; its glossary is the quiz's; without q.txt it still opens.
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "orlinde/guide.h"
#include "support/guidecheck.h"
#include "suite/helpwindow.h"
#include "platform/files/datafiles.h"

using namespace form1test;

namespace {

// Checks the guide from two sides: the window that the help key brings up over a diagram window,
// and the HTML that guidePage builds for a given item file.
TEST(Guide, F1OpensItFromAnyControl)
{
    Window w;
    // The list's type is spelled out because nullptr and the different control pointers would not
    // deduce a common one.
    for (QWidget* focus : std::initializer_list<QWidget*>{nullptr, w.ui().Lat, w.ui().zscroll, w.ui().pic}) {
        suite::HelpWindow* help = testsupport::pressHelpKey(*w.form, focus);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), "Orlinde Guide");
        EXPECT_FALSE(help->isModal());
        const QString text = help->text()->toPlainText();
        for (const char* section : {"What the window shows", "The inputs", "Mouse and keys", "Glossary"})
            EXPECT_TRUE(text.contains(section)) << section;
        // Closed so that the next round's isVisible shows that the key opened it again.
        help->close();
    }
    // One guide window, opened again.
    EXPECT_EQ(w.form->findChildren<suite::HelpWindow*>().size(), 1);
}

TEST(Guide, GlossaryIsTheQuizs)
{
    const QString itemFile = platform::dataFilePath("orlinde", "q.txt");
    const suite::HelpPage page = orlinde::guidePage(itemFile);
    testsupport::expectGlossaryFromQuiz(testsupport::guidePlainText(page.html), orlinde::glossaryTerms(), itemFile);
}

TEST(Guide, WithoutTheItemFileTheGuideSaysSo)
{
    // A new temporary directory is empty, so this path names no existing file.
    QTemporaryDir dir;
    testsupport::expectGuideWithoutGlossary(orlinde::guidePage(dir.filePath("q.txt")).html);
}

// The section on the tables method has its anchor, for a window that opens the guide there.
TEST(Guide, TheTablesMethodHasItsSection)
{
    QTemporaryDir dir;
    const QString html = orlinde::guidePage(dir.filePath("q.txt")).html;
    const qsizetype anchor = html.indexOf(QLatin1String("<a name=\"tables-method\">"));
    ASSERT_GE(anchor, 0);
    const QString text = testsupport::guidePlainText(html.mid(anchor));
    EXPECT_TRUE(text.startsWith(QLatin1String("By the tables"))) << text.left(80).toStdString();
    for (const char* reason : {"round every figure to 0.1", "linear", "assumed position"})
        EXPECT_TRUE(text.contains(QLatin1String(reason))) << reason;
    // And how the Sight window works it and checks the student's own figures, in the
    // section itself.
    const QString section = text.left(text.indexOf(QLatin1String("The almanac's daily pages")));
    for (const char* use : {"choose Tables under Method", "tick Check my work", "press Enter",
                            "Show Figure", "one slip is one wrong box", "tally"})
        EXPECT_TRUE(section.contains(QLatin1String(use))) << use;
}

} // namespace
