// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's guide: a plain rich-text window (Qt's rich-text subset in a read-only
// text view; no web browser) that F1 opens from the windows that bind the key.
//
// The guide is made when F1 is pressed, so that the files it reads are read then and
// a program starts no slower for it. Each window that binds the key has one guide
// window of its own, a separate top-level window owned by it: it stays usable while
// that window is modal, and it closes with it. F1 again raises it; Escape or its
// Close button closes it.

#include <functional>
#include <QString>
#include <QWidget>

class QAction;
class QTextBrowser;

namespace platform {
class Button;
}

namespace suite {

struct HelpPage {
    QString title;    // the window's title
    QString html;     // the guide; <a name="..."> anchors mark its sections
    QString anchor;   // the section to show first; empty for the start
};

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    // Shows the page, from its start or from its anchor.
    void showPage(const HelpPage& page);
    QTextBrowser* text() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

// F1 anywhere in `window` opens the guide that `page` makes. Returns at once; the
// guide is not modal.
void bindHelpKey(QWidget& window, std::function<HelpPage()> page);
// The window's actionGuide (F1 anywhere in the window, whichever control has the
// focus), which opens window's guide on the page that `page` makes then; owned by window.
QAction* addGuideAction(QWidget& window, std::function<HelpPage()> page, const QString& tip);
// What F1 does, for a window whose guide is one of its actions: opens (or raises)
// window's guide window on page.
void showHelp(QWidget& window, const HelpPage& page);
// The guide window that F1 opened for `window`; null before F1.
HelpWindow* helpWindowOf(const QWidget& window);

} // namespace suite
