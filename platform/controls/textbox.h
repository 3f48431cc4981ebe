// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A single-line text box. Events nest: setText() (inherited) raises change() before it
// returns, and only when the text differs; typing raises the same signal.
// gotFocus and lostFocus follow the focus among the program's controls: another window
// or a pop-up taking over and handing back raises neither.
//
// A focused box keeps only the editing keys: typing, copy, cut, paste, undo, redo,
// select all, the cursor keys (with Shift and Ctrl) and the two delete keys. Every
// other key goes to the window's own shortcuts first (Ctrl+E, Ctrl+Shift+P, F1, ...),
// and reaches the box only when the window has none for it.

#include <functional>
#include <QClipboard>
#include <QLineEdit>

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;

namespace platform {

// Whether a key pressed in a focused text box is one of the editing keys it keeps.
bool isTextEditingKey(const QKeyEvent& key);
// Gives `box` (a text box, or a combo box one types into) the rule above. The rule is
// owned by the box.
void leaveWindowKeys(QWidget& box);

class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, const QString& text = {});

    // Selection in characters; with no selection selStart is the caret position.
    int selStart() const;
    void setSelStart(int start);   // clears the selection; held to 0..length
    int selLength() const;
    void setSelLength(int length); // from selStart; held to what the text holds

    // Which texts a paste may leave in the box. Every way the user pastes (the paste
    // keys, the context menu's Paste, the middle button, a drop from elsewhere) is
    // checked first against the text it would leave; one the check refuses changes
    // nothing, the selection included, and raises pasteRefused(). Without a check
    // every paste goes in. Typing is not checked: change() sees it as it comes.
    void setPasteCheck(std::function<bool(const QString& text)> check) { m_pasteCheck = std::move(check); }

signals:
    void change();
    void gotFocus();
    void lostFocus();
    void pasteRefused();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The text with `inserted` at character `at`.
    QString textWith(const QString& inserted, int at) const;
    // True when a paste leaving `resulting` may go ahead; else pasteRefused() is raised.
    bool pasteAllowed(const QString& resulting);
    void checkedPaste(QClipboard::Mode mode);

    bool m_heldWhileAway = false;   // kept the focus while another window was active
    std::function<bool(const QString&)> m_pasteCheck;
};

} // namespace platform
