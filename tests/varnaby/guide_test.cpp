// SPDX-License-Identifier: GPL-3.0-or-later
// F1 opens the guide; its glossary is the quiz's; without q.txt it still opens.
#include <QAction>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "varnaby/guide.h"
#include "support/guidecheck.h"
#include "suite/helpwindow.h"
#include "platform/files/datafiles.h"

using namespace varnabytest;

namespace {

TEST(Guide, F1OpensItFromAnyControl)
{
    Window w;
    for (QWidget* focus : std::initializer_list<QWidget*>{nullptr, w.ui().Lat[0], w.ui().plotList, w.ui().pic}) {
        suite::HelpWindow* help = testsupport::pressHelpKey(w.f(), focus);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), "Varnaby Guide");
        const QString text = help->text()->toPlainText();
        for (const char* section : {"What the window shows", "The inputs", "Mouse and keys", "Keys", "Glossary"})
            EXPECT_TRUE(text.contains(section)) << section;
        help->close();
    }
    EXPECT_EQ(w.f().findChildren<suite::HelpWindow*>().size(), 1);
    EXPECT_TRUE(w.messages.isEmpty());
}

// Every action of the window is in the guide with all its keys.
TEST(Guide, NamesEachActionWithItsKeys)
{
    Window w;
    const QString text = testsupport::guidePlainText(varnaby::guidePage(QString()).html);
    EXPECT_TRUE(text.contains("Fixes, copy and paste, undo"));
    int actions = 0;
    for (QAction* a : w.f().actions()) {
        if (!a->objectName().startsWith("action"))
            continue;
        ++actions;
        SCOPED_TRACE(a->objectName().toStdString());
        const QString name = a->text().section(' ', 0, 0).remove(QChar(0x2026));   // "Load…" is "Load"
        EXPECT_TRUE(text.contains(name)) << a->text().toStdString();
        for (const QKeySequence& key : a->shortcuts())
            EXPECT_TRUE(text.contains(key.toString(QKeySequence::PortableText))) << key.toString().toStdString();
    }
    // Every command of the table, the buttons', Close, Quit, the guide, the zoom, About.
    EXPECT_EQ(actions, 27);
}

// The mid boxes' minutes go in steps of ten, and typed minutes are cut with a beep.
TEST(Guide, TheMidMinutesGoInStepsOfTen)
{
    const QString text = testsupport::guidePlainText(varnaby::guidePage(QString()).html).simplified();
    EXPECT_TRUE(text.contains("The minutes go in steps of 10")) << text.toStdString();
    EXPECT_TRUE(text.contains("15 becomes 10, with a beep")) << text.toStdString();
}

TEST(Guide, GlossaryIsTheQuizs)
{
    const QString itemFile = platform::dataFilePath("varnaby", "q.txt");
    testsupport::expectGlossaryFromQuiz(testsupport::guidePlainText(varnaby::guidePage(itemFile).html),
                                        varnaby::glossaryTerms(), itemFile);
}

TEST(Guide, WithoutTheItemFileTheGuideSaysSo)
{
    // The directory is new and empty, so the path below names a file that does not exist.
    QTemporaryDir dir;
    testsupport::expectGuideWithoutGlossary(varnaby::guidePage(dir.filePath("q.txt")).html);
}

} // namespace
