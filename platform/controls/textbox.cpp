// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/textbox.h"

#include <algorithm>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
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

// ---- pastes ------------------------------------------------------------------------------

bool TextBox::pasteAllowed(const QString& resulting)
{
    if (!m_pasteCheck || isReadOnly() || m_pasteCheck(resulting))
        return true;
    emit pasteRefused();
    return false;
}

QString TextBox::textWith(const QString& inserted, int at) const
{
    return QString(text()).insert(std::clamp(at, 0, int(text().size())), inserted);
}

void TextBox::checkedPaste(QClipboard::Mode mode)
{
    const QString clip = QGuiApplication::clipboard()->text(mode);
    // A paste takes the selection's place, or goes in at the caret.
    const QString resulting = hasSelectedText() ? QString(text()).replace(selectionStart(), selectedText().size(), clip)
                                                : textWith(clip, cursorPosition());
    if (!pasteAllowed(resulting))
        return;
    if (mode == QClipboard::Clipboard)
        paste();   // one step of the box's own undo, as the line edit's paste is
    else
        insert(clip);
}

void TextBox::keyPressEvent(QKeyEvent* e)
{
    if (!m_pasteCheck || !e->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // Ctrl+Shift+Insert pastes the desktop's selection where it keeps one, as the line
    // edit itself does.
    const bool selection = QGuiApplication::clipboard()->supportsSelection() && e->key() == Qt::Key_Insert
                           && e->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
    checkedPaste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    e->accept();
}

void TextBox::contextMenuEvent(QContextMenuEvent* e)
{
    if (!m_pasteCheck) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    // The line edit's own menu, its Paste checked; a child of this box, deleted on closing.
    // Qt names the entry only by its text ("&Paste", a tab and the key).
    QMenu* menu = createStandardContextMenu();
    const QString pasteText = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* paste : menu->actions()) {
        if (paste->text().section(QLatin1Char('\t'), 0, 0) != pasteText)
            continue;
        paste->setObjectName(QStringLiteral("edit-paste"));
        disconnect(paste, &QAction::triggered, this, nullptr);
        connect(paste, &QAction::triggered, this, [this] { checkedPaste(QClipboard::Clipboard); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TextBox::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the desktop's selection at the caret (its press put the
    // caret there).
    if (m_pasteCheck && e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        const QString clip = QGuiApplication::clipboard()->text(QClipboard::Selection);
        e->accept();
        if (!pasteAllowed(textWith(clip, cursorPosition())))
            return;
        deselect();
        insert(clip);
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TextBox::dropEvent(QDropEvent* e)
{
    // A drop from elsewhere goes in at the drop point; one within the box moves its own
    // characters, as typing could.
    if (m_pasteCheck && e->source() != this && e->mimeData()->hasText()
        && !pasteAllowed(textWith(e->mimeData()->text(), cursorPositionAt(e->position().toPoint())))) {
        e->ignore();
        return;
    }
    QLineEdit::dropEvent(e);
}

} // namespace platform
