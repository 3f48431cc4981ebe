// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program's guide: a plain rich-text window (Qt's rich-text subset in a read-only
// text view; no web browser) that F1 (the window's actionGuide) opens.
//
// The guide is made when F1 is pressed, so that the files it reads are read then and
// a program starts no slower for it. Each window with the action has one guide
// window of its own, a separate top-level window owned by it: it stays usable while
// that window is modal, and it closes with it. F1 again raises it; Escape or its
// Close button closes it.

#include <functional>
#include <QFont>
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

    // The guide's text at a zoom step (others go to the nearest step below), by its
    // actions actionZoomIn (Ctrl++, Ctrl+=), actionZoomOut (Ctrl+-) and actionZoomReset
    // (Ctrl+0) too; kept in the settings for the next guide.
    int zoomPercent() const { return zoomPercent_; }
    void setZoomPercent(int percent);

private:
    QTextBrowser* text_ = nullptr;
    QFont designedFont_;
    int zoomPercent_ = 100;
};

// The window's actionGuide (F1 anywhere in the window, whichever control has the
// focus), which opens window's guide on the page that `page` makes then; owned by window.
QAction* addGuideAction(QWidget& window, std::function<HelpPage()> page, const QString& tip);
// What F1 does, for a window whose guide is one of its actions: opens (or raises)
// window's guide window on page.
void showHelp(QWidget& window, const HelpPage& page);
// The guide window that F1 opened for `window`; null before F1.
HelpWindow* helpWindowOf(const QWidget& window);

} // namespace suite
