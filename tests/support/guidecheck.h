// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks of a program's guide: F1 opens it, and its glossary is the quiz's.

#include <QString>
#include <QStringList>

class QWidget;

namespace suite {
class HelpWindow;
}

namespace testsupport {

// Shows `window`, makes it the active window and presses F1 on `focus` (the window
// itself when null). Gives the guide window that F1 opened, or null.
suite::HelpWindow* pressHelpKey(QWidget& window, QWidget* focus = nullptr);

// Every term is a navigational item of the quiz's item file `itemFile`, and
// `guideText` (the guide as plain text) holds the term followed by what the quiz says
// of it: its definition, or its measure-from, measure-along and measure-to answers.
void expectGlossaryFromQuiz(const QString& guideText, const QStringList& terms, const QString& itemFile);

// The guide's rich text as the guide window shows it, in plain text.
QString guidePlainText(const QString& html);

// A guide built without its item file still tells the mouse and keys, and says that
// the glossary could not be read.
void expectGuideWithoutGlossary(const QString& html);

} // namespace testsupport
