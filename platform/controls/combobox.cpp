// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/combobox.h"

#include <QLineEdit>
#include "platform/controls/textbox.h"
#include "platform/controls/widgetcolors.h"

namespace platform {

namespace {

ComboStyle styleOfNumber(int n)
{
    switch (n) {
    case int(ComboStyle::SimpleCombo):
        return ComboStyle::SimpleCombo;
    case int(ComboStyle::DropdownList):
        return ComboStyle::DropdownList;
    default:
        return ComboStyle::DropdownCombo;
    }
}

} // namespace

ComboBox::ComboBox(QWidget* parent, const QString& name, int style)
    : ComboBox(parent, name, styleOfNumber(style))
{
}

ComboBox::ComboBox(QWidget* parent, const QString& name, ComboStyle style)
    : QComboBox(parent), m_style(styleOfNumber(int(style)))
{
    setObjectName(name);
    if (!isList()) {
        setEditable(true);
        // What is typed stays as typed: no completion, no rows added on Enter.
        setCompleter(nullptr);
        setInsertPolicy(QComboBox::NoInsert);
        connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::onEditTextChanged);
        // Typed into like a text box, so the window's shortcuts win over it alike.
        leaveWindowKeys(*this);
    }
    applyDefaultColors(this);
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::onCurrentIndexChanged);
}

QString ComboBox::text() const
{
    return isList() ? currentText() : lineEdit()->text();
}

void ComboBox::setText(const QString& text)
{
    if (isList()) {
        const int row = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row >= 0)
            setListIndex(row);
        return;
    }
    if (lineEdit()->text() == text)
        return;
    {
        const bool wasQuiet = m_quiet;
        m_quiet = true;
        // A text other than the picked row's leaves no row picked.
        if (currentIndex() >= 0 && itemText(currentIndex()) != text)
            QComboBox::setCurrentIndex(-1);
        lineEdit()->setText(text);
        m_quiet = wasQuiet;
    }
    emit change();
}

void ComboBox::onEditTextChanged(const QString& text)
{
    if (m_quiet)
        return;
    if (currentIndex() >= 0 && itemText(currentIndex()) != text) {
        const int cursor = lineEdit()->cursorPosition();
        const bool wasQuiet = m_quiet;
        m_quiet = true;
        QComboBox::setCurrentIndex(-1);
        lineEdit()->setText(text);
        lineEdit()->setCursorPosition(cursor);
        m_quiet = wasQuiet;
    }
    emit change();
}

void ComboBox::onCurrentIndexChanged(int)
{
    if (!m_quiet)
        emit click();
}

void ComboBox::addItem(const QString& item)
{
    addItems(QStringList{item});
}

// All rows in one insertion: Qt tells its model, view and size hint once, where a row at
// a time costs all of that for every row of a long list.
void ComboBox::addItems(const QStringList& items)
{
    if (items.isEmpty())
        return;
    const int before = currentIndex();
    const QString typed = isList() ? QString() : lineEdit()->text();
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    QComboBox::addItems(items);
    // Qt picks the first row of a list that was empty; the classic list picks none.
    if (currentIndex() != before) {
        QComboBox::setCurrentIndex(before);
        if (!isList())
            lineEdit()->setText(typed);
    }
    m_quiet = wasQuiet;
}

void ComboBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    const QString typed = isList() ? QString() : lineEdit()->text();
    const int before = currentIndex();
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    QComboBox::removeItem(index);
    // Removing the picked row leaves none picked; rows below it move up by one.
    int after = before;
    if (before == index)
        after = -1;
    else if (before > index)
        after = before - 1;
    QComboBox::setCurrentIndex(after);
    if (!isList())
        lineEdit()->setText(typed);
    m_quiet = wasQuiet;
}

void ComboBox::clear()
{
    const QString typed = isList() ? QString() : lineEdit()->text();
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    QComboBox::clear();
    if (!isList())
        lineEdit()->setText(typed);
    m_quiet = wasQuiet;
}

QString ComboBox::list(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

int ComboBox::listCount() const
{
    return count();
}

int ComboBox::listIndex() const
{
    return currentIndex();
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count() || index == currentIndex())
        return;
    // The row's text is shown without a change event of its own: picking raises click.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    QComboBox::setCurrentIndex(index);
    if (!isList() && index == -1)
        lineEdit()->clear();
    m_quiet = wasQuiet;
    emit click();
}

} // namespace platform
