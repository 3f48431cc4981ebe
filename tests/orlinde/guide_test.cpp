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

TEST(Guide, F1OpensItFromAnyControl)
{
    Window w;
    for (QWidget* focus : std::initializer_list<QWidget*>{nullptr, w.ui().Lat, w.ui().zscroll, w.ui().pic}) {
        suite::HelpWindow* help = testsupport::pressHelpKey(*w.form, focus);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), "Orlinde Guide");
        EXPECT_FALSE(help->isModal());
        const QString text = help->text()->toPlainText();
        for (const char* section : {"What the window shows", "The inputs", "Mouse and keys", "Glossary"})
            EXPECT_TRUE(text.contains(section)) << section;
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
    QTemporaryDir dir;
    testsupport::expectGuideWithoutGlossary(orlinde::guidePage(dir.filePath("q.txt")).html);
}

} // namespace
