// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box that shows the rows of a model (its display role), with the list box's
// look and behaviour (listbox.h): one row picked at a time; setListIndex() raises
// click() before it returns when the row differs, and picking a row with mouse or keys
// raises it too; a double click raises dblClick(). A change of the model's rows raises
// nothing; removing the picked row leaves none picked. Rows have one height, so a row
// added to a long list costs no measuring of the others.

#include <QListView>

namespace platform {

class ListView : public QListView {
    Q_OBJECT
public:
    ListView(QWidget* parent, const QString& name);

    // The model stays the caller's; it must outlive the view or be set anew.
    void setModel(QAbstractItemModel* model) override;

    QString list(int index) const;   // the row's display text; empty out of range
    int listCount() const;
    int listIndex() const;           // −1 none
    void setListIndex(int index);    // −1 .. count−1, else ignored

signals:
    void click();
    void dblClick();

private:
    int m_quiet = 0;             // inside a change of the model's rows
    int m_pickedBefore = -1;     // the picked row when rows began to go
    int m_removedFirst = 0;
    int m_removedLast = -1;
};

} // namespace platform
