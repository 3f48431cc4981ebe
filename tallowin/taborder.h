// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Tab order of a quiz's picture buttons: round the picture clockwise, from the
// top left.

#include <initializer_list>
#include <optional>
#include <vector>
#include <QPointF>

class QWidget;

namespace tallowin {

// The indexes of points in the order a clock's hand meets them going round centre,
// starting at nine o'clock (so the first is the top-left one); y grows downwards, as on
// the screen. Points at the same angle go nearer first; a point at centre comes first.
std::vector<int> clockwiseOrder(const std::vector<QPointF>& points, QPointF centre);

// Tab goes from each widget to the next, in this order.
void setTabChain(const std::vector<QWidget*>& chain);

// The Tab order of a diagram quiz: first, then its picture buttons that are shown,
// clockwise round centre (round the middle of the buttons themselves when there is
// none), then after. Button centres are taken in their common parent's pixels.
void setTabRoundPicture(QWidget* first, const std::vector<QWidget*>& buttons, std::optional<QPointF> centre,
                        std::initializer_list<QWidget*> after);

} // namespace tallowin
