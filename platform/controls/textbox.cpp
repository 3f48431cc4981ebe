#include "platform/controls/textbox.h"

#include <algorithm>
#include <QFocusEvent>
#include "platform/controls/widgetcolors.h"

namespace platform {

TextBox::TextBox(QWidget* parent, const QString& name, const QString& text)
    : QLineEdit(text, parent)
{
    setObjectName(name);
    applyDefaultColors(this);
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
