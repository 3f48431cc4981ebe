#pragma once
// A combo box. Style 0 and 1 are typed into, style 2 only picks a row of its list.
// Events nest: setText() raises change() (styles 0 and 1), setListIndex() raises click(),
// each before it returns and only when the value differs; typing raises change() and
// picking a row raises click(). Adding, removing or clearing rows raises nothing, and
// adding rows never selects one: ListIndex stays −1 until code or the user picks.

#include <QComboBox>

namespace platform {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, int style);

    int style() const { return m_style; }

    // Styles 0 and 1: the edit text; typing a text other than the picked row's leaves no
    // row picked. Style 2: the picked row's text; setText picks the row of exactly that
    // text and is ignored when there is none.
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
    int m_style;
    bool m_quiet = false;
};

} // namespace platform
