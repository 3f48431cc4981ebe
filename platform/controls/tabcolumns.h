// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows of tab-separated fields shown in columns: each field from its column's left edge,
// cut with "…" where it would reach the next. The row's text stays as it is (the list's
// text of a row keeps its tabs); only its painting is in columns.

#include <QList>
#include <QStyledItemDelegate>

namespace platform {

class TabColumns : public QStyledItemDelegate {
    Q_OBJECT
public:
    // stops: the left edge of the second and later columns, pixels from the row's text
    // at 100 %, increasing; owned by parent.
    TabColumns(QList<int> stops, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QList<int> stops_;
};

} // namespace platform
