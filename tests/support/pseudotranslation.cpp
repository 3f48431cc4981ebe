// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pseudotranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTranslator>
#include <QWidget>
#include "platform/controls/label.h"

namespace testsupport {

namespace {

// Finds texts that did not pass through translation, by looking for the marks that the
// pseudo-translation puts around those that did. PseudoTranslation installs the marked texts, and
// the windows are made after it. untranslatedTexts() then walks a window's widgets with a
// Collector, which judges their texts by isTranslatedText() and gathers the faults.
// untranslatedHelpLines() works the other way round: it cuts the marked texts out of a help page
// and returns what remains.
const QChar openMark(0x27e6);
const QChar closeMark(0x27e7);

// A trailing underscore makes the entry a prefix: "figure_" covers "figure_0" and "figure_12",
// while "figure" covers only a control of exactly that name.
bool isValueControl(const QString& name, const QStringList& values)
{
    for (const QString& v : values) {
        if (v.endsWith(QLatin1Char('_')) ? name.startsWith(v) : name == v)
            return true;
    }
    return false;
}

// Gathers the faults of one walk over a window. Nothing stops at the first fault, so the caller
// gets the full list.
struct Collector {
    QStringList faults;
    void check(const QString& who, const char* what, const QString& text)
    {
        if (!isTranslatedText(text))
            faults << QStringLiteral("%1 %2: %3").arg(who, QLatin1String(what), text);
    }
    // Follows submenus by recursion and lengthens the name on the way, so a fault deep in a menu
    // reads as a path such as "window/fileMenu/openAction".
    void checkAction(const QString& who, const QAction* a)
    {
        if (a->isSeparator())
            return;
        const QString name = who + QLatin1Char('/') + a->objectName();
        check(name, "action text", a->text());
        // QAction falls back to its own text when no tooltip is set, so one untranslated text can
        // be listed twice.
        check(name, "action tooltip", a->toolTip());
        if (a->menu()) {
            for (const QAction* sub : a->menu()->actions())
                checkAction(name, sub);
        }
    }
    void checkItems(const QString& who, const QAbstractItemModel* model)
    {
        // A view may have no model, which the loop condition takes as no rows. Only the first
        // column of the top-level rows is read.
        for (int row = 0; model && row < model->rowCount(); ++row)
            check(who, "item", model->index(row, 0).data().toString());
    }
    // isValue spares only the control's own text. Its tooltip, accessible texts, actions and
    // window title are checked before that return, as they are wording even where the content is
    // data.
    void checkWidget(QWidget* w, bool isValue)
    {
        const QString who = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        check(who, "tooltip", w->toolTip());
        check(who, "accessible name", w->accessibleName());
        check(who, "accessible description", w->accessibleDescription());
        for (const QAction* a : w->actions())
            checkAction(who, a);
        if (w->isWindow())
            check(who, "title", w->windowTitle());
        // Qt's standard buttons (a message box's OK) are Qt's texts, which Qt translates.
        if (isValue || qobject_cast<QDialogButtonBox*>(w->parentWidget()))
            return;
        // The first type that matches decides which text is read, so the order of the branches
        // matters for a class that derives from another in the chain.
        if (auto* label = qobject_cast<platform::Label*>(w))
            check(who, "caption", label->caption());
        else if (auto* l = qobject_cast<QLabel*>(w))
            check(who, "label", l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            check(who, "caption", b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            check(who, "title", g->title());
        else if (auto* c = qobject_cast<QComboBox*>(w))
            checkItems(who, c->model());
        else if (auto* v = qobject_cast<QListView*>(w))
            checkItems(who, v->model());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            check(who, "placeholder", e->placeholderText());
        else if (auto* t = qobject_cast<QTextEdit*>(w); t && t->isReadOnly()) {
            // A page is translated whole; what follows it may be data (a glossary read
            // from the quiz's file), so the page's start shows that it was.
            const QString page = t->toPlainText().trimmed();
            if (!page.isEmpty() && !page.startsWith(openMark))
                faults << QStringLiteral("%1 page: %2").arg(who, page.left(80));
        }
    }
};

} // namespace

QString pseudoTranslationFolder()
{
    return QCoreApplication::applicationDirPath();
}

PseudoTranslation::PseudoTranslation() : translator(std::make_unique<QTranslator>())
{
    // The translator stays owned by this object, since installTranslator() does not take it over.
    // loaded_ records the result, so the destructor removes only what was installed.
    loaded_ = translator->load(QStringLiteral("celestial-navigation-suite_eo.qm"), pseudoTranslationFolder());
    if (loaded_)
        QCoreApplication::installTranslator(translator.get());
}

PseudoTranslation::~PseudoTranslation()
{
    if (loaded_)
        QCoreApplication::removeTranslator(translator.get());
}

bool isTranslatedText(const QString& text)
{
    // "⟦Quit⟧" and "12.5" pass, "12 N" fails for its letter. An empty text passes as well, since
    // none_of() is true of an empty range.
    const QString t = text.trimmed();
    if (t.startsWith(openMark) && t.endsWith(closeMark))
        return true;
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); });
}

QStringList untranslatedTexts(QWidget* window, const QStringList& values)
{
    Collector c;
    // findChildren() does not return the window itself, so it is checked on its own first.
    c.checkWidget(window, false);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the control would show if the window did, so the window need
        // not be on screen. Child windows are let through even while hidden, for their titles and
        // tooltips.
        if (!w->isVisibleTo(window) && !w->isWindow())
            continue;
        c.checkWidget(w, isValueControl(w->objectName(), values));
    }
    return c.faults;
}

QStringList untranslatedHelpLines(const QString& help)
{
    // The wrapped texts go before the split into lines, because the help may break one over
    // several lines and the pattern matches across line ends.
    QString rest = help;
    // A wrapped text may hold wrapped texts of its own (a tip with its key), one deep.
    rest.remove(QRegularExpression(QStringLiteral("\u27e6[^\u27e6\u27e7]*(\u27e6[^\u27e6\u27e7]*\u27e7[^\u27e6\u27e7]*)*\u27e7")));
    // Matches a line with nothing but an option or an argument name left on it, such as "-z,
    // --zoom <percent>" or "[FILE]". In "--zoom Sets the size" the description was not wrapped, so
    // the line does not match and is reported.
    static const QRegularExpression entry(QStringLiteral("^\\s*(-\\w, )?(-{1,2}[\\w-]+|\\[?[A-Z]+\\]?)( <[^>]+>)?\\s*$"));
    QStringList left;
    for (const QString& line : rest.split(QLatin1Char('\n'))) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("Usage:")) || line.endsWith(QLatin1Char(':'))
            || entry.match(line).hasMatch())
            continue;
        left << line;
    }
    return left;
}

} // namespace testsupport
