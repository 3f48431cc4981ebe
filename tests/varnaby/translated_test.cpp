// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pseudo-translation every text of the plotting window is translated: the
// designed captions, the tips, the actions and the symbol menu, the read-outs' words, the
// messages, the self-test's button and the guide. The plot's lines, the figures of the
// read-outs and the hemisphere and direction letters (N S E W, T A, which the plot's
// lines and the entry read back) are values.
#include <QAbstractButton>
#include <QAction>
#include <QTextStream>
#include <gtest/gtest.h>
#include "form1_fixture.h"
#include "varnaby/commandline.h"
#include "suite/helpwindow.h"
#include "support/guidecheck.h"
#include "support/pseudotranslation.h"

using namespace varnabytest;

namespace {

const QStringList values = {"List1", "latNam", "lonNam", "posLatNam", "posLonNam", "intDirection"};

QString untranslated(QWidget* w)
{
    return testsupport::untranslatedTexts(w, values).join(QLatin1Char('\n'));
}

void press(QWidget& window, const char* button)
{
    auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

TEST(VarnabyTranslated, EveryTextOfTheWindowIsTranslated)
{
    testsupport::PseudoTranslation pseudo;
    ASSERT_TRUE(pseudo.loaded());
    Window w(QStringLiteral("TEST"));
    w.form->show();
    EXPECT_EQ(untranslated(w.form.get()).toStdString(), "") << "as it opens";

    // A position plotted and made the reference, a line of position from it, the
    // pointer's read-out, a test step, and a refusal.
    w.setEntry("38", "10", "N", "122", "5", "W");
    press(*w.form, "plotPosition_0");
    w.form->controls().plotList->setListIndex(0);
    press(*w.form, "cRef");
    w.setCourse("5", "T", "045");
    press(*w.form, "PlotIntercept");
    w.f().rangeAndBearing(1.0, 1.0, 2.0, 2.0);
    press(*w.form, "cTest");
    w.setCourse("", "T", "");
    press(*w.form, "PlotVector");
    w.form->findChild<QAction*>(QStringLiteral("actionFix"))->trigger();   // one line: no fix
    EXPECT_EQ(untranslated(w.form.get()).toStdString(), "") << "after the walk";
    for (const QString& m : w.messages)
        EXPECT_TRUE(testsupport::isTranslatedText(m)) << m.toStdString();

    // The About box, a message of the window.
    w.form->findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    EXPECT_EQ(untranslated(w.form.get()).toStdString(), "") << "with the About box";
    if (QWidget* about = w.form->findChild<QWidget*>(QStringLiteral("aboutBox")))
        about->close();

    suite::HelpWindow* help = testsupport::pressHelpKey(*w.form);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(testsupport::untranslatedTexts(help).join(QLatin1Char('\n')).toStdString(), "") << "the guide";
    help->close();
}

TEST(VarnabyTranslated, TheHelpAndTheRefusalsAreTranslated)
{
    testsupport::PseudoTranslation pseudo;
    ASSERT_TRUE(pseudo.loaded());
    for (const QStringList& args : {QStringList{"varnaby", "--help"}, QStringList{"varnaby", "a.txt", "b.txt"}}) {
        QString out, err;
        QTextStream o(&out), e(&err);
        varnaby::CommandLine commandLine;
        const varnaby::CommandLineOutcome parsed = commandLine.parse(args, o, e);
        EXPECT_TRUE(parsed.exitNow) << args.join(' ').toStdString();
        EXPECT_EQ(testsupport::untranslatedHelpLines(out).join(QLatin1Char('\n')).toStdString(), "") << out.toStdString();
        // "varnaby: <why>", then the hint.
        for (QString line : err.trimmed().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("varnaby: ")))
                line = line.mid(9);
            EXPECT_TRUE(testsupport::isTranslatedText(line)) << line.toStdString();
        }
    }
}

} // namespace
