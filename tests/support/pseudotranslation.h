// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pseudo-translation of the tests: every text that lupdate finds in the sources,
// wrapped in ⟦ and ⟧ (tools/pseudotranslate.py, built as
// celestial-navigation-suite_eo.qm beside the test executables). A window made while it
// is installed shows every text that goes through Qt's translation wrapped, so any text
// it shows unwrapped was not translated.

#include <memory>
#include <QString>
#include <QStringList>

class QTranslator;
class QWidget;

namespace testsupport {

// The folder that holds the pseudo-translation.
QString pseudoTranslationFolder();

// Installs the pseudo-translation for its lifetime. Make the windows after it, since
// most texts are set when a window is made.
class PseudoTranslation {
public:
    PseudoTranslation();
    ~PseudoTranslation();
    PseudoTranslation(const PseudoTranslation&) = delete;
    PseudoTranslation& operator=(const PseudoTranslation&) = delete;
    bool loaded() const { return loaded_; }

private:
    std::unique_ptr<QTranslator> translator;
    bool loaded_ = false;
};

// A text is translated when it is wrapped in the marks (blanks at either end aside), or
// has no letter at all (figures, signs, punctuation).
bool isTranslatedText(const QString& text);

// The texts a user sees or hears of `window` that are not translated, each as
// "<objectName> <what>: <text>": the window's title, and of every control shown in it
// its caption or label, items, tooltip, accessible name and description (of a page of
// text, such as a guide, its start), and of every action of the window its text and
// tooltip. A text box's own text is what the user
// typed and is left out; so are all texts of the controls named in `values` (objectNames,
// a name ending in '_' standing for every element of that control array), whose texts
// are figures the program worked out or data read from files.
QStringList untranslatedTexts(QWidget* window, const QStringList& values = {});

// The lines of a program's --help that are not translated: what is left once the
// wrapped texts are taken out, less the options' names and value names and Qt's own
// headings ("Usage:", "Options:"), which Qt translates itself.
QStringList untranslatedHelpLines(const QString& help);

} // namespace testsupport
