// SPDX-License-Identifier: GPL-3.0-or-later
// Under the pseudo-translation every text of the quiz's windows is translated: the
// designed captions, the tips, the actions of the context menu, the texts the quizzes
// put up as they go (the questions' captions, the tally, the messages) and the guide.
// The items and answers read from the question files are data, and so are the
// diagram's point letters, which are the notation the question file answers in.
#include <functional>
#include <gtest/gtest.h>
#include "windowcases.h"
#include "platform/controls/button.h"
#include "suite/helpwindow.h"
#include "support/guidecheck.h"
#include "support/pseudotranslation.h"

using namespace quiztest;

namespace {

struct TranslatedWindow {
    const char* form;
    // The controls whose texts are data or worked out (see untranslatedTexts).
    QStringList values;
    // What the walk does in the window so that its later texts show.
    std::function<void(QWidget&)> walk;
};

void press(QWidget& window, const char* button)
{
    auto* b = window.findChild<QAbstractButton*>(QString::fromLatin1(button));
    ASSERT_NE(b, nullptr) << button;
    b->click();
}

// The walk of each window of windowCases(), in the same order; a window added there gets
// its row here.
const std::vector<TranslatedWindow>& translatedWindows()
{
    static const std::vector<TranslatedWindow> rows = {
        {"Form4", {}, nullptr},
        {"Form1",
         {"coordinate", "measurefrom", "measureAlong", "measureTo"},
         [](QWidget& w) { press(w, "Command1"); }},
        {"Form2", {}, [](QWidget& w) {
             press(w, "Command4");   // Show Me
             press(w, "Command1");   // Check My Answer: a message
         }},
        {"Form3", {"question", "answer", "pick_"}, [](QWidget& w) {
             press(w, "Command4");
             press(w, "Command1");
         }},
    };
    return rows;
}

TEST(QuizTranslated, EveryTextOfEachWindowIsTranslated)
{
    testsupport::PseudoTranslation pseudo;
    ASSERT_TRUE(pseudo.loaded()) << testsupport::pseudoTranslationFolder().toStdString();
    ASSERT_EQ(translatedWindows().size(), windowCases().size());
    for (std::size_t k = 0; k < windowCases().size(); ++k) {
        const WindowCase& c = windowCases()[k];
        const TranslatedWindow& row = translatedWindows()[k];
        ASSERT_STREQ(row.form, c.form);
        CaseWindow w(c);
        w.window->show();
        EXPECT_EQ(testsupport::untranslatedTexts(w.window.get(), row.values).join(QLatin1Char('\n')).toStdString(), "")
            << c.form << " as it opens";
        if (row.walk) {
            row.walk(*w.window);
            EXPECT_EQ(testsupport::untranslatedTexts(w.window.get(), row.values).join(QLatin1Char('\n')).toStdString(), "")
                << c.form << " after the walk";
        }
        for (const QString& caption : w.t.log.captions)
            EXPECT_TRUE(testsupport::isTranslatedText(caption)) << c.form << ": " << caption.toStdString();
        for (const QString& message : w.t.log.messages())
            EXPECT_TRUE(testsupport::isTranslatedText(message.mid(8))) << c.form << ": " << message.toStdString();
        suite::HelpWindow* help = testsupport::pressHelpKey(*w.window);
        ASSERT_NE(help, nullptr) << c.form;
        EXPECT_EQ(testsupport::untranslatedTexts(help).join(QLatin1Char('\n')).toStdString(), "") << c.form << " guide";
        help->close();
    }
}

} // namespace
