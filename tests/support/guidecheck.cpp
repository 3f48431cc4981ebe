// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/guidecheck.h"

#include <variant>
#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>
#include <gtest/gtest.h>
#include "terms/questionfiles.h"
#include "suite/helpwindow.h"

namespace testsupport {

// Gives null, with a test failure noted, if the window never becomes active. With no focus widget
// the key goes to the window itself.
suite::HelpWindow* pressHelpKey(QWidget& window, QWidget* focus)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        ADD_FAILURE() << "the window did not become active";
        return nullptr;
    }
    QTest::keyClick(focus ? focus : &window, Qt::Key_F1);
    QApplication::processEvents();
    return suite::helpWindowOf(window);
}

// The ASSERT checks leave only this function, so the calling test runs on after them.
void expectGlossaryFromQuiz(const QString& guideText, const QStringList& terms, const QString& itemFile)
{
    const auto read = terms::readItemTable(itemFile);
    ASSERT_TRUE(std::holds_alternative<terms::ItemTable>(read)) << std::get<terms::FileError>(read).message.toStdString();
    const terms::ItemTable& t = std::get<terms::ItemTable>(read);
    // From the glossary's heading on, so that a term the guide mentions elsewhere does not count.
    const QString glossary = guideText.mid(guideText.lastIndexOf(QStringLiteral("Glossary")));
    // With no terms the loop would check nothing and the test would pass.
    ASSERT_FALSE(terms.isEmpty());
    for (const QString& term : terms) {
        // The table's lists run in parallel: this index picks the same item's texts below.
        const qsizetype row = t.coordinate.indexOf(term);
        EXPECT_GE(row, 0) << "\"" << term.toStdString() << "\" is not an item of the quiz's " << itemFile.toStdString();
        if (row < 0)
            continue;
        // An item with an empty measureTo has just its measurefrom text to be found.
        const QStringList said = t.measureTo[row].isEmpty()
                                     ? QStringList{t.measurefrom[row]}
                                     : QStringList{t.measurefrom[row], t.measureAlong[row], t.measureTo[row]};
        // The term, then each of its texts, in that order.
        qsizetype at = glossary.indexOf(QLatin1Char('\n') + term + QLatin1Char('\n'));
        EXPECT_GE(at, 0) << term.toStdString() << " is not in the glossary";
        for (const QString& text : said) {
            // Once the term or a text is not found, at is -1 and the item's remaining texts are
            // skipped, so one gap is reported once.
            if (at < 0 || text.isEmpty())
                continue;
            const qsizetype found = glossary.indexOf(text, at);
            EXPECT_GE(found, 0) << term.toStdString() << ": \"" << text.toStdString() << "\" is not said";
            // The limit moves along with at. For a term of 8 characters found at 500, the first
            // text must start before 708; if it starts at 510, the next must start before 718.
            EXPECT_LT(found, at + term.size() + 200) << term.toStdString() << ": \"" << text.toStdString()
                                                     << "\" is not said with it";
            at = found;
        }
    }
}

// Paragraphs come out as separate lines, the form in which expectGlossaryFromQuiz looks for a
// term.
QString guidePlainText(const QString& html)
{
    QTextBrowser view;
    view.setHtml(html);
    return view.toPlainText();
}

void expectGuideWithoutGlossary(const QString& html)
{
    const QString text = guidePlainText(html);
    EXPECT_TRUE(text.contains("Mouse and keys"));
    EXPECT_TRUE(text.contains("The glossary could not be read. The question file")) << text.toStdString();
}

} // namespace testsupport
