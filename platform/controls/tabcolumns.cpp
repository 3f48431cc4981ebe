// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/tabcolumns.h"

#include <QApplication>
#include <QPainter>

namespace platform {

// Paints a row in two passes: the style draws the row with its text removed, then each
// tab-separated field is drawn in its own column over that. sizeHint() measures from the same
// stops, so the width asked for suits the painted columns.
TabColumns::TabColumns(QList<int> stops, QObject* parent)
    : QStyledItemDelegate(parent), stops_(std::move(stops))
{
}

void TabColumns::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    // Empty fields are kept, so two tabs in a row leave a column blank and later fields stay in
    // place.
    const QStringList fields = opt.text.split(QLatin1Char('\t'));
    // The style draws the row without its text: background, selection and focus.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    // The view's painter is shared between rows; the font and pen set here must not carry over.
    painter->save();
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                 : QPalette::Text));
    const QFontMetrics metrics(opt.font);
    for (qsizetype k = 0; k < fields.size(); ++k) {
        const int left = text.left() + (k == 0 ? 0 : stops_.value(k - 1, stops_.isEmpty() ? 0 : stops_.back()));
        // With stops 100 and 180, field 0 spans 0 to 96, field 1 100 to 176, and field 2 runs from
        // 180 to the row's end.
        const int right = k < stops_.size() ? text.left() + stops_[k] - 4 : text.right();
        if (right <= left)
            continue;
        const QRect cell(left, text.top(), right - left, text.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(fields[k], Qt::ElideRight, cell.width()));
    }
    painter->restore();
}

QSize TabColumns::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // As wide as the columns and the last field: the tabs ask for nothing of their own.
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QString last = opt.text.section(QLatin1Char('\t'), -1);
    const QSize single = QStyledItemDelegate::sizeHint(option, index);
    // Stops 100 and 180 with a last field 40 pixels wide give 180 + 40 + 8 = 228.
    const int width = (stops_.isEmpty() ? 0 : stops_.back()) + QFontMetrics(opt.font).horizontalAdvance(last) + 8;
    return {width, single.height()};
}

} // namespace platform
