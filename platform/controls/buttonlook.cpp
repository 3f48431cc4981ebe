// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/buttonlook.h"

#include <algorithm>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>

namespace platform {

namespace {

// Lines in proportion to the button: 1 pixel on the small latching buttons, 2 on a
// designed command button, more at a zoom.
int markWidth(const QAbstractButton& b)
{
    return std::max(1, int(std::min(b.width(), b.height()) / 12));
}

} // namespace

bool pressOnReturn(QAbstractButton& b, QKeyEvent* e)
{
    if ((e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) || e->modifiers() & ~Qt::KeypadModifier)
        return false;
    e->accept();
    b.click();
    return true;
}

void paintFocusMark(QAbstractButton& b)
{
    if (!b.hasFocus())
        return;
    const int w = markWidth(b);
    QPainter p(&b);
    QPen pen(Qt::black, w);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The pen straddles the path: the frame's outer edge lies w + 1 pixels inside.
    const qreal in = w + 1 + w / 2.0;
    p.drawRect(QRectF(b.rect()).adjusted(in, in, -in, -in));
}

void paintPressedLook(QAbstractButton& b)
{
    if (!b.isChecked())
        return;
    const int w = markWidth(b);
    QPainter p(&b);
    const QRect face = b.rect().adjusted(1, 1, -1, -1);
    // Black at a part opacity darkens the face without changing its hue.
    p.fillRect(face, QColor(0, 0, 0, 80));
    const QColor shadow(0, 0, 0, 160);
    p.fillRect(QRect(face.topLeft(), QSize(face.width(), w + 1)), shadow);
    p.fillRect(QRect(face.topLeft(), QSize(w + 1, face.height())), shadow);
}

} // namespace platform
