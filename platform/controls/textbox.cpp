// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/textbox.h"

#include <algorithm>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include "platform/controls/widgetcolors.h"

namespace platform {

namespace {

// Before a key reaches the shortcuts, Qt asks the focused widget whether it wants it
// (ShortcutOverride). A line edit claims many keys there, Ctrl+E (end of line) among
// them; this filter lets it claim only the editing keys.
class WindowKeysFirst : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || isTextEditingKey(*static_cast<QKeyEvent*>(event)))
            return QObject::eventFilter(watched, event);
        event->ignore();   // not claimed: a window shortcut takes it, or the box gets it as a key press
        return true;
    }
};

} // namespace

bool isTextEditingKey(const QKeyEvent& key)
{
    for (QKeySequence::StandardKey k : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                        QKeySequence::Undo, QKeySequence::Redo, QKeySequence::SelectAll})
        if (key.matches(k))
            return true;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return (mods & ~(Qt::ShiftModifier | Qt::ControlModifier)) == Qt::NoModifier;
    default:
        break;
    }
    // Typing: a character without Ctrl, Alt or Meta.
    return (mods & ~Qt::ShiftModifier) == Qt::NoModifier && !key.text().isEmpty() && key.text().front().isPrint();
}

void leaveWindowKeys(QWidget& box)
{
    box.installEventFilter(new WindowKeysFirst(&box));   // owned by the box
}

TextBox::TextBox(QWidget* parent, const QString& name, const QString& text)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    applyDefaultColors(this);
    leaveWindowKeys(*this);
    // textChanged comes for typing and for setText alike, and only for a new text.
    connect(this, &QLineEdit::textChanged, this, &TextBox::change);
}

int TextBox::selStart() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TextBox::setSelStart(int start)
{
    deselect();
    setCursorPosition(std::clamp(start, 0, int(text().size())));
}

int TextBox::selLength() const
{
    return int(selectedText().size());
}

void TextBox::setSelLength(int length)
{
    const int start = selStart();
    const int n = std::clamp(length, 0, int(text().size()) - start);
    if (n == 0) {
        setSelStart(start);
        return;
    }
    setSelection(start, n);
}

namespace {

bool windowSwitch(const QFocusEvent* e)
{
    return e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason;
}

} // namespace

void TextBox::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    const bool returning = m_heldWhileAway && windowSwitch(e);
    m_heldWhileAway = false;
    if (!returning)
        emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (windowSwitch(e)) {
        m_heldWhileAway = true;
        return;
    }
    emit lostFocus();
}

} // namespace platform
