// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A combo box. The dropdown and simple combos are typed into, the dropdown list only
// picks a row of its list. Events nest: setText() raises change() (typed styles),
// setListIndex() raises click(),
// each before it returns and only when the value differs; typing raises change() and
// picking a row raises click(). Adding, removing or clearing rows raises nothing, and
// adding rows never selects one: ListIndex stays −1 until code or the user picks.

#include <QComboBox>

namespace platform {

// Numbered as the designs store them.
enum class ComboStyle { DropdownCombo = 0, SimpleCombo = 1, DropdownList = 2 };

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, ComboStyle style);
    // The style by its stored number: 1 simple combo, 2 dropdown list, any other the
    // dropdown combo.
    ComboBox(QWidget* parent, const QString& name, int style);

    ComboStyle comboStyle() const { return m_style; }

    // Typed styles: the edit text; typing a text other than the picked row's leaves no
    // row picked. Dropdown list: the picked row's text; setText picks the row of exactly
    // that text and is ignored when there is none.
    QString text() const;
    void setText(const QString& text);

    void addItem(const QString& item);   // at the end
    void addItems(const QStringList& items);
    void removeItem(int index);          // out of range: ignored
    void clear();                        // the list only; a typed text stays
    QString list(int index) const;       // empty out of range
    int listCount() const;
    int listIndex() const;               // −1 none
    void setListIndex(int index);        // −1 .. count−1, else ignored; shows that row's text

signals:
    void change();
    void click();

private:
    void onEditTextChanged(const QString& text);
    void onCurrentIndexChanged(int index);
    bool isList() const { return m_style == ComboStyle::DropdownList; }
    ComboStyle m_style;
    bool m_quiet = false;
};

} // namespace platform
