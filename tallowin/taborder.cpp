// SPDX-License-Identifier: GPL-3.0-or-later
#include "tallowin/taborder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <QRectF>
#include <QWidget>

namespace tallowin {

namespace {

// The angle swept clockwise from nine o'clock to p, in [0, 2 pi).
double sweptFromNine(QPointF p, QPointF centre)
{
    // Screen y grows downwards, so atan2 of (dy, dx) grows clockwise; nine o'clock is pi.
    const double a = std::atan2(p.y() - centre.y(), p.x() - centre.x()) + std::numbers::pi;
    // atan2 gives pi itself for a point exactly at nine o'clock, which makes the sum 2 pi; folding
    // it to 0 puts that point at the start of the round, not at its end.
    return a >= 2 * std::numbers::pi ? a - 2 * std::numbers::pi : a;
}

} // namespace

std::vector<int> clockwiseOrder(const std::vector<QPointF>& points, QPointF centre)
{
    std::vector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> swept(points.size()), distance(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const QPointF d = points[k] - centre;
        distance[k] = std::hypot(d.x(), d.y());
        // Swept angles are never negative, so -1 sorts a point at the centre, which has no angle,
        // before the others.
        swept[k] = distance[k] == 0 ? -1 : sweptFromNine(points[k], centre);
    }
    // Points equal in both angle and distance keep the order they were passed in, because the sort
    // is stable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (swept[std::size_t(a)] != swept[std::size_t(b)])
            return swept[std::size_t(a)] < swept[std::size_t(b)];
        return distance[std::size_t(a)] < distance[std::size_t(b)];
    });
    return order;
}

void setTabChain(const std::vector<QWidget*>& chain)
{
    for (std::size_t k = 1; k < chain.size(); ++k)
        QWidget::setTabOrder(chain[k - 1], chain[k]);
}

void setTabRoundPicture(QWidget* first, const std::vector<QWidget*>& buttons, std::optional<QPointF> centre,
                        std::initializer_list<QWidget*> after)
{
    std::vector<QPointF> centres;
    std::vector<QWidget*> shown;
    for (QWidget* b : buttons) {
        // isHidden tells a button hidden on its own account; isVisible would also be false for
        // each button while the window itself is not yet shown.
        if (!b->isHidden()) {
            centres.push_back(QRectF(b->geometry()).center());
            shown.push_back(b);
        }
    }
    std::vector<QWidget*> chain{first};
    if (!shown.empty()) {
        if (!centre) {
            QPointF low = centres.front(), high = centres.front();
            for (const QPointF& c : centres) {
                low = {std::min(low.x(), c.x()), std::min(low.y(), c.y())};
                high = {std::max(high.x(), c.x()), std::max(high.y(), c.y())};
            }
            // This is the middle of the box round the centres, not their average: x values 10, 20
            // and 90 give 50, not 40.
            centre = (low + high) / 2;
        }
        for (int k : clockwiseOrder(centres, *centre))
            chain.push_back(shown[std::size_t(k)]);
    }
    chain.insert(chain.end(), after.begin(), after.end());
    setTabChain(chain);
}

} // namespace tallowin
