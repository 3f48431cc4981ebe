// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list box of text rows. setListIndex() raises click() before it returns when the
// row differs; picking a row with mouse or keys raises it too, and a double click
// raises dblClick(). Adding, removing or clearing rows raises nothing.

#include <cstdint>
#include <QListWidget>

namespace platform {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    ListBox(QWidget* parent, const QString& name);
    ~ListBox() override;

    void addItem(const QString& item);   // at the end
    void removeItem(int index);          // out of range: ignored
    void clear();
    QString list(int index) const;       // empty out of range
    int listCount() const;
    int listIndex() const;               // −1 none
    void setListIndex(int index);        // −1 .. count−1, else ignored
    // Changes whenever a row is added, removed, moved or its text changes, by whatever
    // call: a reader of every row can tell that they are as it read them.
    std::uint64_t revision() const { return m_revision; }

signals:
    void click();
    void dblClick();

private:
    bool m_quiet = false;
    std::uint64_t m_revision = 0;
};

} // namespace platform
