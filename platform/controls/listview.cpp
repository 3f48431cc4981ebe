// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/listview.h"

#include <QItemSelectionModel>
#include "platform/controls/widgetcolors.h"

namespace platform {

ListView::ListView(QWidget* parent, const QString& name)
    : QListView(parent)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    applyDefaultColors(this);
    connect(this, &QListView::doubleClicked, this, [this](const QModelIndex&) { emit dblClick(); });
}

void ListView::setModel(QAbstractItemModel* rows)
{
    if (QAbstractItemModel* old = model())
        QObject::disconnect(old, nullptr, this, nullptr);
    if (rows) {
        // Connected before the view and its selection model connect theirs, so that a
        // change of the rows is known before they move the picked row.
        const auto begin = [this] { ++m_quiet; };
        connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
        connect(rows, &QAbstractItemModel::modelAboutToBeReset, this, begin);
        connect(rows, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
        connect(rows, &QAbstractItemModel::rowsAboutToBeMoved, this, begin);
        connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex&, int first, int last) {
            ++m_quiet;
            m_pickedBefore = listIndex();
            m_removedFirst = first;
            m_removedLast = last;
        });
    }
    QListView::setModel(rows);
    if (!rows)
        return;
    // Connected after theirs: the view moves the pick to a neighbour of a removed row;
    // the list box leaves none picked, and rows below move up by the rows removed.
    const auto end = [this] { --m_quiet; };
    connect(rows, &QAbstractItemModel::rowsInserted, this, end);
    connect(rows, &QAbstractItemModel::modelReset, this, end);
    connect(rows, &QAbstractItemModel::layoutChanged, this, end);
    connect(rows, &QAbstractItemModel::rowsMoved, this, end);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, [this] {
        int after = m_pickedBefore;
        if (after >= m_removedFirst && after <= m_removedLast)
            after = -1;
        else if (after > m_removedLast)
            after -= m_removedLast - m_removedFirst + 1;
        setListIndex(after);
        --m_quiet;
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_quiet == 0)
            emit click();
    });
}

QString ListView::list(int index) const
{
    const QAbstractItemModel* rows = model();
    if (!rows || index < 0 || index >= rows->rowCount())
        return {};
    return rows->index(index, 0).data(Qt::DisplayRole).toString();
}

int ListView::listCount() const { return model() ? model()->rowCount() : 0; }

int ListView::listIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ListView::setListIndex(int index)
{
    if (!model() || index < -1 || index >= listCount())
        return;
    // As a list widget picks a row in single selection: the row alone selected.
    selectionModel()->setCurrentIndex(index < 0 ? QModelIndex() : model()->index(index, 0),
                                      QItemSelectionModel::ClearAndSelect);
}

} // namespace platform
