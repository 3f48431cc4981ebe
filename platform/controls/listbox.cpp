// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/listbox.h"

#include <memory>

#include "platform/controls/widgetcolors.h"

namespace platform {

ListBox::ListBox(QWidget* parent, const QString& name)
    : QListWidget(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    applyDefaultColors(this);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        // Qt also moves the current row when rows are added, removed or cleared; m_quiet keeps
        // those moves from raising click().
        if (!m_quiet)
            emit click();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { emit dblClick(); });
    const QAbstractItemModel* rows = model();
    // Counting on the model's signals catches row changes made directly through QListWidget too.
    // Picking a row changes no data and is not counted.
    const auto changed = [this] { ++m_revision; };
    connect(rows, &QAbstractItemModel::rowsInserted, this, changed);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(rows, &QAbstractItemModel::rowsMoved, this, changed);
    connect(rows, &QAbstractItemModel::dataChanged, this, changed);
    connect(rows, &QAbstractItemModel::modelReset, this, changed);
    connect(rows, &QAbstractItemModel::layoutChanged, this, changed);
}

// The list widget's own destructor clears the rows, after this part of the box is gone.
ListBox::~ListBox() { QObject::disconnect(model(), nullptr, this, nullptr); }

void ListBox::addItem(const QString& item)
{
    // The former value is restored rather than false, so a call made while the box is already
    // quiet does not end that quiet early.
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    QListWidget::addItem(item);
    m_quiet = wasQuiet;
}

void ListBox::removeItem(int index)
{
    if (index < 0 || index >= count())
        return;
    // Read before takeItem(), which may move the current row itself.
    const int before = currentRow();
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    std::unique_ptr<QListWidgetItem> taken(takeItem(index));   // the row is ours to free
    // Removing the picked row leaves none picked; rows below it move up by one.
    int after = before;
    // With row 4 picked, removing row 1 gives 3, removing row 4 gives -1 and removing row 6 leaves
    // 4.
    if (before == index)
        after = -1;
    else if (before > index)
        after = before - 1;
    setCurrentRow(after);
    m_quiet = wasQuiet;
}

void ListBox::clear()
{
    const bool wasQuiet = m_quiet;
    m_quiet = true;
    // Quiet because losing the picked row here would otherwise raise click().
    QListWidget::clear();
    m_quiet = wasQuiet;
}

QString ListBox::list(int index) const
{
    // An index past the end gets a null item from Qt, so both ends of the range give an empty
    // string.
    const QListWidgetItem* row = index >= 0 ? item(index) : nullptr;
    return row ? row->text() : QString();
}

int ListBox::listCount() const
{
    return count();
}

int ListBox::listIndex() const
{
    return currentRow();
}

void ListBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    // Not quiet: a change of row raises click() before this returns, also when -1 drops the pick.
    // Setting the row already picked raises nothing.
    setCurrentRow(index);
}

} // namespace platform
